// The activity-details block: header and activity lines.
#include "records/ActivityDetails.h"

#include "base/Text.h"
#include "base/TimeZone.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

// A later activity of the file: the file holds its organization and trip lines already.
bool laterActivity(const work::Document& document)
{
    // Only an answer of Yes counts as a later activity; any other value, including an unanswered
    // question, makes this the file's first activity, so the organization and trip lines are
    // written again.
    return document.answers.moreData == work::Answer::Yes;
}
// At the last activity's station: no station line.
bool sameStation(const work::Document& document)
{
    // As with laterActivity, only Yes leaves out the station line; any other value writes it.
    return document.answers.sameStation == work::Answer::Yes;
}
// In the last activity's visit: no visit line.
bool sameVisit(const work::Document& document)
{
    return document.answers.sameVisit == work::Answer::Yes;
}

// Arrival and departure, each part when it holds a value; zones as their codes.
void visitTimeLines(Block& block, const work::Moment& arrival, const work::Moment& departure)
{
    // Dates and times go through addIf, so they are trimmed and skipped when empty; zones are
    // turned into codes by timeZoneCode, so their emptiness is checked here instead.
    block.addIf("Arrival Date", arrival.date);
    block.addIf("Arrival Time", arrival.time);
    if (!arrival.zone.empty())
        block.add(keyValueLine("Arrival Time Zone", {base::timeZoneCode(arrival.zone)}));
    block.addIf("Departure Date", departure.date);
    block.addIf("Departure Time", departure.time);
    if (!departure.zone.empty())
        block.add(keyValueLine("Departure Time Zone", {base::timeZoneCode(departure.zone)}));
}

}  // namespace

// The check is on the untrimmed field, so a field holding only blanks still passes and is written
// trimmed; an empty field adds no line at all.
void Block::addIf(std::string_view key, const std::string& field)
{
    if (!field.empty())
        add(keyValueLine(key, {trim(field)}));
}

// Each table entry refers to a trip field rather than copying it, and the table's order is the
// order of the lines; the zones here go out as held through addIf, not as codes.
void newTripLines(const work::NewTrip& trip, Block& block, bool standAlone)
{
    const struct {
        const char* key;
        const std::string& value;
    } lines[] = {
        {"Trip Start Date", trip.start.date},
        {"Trip Start Time", trip.start.time},
        {"Trip Start Time Zone", trip.start.zone},
        {"Trip Stop Date", trip.stop.date},
        {"Trip Stop Time", trip.stop.time},
        {"Trip Stop Time Zone", trip.stop.zone},
        {"Trip Name", trip.name},
        {"Trip Vehicle/Ship", trip.vehicle},
        {"Trip Leader", trip.leader},
    };
    for (const auto& l : lines)
        block.addIf(l.key, l.value);
    // Unlike the other trip fields, the comment is trimmed and then passed through inQuotes before
    // it becomes the line's value.
    if (!trip.comments.empty())
        block.add(keyValueLine("Trip Comments", {inQuotes(trim(trip.comments))}));
    block.addIf("Trip Origin/Plan Summary", trip.origin);
    // With nothing in projectShown, no Trip Project ID line is written, whatever trip.projects
    // holds; otherwise each item gives one line, in list order.
    if (trip.projectShown.empty())
        return;
    // Connected items begin with the project ID; stand-alone items are project-file lines.
    for (const std::string& item : trip.projects)
        block.add(keyValueLine("Trip Project ID",
                               {trim(standAlone ? base::mid(item, 9, 9) : base::left(item, 8))}));
}

// The organization and trip lines come only with the file's first activity, the station line only
// when the station changes, and the visit lines only for a new visit.
void connectedHeaderLines(const work::Document& document, Block& block)
{
    const work::Visit& visit = document.visit;
    if (!laterActivity(document)) {
        block.add(keyValueLine("Organization ID", {document.organization.id()}));
        const std::string& newTrip = document.typedTrip;
        // An existing trip typed by no one gives its ID line followed by a line of "#" and its
        // trip number.
        if (newTrip.empty() && !visit.trip.empty()) {
            block.add(keyValueLine("Trip ID", {trim(visit.trip)}));
            block.add("#" + visit.tripNumber);
        }
        // This and the stand-alone trip check below are independent, so both *ADD lines can be
        // written.
        if (!newTrip.empty())
            block.add("Trip ID," + trim(newTrip) + ",*ADD,");
        if (!document.standAloneVisit.trip.empty())
            block.add("Trip ID," + trim(document.newTrip.id) + ",*ADD,");
        // This runs for every first activity; a trip with all fields empty and no projectShown
        // adds nothing.
        newTripLines(document.newTrip, block, false);
    }
    // The station is upper-cased but not trimmed here, unlike the stand-alone header.
    if (!sameStation(document))
        block.add(keyValueLine("Station ID", {base::toUpper(visit.station)}));
    if (!sameVisit(document)) {
        // The visit number is always written with the *ADD marker, trimmed from the context.
        block.add("Visit Number," + trim(document.context.visit) + ",*ADD,");
        // The same visit's next activity carries none: they would read as the activity's.
        visitTimeLines(block, visit.arrival, visit.departure);
    }
}

// Same order as the connected header, but the station line is always written with the first
// activity, even when the station answer is Yes.
void standAloneHeaderLines(const work::Document& document, Block& block)
{
    const work::StandAloneVisit& visit = document.standAloneVisit;
    const bool first = !laterActivity(document);
    if (first) {
        block.add(keyValueLine("Organization ID", {document.standAloneOrganization.id()}));
        // The trip line takes the typed trip's text, and only when the stand-alone visit holds a
        // trip.
        if (!visit.trip.empty())
            block.add("Trip ID," + trim(document.typedTrip) + ",*ADD,");
        newTripLines(document.newTrip, block, true);
    }
    if (first || !sameStation(document))
        block.add(keyValueLine("Station ID", {base::toUpper(trim(visit.station))}));
    if (!sameVisit(document)) {
        block.add("Visit Number," + trim(document.context.visit) + ",*ADD,");
        // "Don't Change Visit Date/Time" leaves these empty; the set-up's "Continue =>" clears
        // the question's answer, so only the values tell.
        visitTimeLines(block, visit.arrival, visit.departure);
    }
}

void activityLines(const work::Document& document, Block& block)
{
    const work::Activity& act = document.activity;
    const work::Projects& prj = document.projects;

    // Without a replicate the line is "Activity ID,A1,*ADD"; with replicate "2" it becomes
    // "Activity ID,A1,2,*ADD".
    const std::string id = trim(act.id);
    if (act.replicate.empty())
        block.add("Activity ID," + id + ",*ADD");
    else
        block.add("Activity ID," + id + "," + trim(act.replicate) + ",*ADD");
    // The sample and field flags are checked separately, so an activity with both gets two
    // Activity Type lines.
    if (act.sample)
        block.add("Activity Type,Sample,");
    if (act.field)
        block.add("Activity Type,Field Msr/Obs,");
    // The category line is written even when the category is empty.
    block.add(keyValueLine("Activity Category", {trim(act.category)}));
    block.addIf("Medium", act.medium);
    // The comment is quoted but, unlike the trip comments, not trimmed first.
    if (!act.comment.empty())
        block.add(keyValueLine("Field Activity Comments", {inQuotes(act.comment)}));

    block.addIf("Start Date", act.start.date);
    block.addIf("Start Time", act.start.time);
    if (!act.start.zone.empty())
        block.add(keyValueLine("Start Time Zone", {base::timeZoneCode(act.start.zone)}));
    block.addIf("Stop Date", act.stop.date);
    block.addIf("Stop Time", act.stop.time);
    if (!act.stop.zone.empty())
        block.add(keyValueLine("Stop Time Zone", {base::timeZoneCode(act.stop.zone)}));

    // An existing trip already has its projects; a new trip's activity names the one picked.
    if (document.typedTrip.empty()) {
        // Each chosen item gives a line holding its trimmed first 8 characters.
        for (const std::string& item : prj.chosen)
            block.add(keyValueLine("Project ID", {trim(base::left(item, 8))}));
    } else {
        block.add(keyValueLine("Project ID", {trim(prj.picked)}));
    }
    // Only 'N' and 'Y' write a QC line; any other character writes none.
    if (prj.qc == 'N')
        block.add("QC Indicator,N,");
    if (prj.qc == 'Y')
        block.add("QC Indicator,Y,");
    // The location line is written only when locationTyped holds something, with the type and the
    // point as two values.
    if (!document.visit.locationTyped.empty())
        block.add(
            keyValueLine("Location", {document.visit.locationType, document.visit.locationPoint}));
    block.addIf("Sample Matrix", prj.matrix);
    block.addIf("Chain Of Custody", prj.chainOfCustody);
    // The parent lines depend on the exact category text: one parent for a derived sample, the
    // whole parents list for a composite.
    if (act.category == "Created From Sample")
        block.add(keyValueLine("Parent ID", {trim(act.parent)}));
    if (act.category == "Composite-with Parents")
        for (const std::string& parent : act.parents)
            block.add(keyValueLine("Parent ID", {trim(parent)}));

    // The three intents are independent flags, so an activity can carry more than one Intent line.
    if (act.individual)
        block.add("Intent,Individual,");
    if (act.taxonAbundance)
        block.add("Intent,Taxon Abundance,");
    if (act.tissue)
        block.add("Intent,Tissue,");
    // A community is written only together with a taxon-abundance intent.
    if (!act.community.empty() && act.taxonAbundance)
        block.add(keyValueLine("Community", {trim(act.community)}));

    // With taxon "T" and species number "3" the values are "T" and "sp.3"; the number is not
    // trimmed here.
    if (!act.subjectTaxon.empty() && !act.speciesNumber.empty())
        block.add(keyValueLine("Field Activity Subject Taxon",
                               {trim(act.subjectTaxon), "sp." + act.speciesNumber}));
    else if (!act.subjectTaxon.empty())
        block.add(keyValueLine("Field Activity Subject Taxon", {trim(act.subjectTaxon)}));
    block.addIf("Biopart", act.bioPart);
}

// The header comes from the stand-alone or the connected set-up, then activity and depth lines; an
// activity without a sample collection returns here with gearWritten left false, while a sample
// adds its sample and gear lines and sets gearWritten.
Block activityDetailsBlock(const work::Document& document)
{
    Block block;
    if (work::standAloneBatch(document))
        standAloneHeaderLines(document, block);
    else
        connectedHeaderLines(document, block);
    activityLines(document, block);
    depthLines(document.depth, block);
    if (!work::hasSampleCollection(document.activity))
        return block;
    sampleLines(document, block);
    gearLines(document.gear, block);
    block.followers.gearWritten = true;
    return block;
}

}  // namespace rl::records
