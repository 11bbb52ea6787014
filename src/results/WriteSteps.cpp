#include "results/WriteSteps.h"

#include "chargroups/frmCharacteristicGroup.h"
#include "context/Program.h"
#include "records/ActivityDetails.h"
#include "records/Append.h"
#include "records/ResultWriter.h"
#include "results/frmDataEntry.h"
#include "standalone/frmStandAlone.h"
#include "visit/frmStart.h"
#include "work/Slices.h"

namespace rl::steps {

namespace {

// The lines to the work's output file.
void append(Program& program, const std::vector<std::string>& lines)
{
    records::appendLines(program.platform(), program.work(), lines);
}

// The screens follow what the block put in the file.
void followDetails(Program& program, const work::Entry& entry, const records::Followers& f)
{
    if (f.trip)
        program.frmDataEntry().showTrip(*f.trip);
    if (f.connectedHeader) {
        if (f.visitItem)
            program.frmDataEntry().showVisitNumber(entry.visit.shownNumber);
        program.frmStart().keepWrittenVisit(f.visitItem);
    } else {
        if (f.station)
            program.frmDataEntry().showStation(*f.station);
        if (f.visitItem)
            program.frmStandAlone().keepWrittenVisit(*f.visitItem);
    }
    program.frmCharacteristicGroup().followWrittenActivity(f.activityType, f.noIntent, f.community);
    // The gear details stay until the activity's lines carry them.
    if (f.gearWritten)
        program.document().gear = {};
}

}  // namespace

work::Entry detailsOnScreens(Program& program)
{
    work::Entry e;
    e.work = program.work();
    const bool standAloneHeader = work::standAloneBatch(e.work);
    // The typed trip is the file's on every block: it decides how each activity names its
    // project.
    e.typedTrip = program.document().typedTrip;
    const work::Answers& answers = program.document().answers;
    const bool moreData = answers.moreData == work::Answer::Yes;
    if (standAloneHeader) {
        e.standAloneVisit = program.document().standAloneVisit;
        e.standAloneVisit.moreData = moreData;
        e.standAloneVisit.sameStation = answers.sameStation == work::Answer::Yes;
        e.standAloneVisit.sameVisit = answers.sameVisit == work::Answer::Yes;
        e.standAloneVisit.number = program.document().context.visit;
        if (!moreData)
            e.newTrip = program.document().newTrip;
    }
    // The visit screen holds the activity's location point in both modes.
    e.visit = program.document().visit;
    e.visit.moreData = moreData;
    e.visit.sameStation = answers.sameStation == work::Answer::Yes;
    e.visit.sameVisit = answers.sameVisit == work::Answer::Yes;
    // The visit number as the visit's own step committed it.
    if (!standAloneHeader)
        e.visit.number = program.document().context.visit;
    if (!standAloneHeader && !moreData) {
        e.standAloneVisit.trip = program.document().standAloneVisit.trip;
        e.newTrip = program.document().newTrip;
    }
    e.activity = program.document().activity;
    e.projects = program.document().projects;
    e.depth = program.document().depth;
    if (work::hasSampleCollection(e.activity)) {
        e.sample = program.document().sample;
        e.collection = program.document().collection;
        e.gear = program.document().gear;
    }
    return e;
}

work::Entry kavOnScreens(Program& program, records::KavKind kind, records::KavSource source)
{
    work::Entry e;
    e.work = program.work();
    e.visit = program.document().visit;
    e.activity = program.document().activity;
    e.projects = program.document().projects;
    e.depth = program.document().depth;
    // Only a sample collection has a collection, sample and gear.
    const bool collected = work::hasSampleCollection(e.activity);
    if (collected) {
        e.collection = program.document().collection;
        e.sample = program.document().sample;
    }
    e.lab = program.document().lab;
    if (work::standAlone(e.work))
        e.standAloneVisit = program.document().standAloneVisit;
    if (kind == records::KavKind::Biological) {
        e.bioGroup = program.document().bioGroup;
        if (collected)
            e.gear = program.document().gear;
    }
    if (kind == records::KavKind::Biological || source == records::KavSource::EnteredResults)
        e.entered = program.document().entered;
    return e;
}

void writeActivityDetails(Program& program)
{
    if (work::writesKav(program.work().format))
        return;
    const work::Entry entry = detailsOnScreens(program);
    const records::Block block = records::activityDetailsBlock(entry);
    append(program, block.lines);
    followDetails(program, entry, block.followers);
}

void writeEnteredResults(Program& program)
{
    if (!work::writesKav(program.work().format)) {
        work::Entry entry;
        entry.work = program.work();
        entry.entered = program.document().entered;
        entry.bioGroup.individuals = program.document().bioGroup.individuals;
        if (!entry.bioGroup.individuals && entry.entered.withLab)
            entry.lab = program.document().lab;
        append(program, records::enteredResultLines(entry));
        return;
    }
    work::Entry entry = kavOnScreens(program, records::kavKindOf(program.document().activity));
    entry.group = program.document().group;
    append(program, records::enteredResultLines(entry));
    work::keepGroupRows(program.document().lab, entry.group);
}

void writeFrequencyClassGroup(Program& program, records::FrequencyClass kind)
{
    if (!work::writesKav(program.work().format)) {
        append(program, records::frequencyClassLines(program.document().bioGroup, kind));
        return;
    }
    const work::Entry entry =
        kavOnScreens(program, records::KavKind::Biological, records::kavSourceOf(kind));
    append(program, records::frequencyClassRecords(entry, kind));
}

void writeBioResultGroupLines(Program& program)
{
    if (work::writesKav(program.work().format))
        return;
    append(program, records::bioResultGroupLines(program.document().bioGroup));
}

}  // namespace rl::steps
