#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace test {

// A program on a fresh root and the demo HALVEN, on the engine the test is run for
// ("sqlite" always, "postgres" when scripts/test started a server), driven from its first screen.
class Road : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        database = engine() == "postgres" ? Database::postgres() : Database::sqliteDemo();
        if (!database)
            GTEST_SKIP() << Database::postgresUnavailable();
        tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
    }

    // The engine the road runs on: the test's parameter unless a road names it otherwise.
    virtual std::string engine() const { return GetParam(); }

    // The program the road drives: the first of the test, or the one it goes on in.
    rl::Program& program() { return driven ? *driven : tp->program; }
    ui::User& user() { return tp->user; }
    rl::frmLogon& logon() { return program().frmLogon(); }
    rl::frmStart& start() { return program().frmStart(); }
    // The road goes on in `later`, a program started again on the same root.
    void goOnIn(rl::Program& later) { driven = &later; }

    void logOn(const std::string& id, const std::string& password)
    {
        user().type(logon().txtOracleID, id);
        user().type(logon().txtOraclePassWord, password);
        user().click(logon().cmdUIDok);
    }

    void startConnected()
    {
        program().start();
        user().click(logon().chkHalvenConnect);
        user().click(logon().cmdHalvenContinue);
        logOn(database->user(), database->password());
    }

    // Files > New > ..., a typed name, Accept and "Next =>" to the organization list.
    void newFile(ui::Menu& menu, const std::string& name)
    {
        user().openMenu(menu);
        user().type(logon().txtNewFile, name);
        user().click(logon().cmdAccept);
        user().click(logon().cmdFormatNext);
    }

    // The organization picked in the list that "Next =>" of the format page shows.
    void pickOrganization(const std::string& id = "REEDBAY")
    {
        auto& orgs = logon().MSHFlexOrganization;
        user().pickRow(orgs, rowOf(orgs, id));
    }

    // "Use Existing Trip ?", the trip picked in its list, "Next =>" to the visit screen.
    void existingTrip(const std::string& id)
    {
        user().click(logon().chkExistingTrip);
        user().click(logon().cmdOrgNext);
        auto& trips = logon().MSHFlexExistingTrip;
        user().pickRow(trips, rowOf(trips, id));
        user().click(logon().cmdTripNext);
    }

    // Logged on: a batch file of the spring trip and a visit of its river network at `station`,
    // checked.
    void springVisit(const std::string& file, const std::string& station, const std::string& visit)
    {
        newFile(logon().mnuNewBatch, file);
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        auto& s = start();
        user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
        user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, station));
        user().type(s.txtVisitNumber, visit);
        user().click(s.cmdVisitCheck);
    }

    // A spring visit as springVisit, the first location point taken where the station has
    // points, the visit saved, on to the activity screen.
    void visitOf(const std::string& file, const std::string& station, const std::string& visit)
    {
        springVisit(file, station, visit);
        if (start().frameLocation.seen()) {
            user().pickRow(start().MSHFlexALP, 0);
            user().click(start().cmdAlpNext);
        }
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // The bytes of the batch file `name` as it stands.
    std::string batch(const std::string& name)
    {
        return tp->file("c:\\reedlark\\batchfile\\" + name + ".txt");
    }

    // The activity (FM-01 unless one is typed) as a water measurement, on to the projects
    // screen.
    void measurementToProjects()
    {
        auto& act = program().frmActivity();
        if (act.txtNewActivity.text().empty())
            user().type(act.txtNewActivity, "FM-01");
        user().click(act.optField);
        user().pick(act.lstActivityCategory, "Routine Msr/Obs");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        user().click(act.cmdActDateTimeNext);
        ASSERT_TRUE(program().frmProject().visible());
    }

    // An activity of this type and category on the water, dated 16 April 2024, with the first
    // project of the list (a KAV activity has its visit's) and no QC, on the projects screen.
    // The ID is typed unless the box holds it already (typed before a comment).
    void activityToProjects(const std::string& id, bool isSample, const std::string& category)
    {
        auto& act = program().frmActivity();
        auto& prj = program().frmProject();
        if (act.txtNewActivity.text() != id)
            user().type(act.txtNewActivity, id);
        user().click(isSample ? static_cast<ui::Control&>(act.optSample) : act.optField);
        user().pick(act.lstActivityCategory, category);
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        user().click(act.cmdActDateTimeNext);
        ASSERT_TRUE(prj.visible());
        if (prj.lstProjects.seen())
            user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
    }

    // The activity as activityToProjects, on past the projects screen.
    void activity(const std::string& id, bool isSample, const std::string& category)
    {
        activityToProjects(id, isSample, category);
        user().click(program().frmProject().cmdNext);
    }

    // The sample's actual depth of half a metre at the surface, as the depth page takes it.
    void surfaceDepth()
    {
        auto& s = program().frmSample();
        user().openMenu(s.mnuEnterDepth);
        user().click(s.cmdActual);
        user().type(s.txtDepth, "0.5");
        user().click(s.optMeters);
        user().click(s.cmdDepthSave);
        user().pick(s.lstRelativeDepth, "Surface");
        user().click(s.cmdDepthOptionSave);
    }

    // A grab with the two-litre Van Dorn bottle at the surface.
    void vanDornGrab()
    {
        auto& s = program().frmSample();
        user().openMenu(s.mnuSampleSpecifications);
        pick(s.MSHFlexSampleCollection, "GRAB-01");
        pick(s.MSHFlexGear, "VANDORN-2L");
        pick(s.MSHFlexGearConfiguration, "VD-SURF");
    }

    // From the start-up screen: REEDBAY's organization lists, the river network's stations and
    // the collection procedures exported, the export screen still open.
    void exportRiverLists()
    {
        user().openMenu(logon().mnuReferenceLists);
        auto& exp = program().frmPreferencesExport();
        user().pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "REEDBAY"));
        user().click(exp.cmdOrganizationNext);
        user().pick(exp.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        user().click(exp.cmdTripsExit);
        user().click(exp.optSampleCollectionProcedures);
        user().click(exp.cmdContinue);
        ASSERT_FALSE(exp.frameMessage.seen()) << exp.lblMessage.caption();
    }

    // A new KAV file `name` of REEDBAY, its visit at RB-RIV-002 for the river network saved:
    // on the activity screen.
    void riverKavVisit(const std::string& name)
    {
        newFile(logon().mnuNewKAV, name);
        pickOrganization();
        user().click(logon().cmdKavContinue);
        auto& s = start();
        user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
        user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-002"));
        user().click(s.cmdKavNext);
        user().click(s.cmdSave);
    }

    // Visit 1 of the second river station for the new trip of the river network, its dates
    // left, saved: on the activity screen.
    void newTripVisit()
    {
        rl::frmStart& s = start();
        ASSERT_TRUE(s.visible());
        user().pick(s.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        pick(s.MSHFlexStation, "RB-RIV-002");
        user().type(s.txtVisitNumber, "1");
        user().click(s.cmdVisitCheck);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // The visit screen of the spring trip, reached either through a new file or "Add To File".
    void riverVisit(const std::string& station, const std::string& number)
    {
        auto& s = start();
        user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
        user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, station));
        user().type(s.txtVisitNumber, number);
        user().click(s.cmdVisitCheck);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
    }
    void saveDetails()
    {
        rl::frmResult& r = program().frmResult();
        ASSERT_TRUE(r.visible());
        user().click(r.cmdActivityDetailsSave);
        user().click(r.cmdSureYes);
        ASSERT_TRUE(program().document().detailsWritten);
    }
    // "Continue =>" of the result screen, the group `id` picked and its "Next =>" pressed.
    void toGroup(const std::string& id)
    {
        user().click(program().frmResult().cmdContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind(id + "\t", 0) == 0)
                user().pick(groups.lstGroups, i);
        user().click(groups.cmdNext);
    }
    // "Continue =>" to the field water group, its first results typed row by row and saved.
    void results(const std::vector<std::string>& values)
    {
        toGroup("FIELDWAT");
        rl::frmDataEntry& entry = program().frmDataEntry();
        ASSERT_TRUE(entry.visible());
        for (const std::string& v : values) {
            user().typeInto(entry.MSFlexresult, v);
            user().key(entry.MSFlexresult, ui::keys::Return, '\r');
        }
        user().click(entry.cmdSave);
        user().click(entry.cmdTempSave);
        ASSERT_TRUE(entry.frameEnterMoreData.seen());
    }

    // Visit 2 of the second river station and a field measurement there, its details saved.
    void riverMeasurementDetails()
    {
        riverVisit("RB-RIV-002", "2");
        activity("RIV2-F1", false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
    }
    // The same, and its two results entered.
    void riverMeasurement()
    {
        riverMeasurementDetails();
        results({"14.5", "9.8"});
    }

    // A batch file of two field measurements at one visit of the spring trip, from Files > New to
    // the quit's Yes.
    void springMeasurements(const std::string& name)
    {
        newFile(logon().mnuNewBatch, name);
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        riverMeasurement();

        rl::frmDataEntry& entry = program().frmDataEntry();
        user().click(entry.cmdEnterMoreDataYes);
        user().click(entry.chkSameStationYes);
        user().click(entry.chkSameVisitYes);
        user().click(entry.chkSameActivityNo);
        user().click(entry.cmdNext);
        rl::frmActivity& act = program().frmActivity();
        ASSERT_TRUE(act.visible());
        user().type(act.txtNewActivity, "RIV2-F2");
        user().pick(act.lstActivityCategory, "Routine Msr/Obs");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
        user().click(prj.cmdNext);
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"15.0"});

        user().click(entry.cmdEnterMoreDataNo);
        user().click(entry.cmdSureYes);
    }

    // A batch file with the electric-fishing sample of a taxon-abundance activity, its details
    // saved.
    void fishSurvey(const std::string& file)
    {
        springVisit(file, "RB-RIV-002", "4");
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        fishSample("RIV2-FISH");
        rl::frmResult& r = program().frmResult();
        user().click(r.cmdActivityDetailsSave);
        user().click(r.cmdSureYes);
        ASSERT_TRUE(program().document().detailsWritten);
    }

    // The activity `id` of the fish community (or another), its electric-fishing sample taken,
    // on the result page with its details not yet saved.
    void fishSample(const std::string& id, const std::string& community = "Fish/Nekton")
    {
        taxonAbundanceSample(id, community);
        electricFishing();
        ASSERT_TRUE(program().frmResult().visible());
    }

    // After a survey's results: "Enter More Data" Yes, no more taxon abundance, a new activity at
    // the same station (a batch file's visit saved again), on the activity screen.
    void nextActivityAfterSurvey()
    {
        auto& entry = program().frmDataEntry();
        user().click(entry.cmdEnterMoreDataYes);
        user().click(entry.chkTaxonNo);
        user().click(entry.cmdTaxonConfirm);
        user().click(entry.chkSameStationYes);
        user().click(entry.chkSameActivityNo);
        user().click(entry.cmdNext);
        if (start().visible())
            user().click(start().cmdSave);
    }

    // The taxon-abundance sample `id` of the community, on past the projects screen.
    void taxonAbundanceSample(const std::string& id, const std::string& community = "Fish/Nekton")
    {
        auto& act = program().frmActivity();
        ASSERT_TRUE(act.visible());
        user().type(act.txtNewActivity, id);
        user().click(act.optSample);
        user().pick(act.lstActivityCategory, "Routine Sample");
        user().pick(act.lstMedium, "Biological");
        user().click(act.cmdOK);
        user().click(act.chkTaxonAbundance);
        user().pick(act.lstCommunity, community);
        user().click(act.cmdNext);
        // The next activity of the visit keeps the date the screen holds.
        datedPastTheProjects(base::Date{2024, 4, 30});
    }

    // The activity's start date picked where the calendar is offered, then on past the projects
    // screen: the first project where one is offered, no quality control.
    void datedPastTheProjects(const base::Date& date)
    {
        auto& act = program().frmActivity();
        if (act.calActivity.seen())
            user().pickDate(act.calActivity, date);
        user().click(act.cmdActDateTimeNext);
        auto& prj = program().frmProject();
        ASSERT_TRUE(prj.visible());
        // A KAV file's activity has the visit's project already.
        if (prj.lstProjects.seen())
            user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
        user().click(prj.cmdNext);
    }

    // On the sample screen: wading electric fishing with the backpack at 200 V, no transport,
    // the electroshock details continued.
    void electricFishing()
    {
        auto& s = program().frmSample();
        ASSERT_TRUE(s.visible());
        user().openMenu(s.mnuSampleSpecifications);
        pick(s.MSHFlexSampleCollection, "EFISH-WADE");
        pick(s.MSHFlexGear, "EF-BACKPACK");
        pick(s.MSHFlexGearConfiguration, "EF-200V");
        user().click(s.cmdContinue);
        auto& o = program().frmSampleOptions();
        // No transport: the mark an earlier sample left stays.
        if (o.chkSkipSampleTransport.value() == 0)
            user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        user().click(o.cmdNext);
        auto& bio = program().frmBiological();
        ASSERT_TRUE(bio.visible());
        user().type(bio.txtVoltage, "200");
        user().click(bio.cmdContinue);
    }

    // The subject-taxon list of two fish and the common class list as the program ships it.
    void fishLists()
    {
        const std::string species = "c:\\reedlark\\species.txt";
        std::filesystem::create_directories(tp->path(species).parent_path());
        writeBytes(tp->path(species), "Salmo trutta\r\nPerca fluviatilis\r\n");
        writeBytes(tp->path("c:\\reedlark\\physical.txt"),
                   readBytes(std::string(REEDLARK_SOURCE_DIR) + "/data/root/physical.txt"));
    }

    // Trout lengths by physical condition, a frequency-class group written with three classes.
    void troutLengths()
    {
        rl::frmResult& r = program().frmResult();
        user().click(r.cmdBioTaxonContinue);
        user().click(r.chkSTFCP);
        user().type(r.txtBioResultGroup, "FL-1");
        user().pick(r.cmbSubjectTaxon, "Salmo trutta");
        user().type(r.txtResultGroupDescription, "Pass 1, all sizes");
        user().click(r.cmdBioContinue);
        user().pick(r.lstLifeStage, "Juvenile");
        user().click(r.cmdPhysicalConditionContinue);
        user().pick(r.cmbCommonClass, "Fish Fork Length");
        user().pick(r.cmdUOM, "mm");
        for (const auto& [lower, upper, count] :
             {std::tuple{"50", "99", "7"}, {"100", "149", "12"}, {"150", "199", "3"}}) {
            user().type(r.txtLowerCount, lower);
            user().type(r.txtUpperCount, upper);
            user().type(r.txtClassResultCount, count);
            user().click(r.cmdPcountContinue);
            if (std::string(lower) != "150")
                user().click(r.cmdPcountYes);
        }
        user().click(r.cmdPcountNo);
    }

    // The row whose first column, trimmed, is `id`, picked as a person clicks it.
    void pick(ui::FlexGrid& grid, const std::string& id)
    {
        const int row = rowOf(grid, id);
        ASSERT_GE(row, 0) << id;
        user().pickRow(grid, row);
    }

    // The row of a grid whose first column, trimmed, is `id`; -1 when absent.
    static int rowOf(const ui::FlexGrid& grid, const std::string& id, int col = 0)
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (base::trim(grid.textMatrix(r, col)) == id)
                return r;
        return -1;
    }

    Database* database = nullptr;
    std::unique_ptr<TestProgram> tp;
    rl::Program* driven = nullptr;
};

// A road that begins once the user has logged on to connected work.
class ConnectedRoad : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (!IsSkipped())
            startConnected();
    }
};

}  // namespace test
