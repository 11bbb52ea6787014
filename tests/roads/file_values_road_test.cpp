#include "RoadFixture.h"

#include "support/KavRecords.h"

namespace test {
namespace {

// What a file holds is what the person chose for that file, in the end: nothing of a file
// made before it in the run, nothing of a choice given up.
class FileValuesRoad : public ConnectedRoad {
protected:
    rl::frmActivity& act() { return program().frmActivity(); }
    rl::frmResult& result() { return program().frmResult(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    std::string kav(const std::string& name)
    {
        return tp->file("c:\\reedlark\\kav\\" + name + ".txt");
    }

    // A fresh program on a fresh root, logged on.
    void restart()
    {
        tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
        startConnected();
    }

    // A batch file at visit 3 of the second river station, ended by the quit of its results.
    void batchEndedByQuit()
    {
        newFile(logon().mnuNewBatch, "first");
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        riverVisit("RB-RIV-002", "3");
        activity("RIV2-F1", false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"14.5"});
        user().click(entry().cmdEnterMoreDataNo);
        user().click(entry().cmdSureYes);
    }

    // A batch fish survey at visit 3, ended by "Other Types Of Data?" No.
    void batchEndedByNoOtherData()
    {
        springVisit("first", "RB-RIV-002", "3");
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        fishSample("RIV2-FISH");
        saveDetails();
        troutLengths();
        user().click(result().cmdNoMoreData);
        user().click(result().cmdMoreTaxonContinue);
        user().click(result().cmdNoMoreOtherData);
        user().click(result().cmdOtherData);
    }

    // A KAV file's fish survey: a group summary of trout with its two results.
    void kavGroupSummary(const std::string& file)
    {
        riverKavVisit(file);
        ASSERT_TRUE(act().visible());
        // A KAV file has no trip or visit number.
        for (const ui::Label* shown :
             {&act().lblTripId, &act().lblVisit, &act().lblVisitStartDate, &act().lblTripStartDate})
            EXPECT_EQ(shown->caption(), "") << shown->name();
        fishSample("RIV2-FISH");
        saveDetails();
        rl::frmResult& r = result();
        user().click(r.cmdBioTaxonContinue);
        user().click(r.chkSTGS);
        user().type(r.txtBioResultGroup, "GS-1");
        user().type(r.txtCount, "22");
        user().pick(r.cmbSubjectTaxon, "Salmo trutta");
        user().click(r.cmdBioContinue);
        user().click(r.cmdSave);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind("FISHSTGS\t", 0) == 0)
                user().pick(groups.lstGroups, i);
        user().click(groups.cmdNext);
        ASSERT_TRUE(entry().visible());
        for (const char* v : {"3", "4.5"}) {
            user().typeInto(entry().MSFlexresult, v);
            user().key(entry().MSFlexresult, ui::keys::Return, '\r');
        }
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
    }

    // A new trip RB-2025-WINTER of the river network from 14 January 2025, led by `leader`
    // when one is given, on to the visit screen.
    void newTrip(const std::string& leader)
    {
        user().click(logon().chkNewTrip);
        user().type(logon().txtTrip, "RB-2025-WINTER");
        user().click(logon().cmdTripAccept);
        rl::frmNewTrip& trip = program().frmNewTrip();
        ASSERT_TRUE(trip.visible());
        EXPECT_EQ(trip.txtTripLeader.text(), "");
        user().pick(trip.lstTripProjects, "RIVMON  \t\tRiver Monitoring Network");
        user().click(trip.cmdTripDate);
        user().click(trip.optStartDate);
        user().pickDate(trip.Calendar1, base::Date{2025, 1, 14});
        user().click(trip.cmdOption);
        if (!leader.empty())
            user().type(trip.txtTripLeader, leader);
        user().click(trip.cmdTripContinue);
        user().click(trip.cmdContinue);
        ASSERT_TRUE(start().visible());
    }

    // A batch file of a new trip: one field measurement at visit 1 of the second river
    // station, its result written and the file ended.
    void newTripFile(const std::string& file, const std::string& leader)
    {
        newFile(logon().mnuNewBatch, file);
        pickOrganization();
        newTrip(leader);
        newTripVisit();
        activity("WIN-F1", false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"4.5"});
        user().click(entry().cmdEnterMoreDataNo);
        user().click(entry().cmdSureYes);
    }

    // A taxon-abundance sample `id` at visit 4 of the second river station, on the sample
    // screen.
    void bioSampleToGear(const std::string& file, const std::string& id)
    {
        springVisit(file, "RB-RIV-002", "4");
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        user().type(act().txtNewActivity, id);
        user().click(act().optSample);
        user().pick(act().lstActivityCategory, "Routine Sample");
        user().pick(act().lstMedium, "Biological");
        user().click(act().cmdOK);
        user().click(act().chkTaxonAbundance);
        user().pick(act().lstCommunity, "Fish/Nekton");
        user().click(act().cmdNext);
        user().pickDate(act().calActivity, base::Date{2024, 4, 30});
        user().click(act().cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
        user().click(prj.cmdNext);
        ASSERT_TRUE(program().frmSample().visible());
    }

    // The procedure, gear and configuration picked, on past the sample options.
    void gear(const std::string& procedure, const std::string& gear, const std::string& setup)
    {
        rl::frmSample& s = program().frmSample();
        user().openMenu(s.mnuSampleSpecifications);
        pick(s.MSHFlexSampleCollection, procedure);
        pick(s.MSHFlexGear, gear);
        pick(s.MSHFlexGearConfiguration, setup);
        user().click(s.cmdContinue);
        rl::frmSampleOptions& o = program().frmSampleOptions();
        if (o.chkSkipSampleTransport.value() == 0)
            user().click(o.chkSkipSampleTransport);
        if (o.cmdSampleTransport.usable())
            user().click(o.cmdSampleTransport);
        user().click(o.cmdNext);
    }
};

// A KAV file made after a batch file, however that file ended, is the KAV file made alone:
// no trip, visit or visit date of the batch file is shown or written.
TEST_P(FileValuesRoad, AKavFileAfterABatchFileHasNoVisitOfIt)
{
    fishLists();
    kavGroupSummary("alone");
    EXPECT_EQ(kav("alone"), golden("roads/kav-group-summary.txt"));

    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "after a quit" : "after Other Types Of Data? No");
        restart();
        fishLists();
        quit ? batchEndedByQuit() : batchEndedByNoOtherData();
        ASSERT_TRUE(logon().visible());
        kavGroupSummary("after");
        EXPECT_EQ(kav("after"), golden("roads/kav-group-summary.txt"));
    }
}

// Net details typed for the kick sample, then "<= Go Back" and a water-bottle grab instead:
// the block is the grab's, as if it had been chosen first.
TEST_P(FileValuesRoad, GearDetailsOfAProcedureGivenUpAreNotWritten)
{
    bioSampleToGear("grab", "RIV2-BIO");
    gear("GRAB-01", "VANDORN-2L", "VD-SURF");
    saveDetails();
    const std::string chosenFirst = batch("grab");
    EXPECT_EQ(chosenFirst, golden("roads/bio-grab.txt"));

    restart();
    bioSampleToGear("grab", "RIV2-BIO");
    gear("KICK-3MIN", "KICKNET-1MM", "KICK-STD");
    rl::frmBiological& bio = program().frmBiological();
    ASSERT_TRUE(bio.frameNetOther.seen());
    user().type(bio.txtSamplingDuration, "30");
    user().click(bio.chkCrossCurrent);
    user().type(bio.txtTrapNetComments, "dusk set");
    user().click(bio.cmdGoBack);
    user().click(program().frmSampleOptions().cmdGoBack);
    gear("GRAB-01", "VANDORN-2L", "VD-SURF");
    ASSERT_TRUE(result().visible());
    saveDetails();
    EXPECT_EQ(batch("grab"), chosenFirst);
}

// A location point picked and then cleared is not written: neither the batch sample's
// "Location" nor the KAV point type and sequence.
TEST_P(FileValuesRoad, ALocationPointClearedIsNotWritten)
{
    newFile(logon().mnuNewBatch, "cleared");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    rl::frmStart& s = start();
    pick(s.MSHFlexProjects, "RIVMON");
    pick(s.MSHFlexStation, "RB-OUT-03");
    user().type(s.txtVisitNumber, "5");
    user().click(s.cmdVisitCheck);
    user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
    user().click(s.cmdALPSkip);
    user().click(s.cmdAlpNext);
    user().click(s.optChangeDateNo);
    user().click(s.cmdSave);
    activity("OUT3-S1", true, "Routine Sample");
    vanDornGrab();
    user().click(program().frmSample().cmdContinue);
    rl::frmSampleOptions& o = program().frmSampleOptions();
    user().click(o.chkSkipSampleTransport);
    user().click(o.cmdSampleTransport);
    user().click(o.cmdNext);
    saveDetails();
    EXPECT_EQ(batch("cleared"), golden("roads/point-cleared.txt"));

    restart();
    newFile(logon().mnuNewKAV, "cleared");
    pickOrganization();
    user().click(logon().cmdKavContinue);
    rl::frmStart& k = start();
    pick(k.MSHFlexProjects, "RIVMON");
    pick(k.MSHFlexStation, "RB-OUT-03");
    user().click(k.cmdKavNext);
    ASSERT_TRUE(k.frameLocation.seen());
    user().pickRow(k.MSHFlexALP, rowOf(k.MSHFlexALP, "SAMPLING"));
    user().click(k.cmdALPSkip);
    user().click(k.cmdAlpNext);
    user().click(k.cmdSave);
    activity("OUT3-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    results({"14.5"});
    EXPECT_EQ(kav("cleared"), golden("roads/point-cleared-kav.txt"));
}

// A new trip's leader belongs to its file: the next file's new trip starts without one.
TEST_P(FileValuesRoad, TheNextFilesNewTripHasNoLeaderOfTheLast)
{
    newTripFile("led", "Ann Tern");
    newTripFile("unled", "");
    const std::string unled = batch("unled");
    EXPECT_EQ(unled, golden("roads/new-trip.txt"));
    const std::size_t at = unled.find("Trip Project ID,");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(batch("led"), unled.substr(0, at) + "Trip Leader,Ann Tern,\r\n" + unled.substr(at));
}

INSTANTIATE_TEST_SUITE_P(Engines, FileValuesRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
