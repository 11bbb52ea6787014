#include "RoadFixture.h"

#include <array>
#include <functional>
#include <map>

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
        troutSummary();
    }

    // On the saved details of a fish survey: a group summary of trout with its two results.
    void troutSummary()
    {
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
        taxonAbundanceSample(id);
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

// A procedure or gear changed after its details were typed: the block is the one of the gear
// chosen last, as if it had been chosen first; no current type, unit or orientation of the
// gear given up stays.
TEST_P(FileValuesRoad, AChangedGearWritesNoneOfTheLastGearsDetails)
{
    using Gear = std::array<const char*, 3>;
    const Gear shock = {"EFISH-WADE", "EF-BACKPACK", "EF-200V"};
    const Gear net = {"KICK-3MIN", "KICKNET-1MM", "KICK-STD"};
    const Gear trawl = {"TRAWL-BEAM", "BEAM-2M", "BEAM-5MIN"};
    struct Case {
        const char* name;
        Gear first;
        std::function<void(ui::User&, rl::frmBiological&)> typed;
        Gear then;
    };
    const Case cases[] = {
        {"electroshock, then a trawl", shock,
         [](ui::User& u, rl::frmBiological& b) {
             u.type(b.txtVoltage, "200");
             u.click(b.optDC);
         },
         trawl},
        {"a net, then a trawl", net,
         [](ui::User& u, rl::frmBiological& b) {
             u.type(b.txtSamplingDuration, "3");
             u.click(b.optSamplingDurationDays);
             u.click(b.chkCrossCurrent);
         },
         trawl},
        {"a trawl, then a net", trawl,
         [](ui::User& u, rl::frmBiological& b) {
             u.type(b.txtFishedDistance, "120");
             u.click(b.optFishedDistanceMeters);
             u.click(b.optFishedDurationHours);
         },
         net},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        bioSampleToGear("changed", "RIV2-BIO");
        gear(c.then[0], c.then[1], c.then[2]);
        user().click(program().frmBiological().cmdContinue);
        saveDetails();
        const std::string chosenFirst = batch("changed");

        restart();
        bioSampleToGear("changed", "RIV2-BIO");
        gear(c.first[0], c.first[1], c.first[2]);
        rl::frmBiological& bio = program().frmBiological();
        c.typed(user(), bio);
        user().click(bio.cmdGoBack);
        user().click(program().frmSampleOptions().cmdGoBack);
        gear(c.then[0], c.then[1], c.then[2]);
        user().click(bio.cmdContinue);
        saveDetails();
        EXPECT_EQ(batch("changed"), chosenFirst);
        const std::string tail = std::string("Sample Collection Procedure ID,") + c.then[0] +
                                 ",\r\nField Gear ID," + c.then[1] + ",\r\nGear Configuration ID," +
                                 c.then[2] + ",\r\n";
        EXPECT_TRUE(chosenFirst.ends_with(tail)) << chosenFirst;
    }
}

// Each activity's KAV records carry the sampling effort typed for it and its gear only: not the
// net's typed before its trawl, not the last activity's at the next one with the same gear, no
// unit without its value.
TEST_P(FileValuesRoad, AKavRecordCarriesOnlyItsOwnActivitysGearDetails)
{
    fishLists();
    riverKavVisit("effort");
    taxonAbundanceSample("RIV2-T1");
    gear("KICK-3MIN", "KICKNET-1MM", "KICK-STD");
    rl::frmBiological& bio = program().frmBiological();
    user().type(bio.txtSamplingDuration, "3");
    user().click(bio.optSamplingDurationDays);
    user().click(bio.chkCrossCurrent);
    user().click(bio.cmdGoBack);
    user().click(program().frmSampleOptions().cmdGoBack);
    gear("TRAWL-BEAM", "BEAM-2M", "BEAM-5MIN");
    user().type(bio.txtFishedDistance, "120");
    user().type(bio.txtTrawlComments, "snagged once");
    user().click(bio.cmdContinue);
    saveDetails();
    troutSummary();

    auto nextActivity = [&](const std::string& id) {
        nextActivityAfterSurvey();
        taxonAbundanceSample(id);
    };
    nextActivity("RIV2-T2");
    gear("TRAWL-BEAM", "BEAM-2M", "BEAM-5MIN");
    EXPECT_EQ(bio.txtFishedDistance.text(), "") << "the next sample's page starts empty";
    EXPECT_EQ(bio.txtTrawlComments.text(), "");
    user().click(bio.cmdContinue);
    saveDetails();
    troutSummary();

    nextActivity("RIV2-N3");
    gear("KICK-3MIN", "KICKNET-1MM", "KICK-STD");
    user().click(bio.cmdContinue);
    saveDetails();
    troutSummary();

    // Fields 54 to 63 of each record, by the activity it names.
    std::map<std::string, std::vector<std::vector<std::string>>> effort;
    for (const std::vector<std::string>& r : kavRecords(kav("effort")))
        if (r.size() > 63)
            effort[r[5]].emplace_back(r.begin() + 53, r.begin() + 63);
    const std::vector<std::string> none(10, "");
    std::vector<std::string> trawled = none;
    trawled[0] = "120";
    trawled[1] = "ft";
    using Records = std::vector<std::vector<std::string>>;
    EXPECT_EQ(effort["RIV2-T1"], (Records{trawled, trawled}));
    EXPECT_EQ(effort["RIV2-T2"], (Records{none, none}));
    EXPECT_EQ(effort["RIV2-N3"], (Records{none, none}));
}

// A location point picked and then cleared is not written: neither the batch sample's
// "Location" nor the KAV point type and sequence. "Clear" with nothing picked is the same
// choice of no point, and leads on the same way.
TEST_P(FileValuesRoad, ALocationPointClearedIsNotWritten)
{
    for (const bool pickFirst : {true, false}) {
        SCOPED_TRACE(pickFirst ? "picked, then cleared" : "cleared with nothing picked");
        const std::string file = pickFirst ? "cleared" : "none";
        if (!pickFirst)
            restart();
        newFile(logon().mnuNewBatch, file);
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        rl::frmStart& s = start();
        pick(s.MSHFlexProjects, "RIVMON");
        pick(s.MSHFlexStation, "RB-OUT-03");
        user().type(s.txtVisitNumber, "5");
        user().click(s.cmdVisitCheck);
        ASSERT_TRUE(s.frameLocation.seen());
        if (pickFirst)
            user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
        user().click(s.cmdALPSkip);
        ASSERT_TRUE(s.cmdAlpNext.usable());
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
        EXPECT_EQ(batch(file), golden("roads/point-cleared.txt"));

        restart();
        newFile(logon().mnuNewKAV, file);
        pickOrganization();
        user().click(logon().cmdKavContinue);
        rl::frmStart& k = start();
        pick(k.MSHFlexProjects, "RIVMON");
        pick(k.MSHFlexStation, "RB-OUT-03");
        user().click(k.cmdKavNext);
        ASSERT_TRUE(k.frameLocation.seen());
        if (pickFirst)
            user().pickRow(k.MSHFlexALP, rowOf(k.MSHFlexALP, "SAMPLING"));
        user().click(k.cmdALPSkip);
        ASSERT_TRUE(k.cmdAlpNext.usable());
        user().click(k.cmdAlpNext);
        user().click(k.cmdSave);
        activity("OUT3-F1", false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"14.5"});
        EXPECT_EQ(kav(file), golden("roads/point-cleared-kav.txt"));
    }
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
