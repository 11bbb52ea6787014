// What one step leaves behind never reaches a later block or record: the last gear's details,
// the last activity's depth, the file's header lines, a unit whose value was erased.
#include "RoadFixture.h"

#include "support/KavRecords.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class LeftBehind : public ConnectedRoad {
protected:
    rl::frmSample& sample() { return program().frmSample(); }
    rl::frmSampleOptions& options() { return program().frmSampleOptions(); }
    rl::frmBiological& gear() { return program().frmBiological(); }
    rl::frmResult& result() { return program().frmResult(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    rl::frmActivity& act() { return program().frmActivity(); }

    // Fields `first` to `last` (numbered from 1) of a record.
    static Lines fields(const Lines& record, std::size_t first, std::size_t last)
    {
        if (record.size() < last)
            return {"record of " + std::to_string(record.size()) + " fields"};
        return Lines(record.begin() + static_cast<long>(first - 1),
                     record.begin() + static_cast<long>(last));
    }

    // On the sample screen: wading electric fishing with this gear and configuration, no
    // transport, on to the gear page.
    void toGearPage(const std::string& gearId, const std::string& configuration)
    {
        auto& s = sample();
        ASSERT_TRUE(s.visible());
        if (!s.MSHFlexSampleCollection.seen())
            user().openMenu(s.mnuSampleSpecifications);
        pick(s.MSHFlexSampleCollection, "EFISH-WADE");
        pick(s.MSHFlexGear, gearId);
        pick(s.MSHFlexGearConfiguration, configuration);
        user().click(s.cmdContinue);
        auto& o = options();
        ASSERT_TRUE(o.visible());
        if (!o.frameSampleSpecifications.seen()) {
            if (o.chkSkipSampleTransport.value() == 0)
                user().click(o.chkSkipSampleTransport);
            user().click(o.cmdSampleTransport);
        }
        user().click(o.cmdNext);
        ASSERT_TRUE(gear().visible());
        EXPECT_EQ(gear().lblGearType.caption(), "Electroshock");
    }
};

// The electroshock backpack's 200 V, continued, then another gear of the same procedure picked
// for the sample (the boat): its page and the block hold none of the backpack's details.
TEST_P(LeftBehind, AnotherGearOfTheSameProcedureTakesNoneOfTheLastGearsDetails)
{
    const struct {
        const char* how;
        bool fromResultPage;  // back from the result page, or from the gear page itself
    } ways[] = {{"back from the result page", true}, {"back from the gear page", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        SetUp();
        springVisit("gear", "RB-RIV-002", "4");
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        taxonAbundanceSample("RIV2-FISH");
        toGearPage("EF-BACKPACK", "EF-200V");
        user().type(gear().txtVoltage, "200");
        user().click(gear().optDC);
        if (way.fromResultPage) {
            user().click(gear().cmdContinue);
            ASSERT_TRUE(result().visible());
            user().click(result().cmdReturn);
        } else {
            user().click(gear().cmdGoBack);
        }
        ASSERT_TRUE(options().visible());
        user().click(options().cmdGoBack);

        toGearPage("EF-BOAT", "EF-BOAT-400");
        EXPECT_EQ(gear().txtVoltage.text(), "");
        EXPECT_FALSE(gear().optDC.value());
        user().type(gear().txtAmperage, "6");
        user().click(gear().cmdContinue);
        saveDetails();
        EXPECT_EQ(batch("gear"), golden("records/boat-after-backpack.txt"));
    }
}

// A measurement at half a metre, then a habitat assessment of the same visit: the assessment
// passes no depth page, and neither its block nor the records of its answers have a depth.
TEST_P(LeftBehind, AHabitatAssessmentAfterAMeasurementWithADepthHasNone)
{
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "KAV" : "batch");
        SetUp();
        if (kav) {
            riverKavVisit("habitat");
        } else {
            newFile(logon().mnuNewBatch, "habitat");
            pickOrganization();
            existingTrip("RB-2024-SPRING");
            riverVisit("RB-RIV-002", "2");
        }
        activity("RIV2-F1", false, "Routine Msr/Obs");
        surfaceDepth();
        saveDetails();
        results({"14.5"});
        user().click(entry().cmdEnterMoreDataYes);
        user().click(entry().chkSameStationYes);
        if (entry().chkSameVisitYes.seen())
            user().click(entry().chkSameVisitYes);
        user().click(entry().chkSameActivityNo);
        user().click(entry().cmdNext);
        ASSERT_TRUE(act().visible());

        user().type(act().txtNewActivity, "RIV2-H1");
        user().click(act().optField);
        user().pick(act().lstActivityCategory, "Routine Habitat Assessment");
        user().click(act().cmdOK);
        if (act().calActivity.seen())
            user().pickDate(act().calActivity, base::Date{2024, 4, 16});
        user().click(act().cmdActDateTimeNext);
        auto& prj = program().frmProject();
        ASSERT_TRUE(prj.visible());
        if (prj.lstProjects.seen())
            user().pick(prj.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        if (!prj.optNo.value())
            user().click(prj.optNo);
        user().click(prj.cmdNext);
        EXPECT_FALSE(sample().visible());
        saveDetails();
        if (!kav) {
            EXPECT_EQ(batch("habitat"), golden("records/habitat-after-depth.txt"));
            continue;
        }
        // The canopy cover answered.
        user().click(result().cmdContinue);
        auto& groups = program().frmCharacteristicGroup();
        ASSERT_TRUE(groups.lstHabitat.seen());
        for (int i = 0; i < groups.lstHabitat.listCount(); ++i)
            if (groups.lstHabitat.list(i).rfind("HABRIP\t", 0) == 0)
                user().pick(groups.lstHabitat, i);
        user().click(groups.cmdNext);
        ASSERT_TRUE(entry().visible());
        user().typeInto(entry().MSFlexresult, "40");
        user().key(entry().MSFlexresult, ui::keys::Return, '\r');
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);

        const std::vector<Lines> records = kavRecords(tp->file("c:\\reedlark\\kav\\habitat.txt"));
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(fields(records[0], 21, 23), (Lines{"0.5", "m", "Surface"}));
        EXPECT_EQ(records[1].at(5), "RIV2-H1");
        EXPECT_EQ(fields(records[1], 21, 23), (Lines{"", "", ""}));
    }
}

// "Enter Other Types Of Data?" Yes after a fish survey, then "Same Station?" No: the next
// station's block begins with its station; the organization and trip lines are in the file once.
TEST_P(LeftBehind, OtherDataAtAnotherStationWritesTheHeaderOnce)
{
    fishLists();
    fishSurvey("other");
    troutLengths();
    user().click(result().cmdNoMoreData);
    user().click(result().cmdMoreTaxonContinue);
    user().click(result().cmdMoreOtherData);
    user().click(result().cmdOtherData);
    ASSERT_TRUE(entry().visible());
    user().click(entry().chkSameStationNo);
    user().click(entry().cmdNext);
    ASSERT_TRUE(start().visible());

    auto& s = start();
    user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
    pick(s.MSHFlexStation, "RB-RIV-001");
    user().type(s.txtVisitNumber, "3");
    user().click(s.cmdVisitCheck);
    if (s.frameLocation.seen()) {
        user().pickRow(s.MSHFlexALP, 0);
        user().click(s.cmdAlpNext);
    }
    if (s.optChangeDateNo.seen())
        user().click(s.optChangeDateNo);
    user().click(s.cmdSave);
    ASSERT_TRUE(act().visible());
    activity("RIV1-F1", false, "Routine Msr/Obs");
    user().openMenu(sample().mnuExit);
    saveDetails();

    const std::string file = batch("other");
    EXPECT_EQ(file, golden("records/other-data-next-station.txt"));
    for (const char* once : {"Organization ID,", "Trip ID,", "#"}) {
        std::size_t count = 0;
        for (std::size_t at = file.find(std::string("\r\n") + once); at != std::string::npos;
             at = file.find(std::string("\r\n") + once, at + 1))
            ++count;
        if (file.rfind(once, 0) == 0)
            ++count;
        EXPECT_EQ(count, 1u) << once;
    }
}

// A depth typed, its unit picked, then the depth erased before "Save": the KAV record carries
// no unit without its depth (an actual depth, and the upper depth of a range).
TEST_P(LeftBehind, AnErasedDepthLeavesNoUnitInTheKavRecord)
{
    const struct {
        const char* how;
        bool range;
        std::size_t first, last;  // the record's fields of the depth and its unit
        Lines expected;
    } cases[] = {
        {"actual depth", false, 21, 23, {"", "", "Surface"}},
        {"upper depth of a range", true, 26, 28, {"", "", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        riverKavVisit("depth");
        activity("RIV2-F1", false, "Routine Msr/Obs");
        auto& s = sample();
        ASSERT_TRUE(s.visible());
        user().openMenu(s.mnuEnterDepth);
        if (c.range) {
            user().click(s.cmdRange);
            user().type(s.txtUpperDepth, "2");
            user().click(s.optUpperDepthMeters);
            user().type(s.txtLowerDepth, "4");
            user().click(s.optLowerDepthMeters);
            user().clear(s.txtUpperDepth);
        } else {
            user().click(s.cmdActual);
            user().type(s.txtDepth, "0.5");
            user().click(s.optMeters);
            user().clear(s.txtDepth);
        }
        user().click(s.cmdDepthSave);
        user().pick(s.lstRelativeDepth, "Surface");
        user().click(s.cmdDepthOptionSave);
        saveDetails();
        results({"14.5"});

        const std::vector<Lines> records = kavRecords(tp->file("c:\\reedlark\\kav\\depth.txt"));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(fields(records[0], c.first, c.last), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LeftBehind, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
