// The activity-details block: header and activity lines, and the writing of the whole block.
#include "records/ActivityDetails.h"

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/Append.h"
#include "records/KeyValueLine.h"
#include "records/OutputFile.h"

namespace rl::records {

namespace {

using base::trim;

// Arrival and departure, each when its label holds a value; zones as their codes.
void visitTimeLines(Block& block, const ui::Label& startDate, const ui::Label& startTime,
                    const ui::Label& startZone, const ui::Label& stopDate,
                    const ui::Label& stopTime, const ui::Label& stopZone)
{
    if (!startDate.caption().empty())
        block.add(keyValueLine("Arrival Date", {trim(startDate.caption())}));
    if (!startTime.caption().empty())
        block.add(keyValueLine("Arrival Time", {trim(startTime.caption())}));
    if (!startZone.caption().empty())
        block.add(keyValueLine("Arrival Time Zone", {zoneCode(startZone.caption())}));
    if (!stopDate.caption().empty())
        block.add(keyValueLine("Departure Date", {trim(stopDate.caption())}));
    if (!stopTime.caption().empty())
        block.add(keyValueLine("Departure Time", {trim(stopTime.caption())}));
    if (!stopZone.caption().empty())
        block.add(keyValueLine("Departure Time Zone", {zoneCode(stopZone.caption())}));
}

std::string visitListItem(const std::string& station, const std::string& visit)
{
    return trim(station) + std::string(15, ' ') + trim(visit);
}

}  // namespace

void Block::addIf(std::string_view key, const std::string& field)
{
    if (!field.empty())
        add(keyValueLine(key, {trim(field)}));
}

void newTripLines(Program& program, Block& block, bool standAlone)
{
    frmNewTrip& trip = program.frmNewTrip();
    const struct {
        const char* key;
        std::string value;
    } lines[] = {
        {"Trip Start Date", trip.lblNewTripStartDate.caption()},
        {"Trip Start Time", trip.lblNewTripStartTime.caption()},
        {"Trip Start Time Zone", trip.lblNewTripStartTimeZone.caption()},
        {"Trip Stop Date", trip.lblNewTripStopDate.caption()},
        {"Trip Stop Time", trip.lblNewTripStopTime.caption()},
        {"Trip Stop Time Zone", trip.lblNewTripStopTimeZone.caption()},
        {"Trip Name", trip.txtTripName.text()},
        {"Trip Vehicle/Ship", trip.txtTripVehicle.text()},
        {"Trip Leader", trip.txtTripLeader.text()},
    };
    for (const auto& l : lines)
        block.addIf(l.key, l.value);
    if (!trip.txtTripComments.text().empty())
        block.add(keyValueLine("Trip Comments", {inQuotes(trim(trip.txtTripComments.text()))}));
    block.addIf("Trip Origin/Plan Summary", trip.txtTripOrigin.text());
    if (trip.lblTripProjectID.caption().empty())
        return;
    // Connected items begin with the project ID; stand-alone items are project-file lines.
    for (const std::string& item : trip.lstSelectedTripProjects.items())
        block.add(keyValueLine("Trip Project ID",
                               {trim(standAlone ? base::mid(item, 9, 9) : base::left(item, 8))}));
}

void connectedHeaderLines(Program& program, Block& block)
{
    frmLogon& logon = program.frmLogon();
    frmStart& start = program.frmStart();
    if (start.chkMoreData.value() != 1) {
        block.add(keyValueLine("Organization ID", {program.work().organization.id()}));
        const std::string existingTrip = start.lblTripSelect.caption();
        const std::string newTrip = logon.txtTrip.text();
        if (newTrip.empty() && !existingTrip.empty()) {
            block.add(keyValueLine("Trip ID", {trim(existingTrip)}));
            block.add("#" + start.lblTripNumber.caption());
            block.then([&program, existingTrip] {
                program.frmDataEntry().lblTripId.setCaption(existingTrip);
            });
        }
        if (!newTrip.empty()) {
            block.add("Trip ID," + trim(newTrip) + ",*ADD,");
            block.then(
                [&program, newTrip] { program.frmDataEntry().lblTripId.setCaption(newTrip); });
        }
        const std::string standAloneTrip = program.frmStandAlone().txtTripID.text();
        if (!standAloneTrip.empty()) {
            block.add("Trip ID," + trim(program.frmNewTrip().lblTripId.caption()) + ",*ADD,");
            block.then([&program, standAloneTrip] {
                program.frmDataEntry().lblTripId.setCaption(standAloneTrip);
            });
        }
        newTripLines(program, block, false);
    }
    if (start.chkSameStation.value() != 1)
        block.add(keyValueLine("Station ID", {base::toUpper(start.lblStationIDSelect.caption())}));
    if (start.chkSameVisit.value() != 1) {
        const std::string visit = start.txtVisitNumber.text();
        block.add("Visit Number," + trim(visit) + ",*ADD,");
        const std::string item = visitListItem(start.lblStationIDSelect.caption(), visit);
        block.then([&program, item] {
            frmStart& s = program.frmStart();
            program.frmDataEntry().lblVisitNumber.setCaption(s.lblVisitNumber.caption());
            s.lstStaVisit.addItem(item);
        });
    }
    visitTimeLines(block, start.lblStartDate, start.lblStartTime, start.lblStartTimeZone,
                   start.lblStopDate, start.lblStopTime, start.lblStopTimeZone);
    block.then([&program] { program.frmStart().frameStopDate.setVisible(false); });
}

void standAloneHeaderLines(Program& program, Block& block)
{
    frmStandAlone& sa = program.frmStandAlone();
    const std::string station = sa.lblStation.caption();
    const bool first = sa.chkMoreData.value() != 1;
    if (first) {
        block.add(keyValueLine("Organization ID", {program.work().standAloneOrganization.id()}));
        if (!sa.txtTripID.text().empty()) {
            const std::string trip = program.frmLogon().txtTrip.text();
            block.add("Trip ID," + trim(trip) + ",*ADD,");
            block.then([&program, trip] { program.frmDataEntry().lblTripId.setCaption(trip); });
        }
        newTripLines(program, block, true);
    }
    if (first || sa.chkSameStation.value() != 1) {
        block.add(keyValueLine("Station ID", {base::toUpper(trim(station))}));
        block.then([&program, station] { program.frmDataEntry().lblsite.setCaption(station); });
    }
    if (sa.chkSameVisit.value() != 1) {
        block.add("Visit Number," + trim(sa.txtVisit.text()) + ",*ADD,");
        const std::string item = visitListItem(station, sa.txtVisit.text());
        block.then([&program, item] { program.frmStandAlone().lstStaVisit.addItem(item); });
        // "Don't Change Visit Date/Time" leaves these empty; the set-up's "Continue =>" clears
        // the question's answer, so only the values tell.
        visitTimeLines(block, sa.lblStartDate, sa.lblStartTime, sa.lblStartTimeZone, sa.lblStopDate,
                       sa.lblStopTime, sa.lblStopTimeZone);
    }
}

void activityLines(Program& program, Block& block)
{
    frmActivity& act = program.frmActivity();
    frmProject& prj = program.frmProject();
    frmStart& start = program.frmStart();
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();

    const std::string id = trim(act.txtNewActivity.text());
    if (act.txtReplicate.text().empty())
        block.add("Activity ID," + id + ",*ADD");
    else
        block.add("Activity ID," + id + "," + trim(act.txtReplicate.text()) + ",*ADD");
    if (act.optSample.value()) {
        block.add("Activity Type,Sample,");
        block.then([&groups] { groups.lblNeedActivityType.setCaption("Sample"); });
    }
    if (act.optField.value())
        block.add("Activity Type,Field Msr/Obs,");
    const std::string category = act.lblActivityCategory.caption();
    block.add(keyValueLine("Activity Category", {trim(category)}));
    if (!act.lblSelectedMedium.caption().empty())
        block.add(keyValueLine("Medium", {trim(act.lblSelectedMedium.caption())}));
    if (!act.txtFieldActivityComment.text().empty())
        block.add(keyValueLine("Field Activity Comments",
                               {inQuotes(act.txtFieldActivityComment.text())}));

    block.addIf("Start Date", act.lblActStartDate.caption());
    block.addIf("Start Time", act.lblActStartTime.caption());
    if (!act.lblActStartTimeZone.caption().empty())
        block.add(keyValueLine("Start Time Zone", {zoneCode(act.lblActStartTimeZone.caption())}));
    block.addIf("Stop Date", act.lblActStopDate.caption());
    block.addIf("Stop Time", act.lblActStopTime.caption());
    if (!act.lblActStopTimeZone.caption().empty())
        block.add(keyValueLine("Stop Time Zone", {zoneCode(act.lblActStopTimeZone.caption())}));

    // An existing trip already has its projects; a new trip's activity names the one picked.
    if (program.frmLogon().txtTrip.text().empty()) {
        for (const std::string& item : prj.lstSelectedProjects.items())
            block.add(keyValueLine("Project ID", {trim(base::left(item, 8))}));
    } else {
        block.add(keyValueLine("Project ID", {trim(prj.lblSelectedProjectId.caption())}));
    }
    if (prj.optNo.value())
        block.add("QC Indicator,N,");
    if (prj.optYes.value())
        block.add("QC Indicator,Y,");
    if (!start.txtALP.text().empty())
        block.add(keyValueLine("Location", {start.lblALP.caption(), start.lblAlpPoint.caption()}));
    block.addIf("Sample Matrix", prj.lblMatrix.caption());
    block.addIf("Chain Of Custody", prj.txtChainOfCustody.text());
    if (category == "Created From Sample")
        block.add(keyValueLine("Parent ID", {trim(act.txtParentID.text())}));
    if (category == "Composite-with Parents")
        for (const std::string& parent : act.lstParentID.items())
            block.add(keyValueLine("Parent ID", {trim(parent)}));

    const bool individual = act.chkIndividual.value() == 1;
    const bool abundance = act.chkTaxonAbundance.value() == 1;
    const bool tissue = act.chkTissue.value() == 1;
    if (individual)
        block.add("Intent,Individual,");
    if (abundance)
        block.add("Intent,Taxon Abundance,");
    if (tissue)
        block.add("Intent,Tissue,");
    if (!individual && !abundance && !tissue)
        block.then([&groups] { groups.lblNeedIntent.setCaption(""); });
    const std::string community = trim(act.lblCommunity.caption());
    if (!act.lblCommunity.caption().empty() && abundance) {
        block.add(keyValueLine("Community", {community}));
        block.then([&groups, community] { groups.lblNeedCommunity.setCaption(community); });
    }
    if (!abundance)
        block.then([&groups] { groups.lblNeedCommunity.setCaption(""); });

    const std::string taxon = act.cmbSubjectTaxon.text();
    const std::string species = act.txtSpeciesNumber.text();
    if (!taxon.empty() && !species.empty())
        block.add(keyValueLine("Field Activity Subject Taxon", {trim(taxon), "sp." + species}));
    else if (!taxon.empty())
        block.add(keyValueLine("Field Activity Subject Taxon", {trim(taxon)}));
    block.addIf("Biopart", act.lblBioPart.caption());
}

Block activityDetailsBlock(Program& program)
{
    Block block;
    if (work::standAloneBatch(program.work()))
        standAloneHeaderLines(program, block);
    else
        connectedHeaderLines(program, block);
    activityLines(program, block);
    depthLines(program, block);
    frmActivity& act = program.frmActivity();
    if (act.optField.value() || !act.optSample.value())
        return block;
    sampleLines(program, block);
    gearLines(program, block);
    block.then([&program] { program.frmBiological().resetGearDetails(); });
    return block;
}

void writeActivityDetails(Program& program)
{
    // The gear details stay until the activity's records carry them.
    if (work::writesKav(program.work().format))
        return;
    const Block block = activityDetailsBlock(program);
    appendLines(program.platform(), program.work(), block.lines);
    for (const auto& change : block.afterWrite)
        change();
}

}  // namespace rl::records
