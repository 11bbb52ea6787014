#include "results/WriteSteps.h"

#include "records/ActivityDetails.h"
#include "records/Append.h"
#include "records/ResultWriter.h"
#include "work/Slices.h"

namespace rl::steps {

namespace {

// What the block put in the file, for the screens that show it.
void commitWritten(work::Document& document, const records::Followers& f)
{
    // The gear details stay until the activity's lines carry them.
    if (f.gearWritten)
        document.gear = {};
}

}  // namespace

work::Entry detailsOnScreens(const work::Document& document)
{
    work::Entry e;
    e.work = document;
    e.context = document.context;
    const bool standAloneHeader = work::standAloneBatch(e.work);
    // The typed trip is the file's on every block: it decides how each activity names its
    // project.
    e.typedTrip = document.typedTrip;
    const work::Answers& answers = document.answers;
    const bool moreData = answers.moreData == work::Answer::Yes;
    if (standAloneHeader) {
        e.standAloneVisit = document.standAloneVisit;
        e.standAloneVisit.moreData = moreData;
        e.standAloneVisit.sameStation = answers.sameStation == work::Answer::Yes;
        e.standAloneVisit.sameVisit = answers.sameVisit == work::Answer::Yes;
        if (!moreData)
            e.newTrip = document.newTrip;
    }
    // The visit screen holds the activity's location point in both modes.
    e.visit = document.visit;
    e.visit.moreData = moreData;
    e.visit.sameStation = answers.sameStation == work::Answer::Yes;
    e.visit.sameVisit = answers.sameVisit == work::Answer::Yes;
    if (!standAloneHeader && !moreData) {
        e.standAloneVisit.trip = document.standAloneVisit.trip;
        e.newTrip = document.newTrip;
    }
    e.activity = document.activity;
    e.projects = document.projects;
    e.depth = document.depth;
    if (work::hasSampleCollection(e.activity)) {
        e.sample = document.sample;
        e.collection = document.collection;
        e.gear = document.gear;
    }
    return e;
}

work::Entry kavOnScreens(const work::Document& document, records::KavKind kind,
                         records::KavSource source)
{
    work::Entry e;
    e.work = document;
    e.context = document.context;
    e.visit = document.visit;
    e.activity = document.activity;
    e.projects = document.projects;
    e.depth = document.depth;
    // Only a sample collection has a collection, sample and gear.
    const bool collected = work::hasSampleCollection(e.activity);
    if (collected) {
        e.collection = document.collection;
        e.sample = document.sample;
    }
    e.lab = document.lab;
    if (work::standAlone(e.work))
        e.standAloneVisit = document.standAloneVisit;
    if (kind == records::KavKind::Biological) {
        e.bioGroup = document.bioGroup;
        if (collected)
            e.gear = document.gear;
    }
    if (kind == records::KavKind::Biological || source == records::KavSource::EnteredResults)
        e.entered = document.entered;
    return e;
}

void writeActivityDetails(platform::Platform& platform, work::Document& document)
{
    if (work::writesKav(document.format))
        return;
    const work::Entry entry = detailsOnScreens(document);
    const records::Block block = records::activityDetailsBlock(entry);
    records::appendLines(platform, document, block.lines);
    commitWritten(document, block.followers);
}

void writeEnteredResults(platform::Platform& platform, work::Document& document)
{
    if (!work::writesKav(document.format)) {
        work::Entry entry;
        entry.work = document;
        entry.entered = document.entered;
        entry.bioGroup.individuals = document.bioGroup.individuals;
        if (!entry.bioGroup.individuals && entry.entered.withLab)
            entry.lab = document.lab;
        records::appendLines(platform, document, records::enteredResultLines(entry));
        return;
    }
    work::Entry entry = kavOnScreens(document, records::kavKindOf(document.activity));
    entry.group = document.group;
    records::appendLines(platform, document, records::enteredResultLines(entry));
    work::keepGroupRows(document.lab, entry.group);
}

void writeFrequencyClassGroup(platform::Platform& platform, work::Document& document,
                              records::FrequencyClass kind)
{
    if (!work::writesKav(document.format)) {
        records::appendLines(platform, document,
                             records::frequencyClassLines(document.bioGroup, kind));
        return;
    }
    const work::Entry entry =
        kavOnScreens(document, records::KavKind::Biological, records::kavSourceOf(kind));
    records::appendLines(platform, document, records::frequencyClassRecords(entry, kind));
}

void writeBioResultGroupLines(platform::Platform& platform, work::Document& document)
{
    if (work::writesKav(document.format))
        return;
    records::appendLines(platform, document, records::bioResultGroupLines(document.bioGroup));
}

}  // namespace rl::steps
