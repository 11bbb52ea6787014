#include "RoadFixture.h"

namespace test {
namespace {

// The next station, visit, activity, group and file each begin from what the person enters
// for them: every activity's lines are its own, and no continuation leaves a dead end.
class TransitionsRoad : public ConnectedRoad {
protected:
    rl::frmResult& result() { return program().frmResult(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    rl::frmPortableDataLogger& portable() { return program().frmPortableDataLogger(); }

    // The group `id` picked on the group screen and "Continue =>" to its result screen.
    void toGroup(const std::string& id)
    {
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        int index = -1;
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind(id + "\t", 0) == 0)
                index = i;
        ASSERT_GE(index, 0) << id;
        user().pick(groups.lstGroups, index);
        user().click(groups.cmdNext);
    }

    // The activity's details saved, the group's results typed row by row and saved.
    void detailsAndResults(const std::string& group, const std::vector<std::string>& values)
    {
        saveDetails();
        user().click(result().cmdContinue);
        toGroup(group);
        ASSERT_TRUE(entry().visible());
        typeResults(values);
    }

    void typeResults(const std::vector<std::string>& values)
    {
        for (const std::string& v : values) {
            user().typeInto(entry().MSFlexresult, v);
            user().key(entry().MSFlexresult, ui::keys::Return, '\r');
        }
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
        ASSERT_TRUE(entry().frameEnterMoreData.seen());
    }

    // "Enter More Results?" Yes, the answers of a batch file to "Enter More Data For:" and
    // "Next =>".
    void moreData(bool sameStation, bool sameVisit, bool sameActivity)
    {
        user().click(entry().cmdEnterMoreDataYes);
        user().click(sameStation ? entry().chkSameStationYes : entry().chkSameStationNo);
        if (sameStation)
            user().click(sameVisit ? entry().chkSameVisitYes : entry().chkSameVisitNo);
        if (sameStation && sameVisit)
            user().click(sameActivity ? entry().chkSameActivityYes : entry().chkSameActivityNo);
        user().click(entry().cmdNext);
    }

    // The field measurement `id` from the activity screen to its saved results.
    void measurement(const std::string& id, const std::string& value)
    {
        activity(id, false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        detailsAndResults("FIELDWAT", {value});
    }

    // The water sample `id` with a grab bottle, at half a metre when `depth`, else with the
    // depth page passed by, to its saved results.
    void waterSample(const std::string& id, bool depth, const std::string& value)
    {
        activity(id, true, "Routine Sample");
        if (depth)
            surfaceDepth();
        vanDornGrab();
        user().click(program().frmSample().cmdContinue);
        rl::frmSampleOptions& o = program().frmSampleOptions();
        // The transport answer stays from an earlier sample.
        if (o.chkSkipSampleTransport.value() == 0)
            user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        user().click(o.cmdNext);
        detailsAndResults("LABNUT", {value});
    }

    void endFile()
    {
        user().click(entry().cmdEnterMoreDataNo);
        user().click(entry().cmdSureYes);
    }

    // A portable data-logger activity of the sonde group with no data lines, saved, and "More
    // Data Options" answered for the same station (and visit).
    void portableThenMore(const std::string& id, bool sameVisit)
    {
        activity(id, false, "Portable Data Logger");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        user().click(result().cmdContinue);
        toGroup("LOGGER1");
        rl::frmPortableDataLogger& p = portable();
        ASSERT_TRUE(p.visible());
        user().retype(p.txtLines, "0");
        user().click(p.cmdContinue);
        user().click(p.cmdLinesContinue);
        user().click(p.cmdSave);
        user().click(p.chkDataYes);
        user().click(p.cmdMoreData);
        user().click(p.chkStationYes);
        if (sameVisit)
            user().click(p.chkVisitYes);
        user().click(p.cmdMoreDataContinue);
    }
};

// The result-type page offers the way on to the results only once the activity's block is
// written: no result line can stand without the lines that say whose it is.
TEST_P(TransitionsRoad, ResultsWaitForTheActivityDetails)
{
    newFile(logon().mnuNewBatch, "details");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    riverVisit("RB-RIV-002", "2");
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    rl::frmResult& r = result();
    ASSERT_TRUE(r.visible());
    EXPECT_TRUE(r.frameSave.seen());
    EXPECT_TRUE(r.lblSaveFirst.seen());
    EXPECT_FALSE(r.cmdContinue.usable());
    EXPECT_THROW(user().click(r.cmdContinue), ui::UserError);
    EXPECT_EQ(batch("details"), "");

    saveDetails();
    EXPECT_TRUE(r.cmdContinue.usable());
    user().click(r.cmdContinue);
    toGroup("FIELDWAT");
    typeResults({"14.5", "9.8"});
    EXPECT_EQ(batch("details").rfind("Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n", 0),
              0u);

    // The taxon-abundance "Continue =>" waits the same way.
    SetUp();
    springVisit("fish", "RB-RIV-002", "4");
    user().click(start().optChangeDateNo);
    user().click(start().cmdSave);
    fishSample("RIV2-FISH");
    rl::frmResult& fish = result();
    EXPECT_TRUE(fish.frameSave.seen());
    EXPECT_TRUE(fish.lblSaveFirst.seen());
    EXPECT_FALSE(fish.cmdBioTaxonContinue.usable());
    EXPECT_FALSE(fish.cmdContinue.usable());
    user().click(fish.cmdActivityDetailsSave);
    user().click(fish.cmdSureYes);
    EXPECT_TRUE(fish.cmdBioTaxonContinue.usable());
}

// A sample at a depth, then a sample whose depth page is passed by, by each route that begins
// a new activity: the second block has no depth line.
TEST_P(TransitionsRoad, TheNextActivityOrVisitStartsWithoutDepth)
{
    for (const bool sameVisit : {true, false}) {
        SCOPED_TRACE(sameVisit ? "new activity" : "new visit");
        SetUp();
        visitOf("depth", "RB-RIV-002", "2");
        waterSample("RIV2-S1", true, "0.02");

        moreData(true, sameVisit, false);
        if (!sameVisit) {
            user().type(start().txtVisitNumber, "3");
            user().click(start().cmdVisitCheck);
            user().click(start().optChangeDateNo);
            user().click(start().cmdSave);
        }
        ASSERT_TRUE(program().frmActivity().visible());
        waterSample("RIV2-S2", false, "0.03");
        endFile();
        EXPECT_EQ(batch("depth"),
                  golden(sameVisit ? "roads/depth-new-activity.txt" : "roads/depth-new-visit.txt"));
    }
}

// The same in a KAV file: the second sample's record leaves the depth fields (21, 22) empty.
TEST_P(TransitionsRoad, TheNextKavActivityStartsWithoutDepth)
{
    newFile(logon().mnuNewKAV, "depth");
    pickOrganization();
    user().click(logon().cmdKavContinue);
    pick(start().MSHFlexProjects, "RIVMON");
    pick(start().MSHFlexStation, "RB-RIV-002");
    user().click(start().cmdKavNext);
    user().click(start().cmdSave);
    waterSample("RIV2-S1", true, "0.02");

    user().click(entry().cmdEnterMoreDataYes);
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameActivityNo);
    user().click(entry().cmdNext);
    ASSERT_TRUE(program().frmActivity().visible());
    waterSample("RIV2-S2", false, "0.03");

    std::vector<std::vector<std::string>> records;
    const std::string kav = tp->file("c:\\reedlark\\kav\\depth.txt");
    for (std::size_t at = 0, end; (end = kav.find("\r\n", at)) != std::string::npos; at = end + 2) {
        records.emplace_back();
        const std::string r = kav.substr(at, end - at);
        for (std::size_t f = 0, next;; f = next + 1) {
            next = r.find('~', f);
            records.back().push_back(r.substr(f, next - f));
            if (next == std::string::npos)
                break;
        }
    }
    ASSERT_EQ(records.size(), 2u) << kav;
    EXPECT_EQ(records[0][5], "RIV2-S1");
    EXPECT_EQ(records[0][20] + "," + records[0][21], "0.5,m");
    EXPECT_EQ(records[1][5], "RIV2-S2");
    EXPECT_EQ(records[1][20] + "," + records[1][21], ",");
}

// A field measurement's next group, reached by "Same Activity?" Yes, offers no default codes
// and no laboratory step, as its first group did not; a sample's next group offers both.
// (The group screen leaves the result screen's offer as this route decides it.)
TEST_P(TransitionsRoad, TheSameActivitysNextGroupDecidesItsChoicesFromTheActivity)
{
    for (const bool sample : {false, true}) {
        SCOPED_TRACE(sample ? "sample" : "field measurement");
        SetUp();
        visitOf("groups", "RB-RIV-002", "2");
        if (sample) {
            waterSample("RIV2-S1", false, "0.02");
        } else {
            activity("RIV2-F1", false, "Routine Msr/Obs");
            user().openMenu(program().frmSample().mnuExit);
            detailsAndResults("FIELDWAT", {"14.5"});
        }

        moreData(true, true, true);
        ASSERT_TRUE(program().frmCharacteristicGroup().visible());
        EXPECT_EQ(entry().frameDefault.visible(), sample);
        EXPECT_EQ(entry().cmdLabTest.visible(), sample);
    }
}

// "More Data Options" of the portable logger begins the next activity as the result screen's
// continuation does: its details are saved anew and its block is written before its lines.
TEST_P(TransitionsRoad, ThePortableLoggersContinuationBeginsTheNextActivity)
{
    for (const bool sameVisit : {true, false}) {
        SCOPED_TRACE(sameVisit ? "new activity" : "new visit");
        SetUp();
        visitOf("portable", "RB-RIV-002", "2");
        portableThenMore("RIV2-P1", sameVisit);
        EXPECT_FALSE(program().document().detailsWritten);
        if (!sameVisit) {
            ASSERT_TRUE(start().visible());
            ASSERT_TRUE(start().txtVisitNumber.seen());
            user().type(start().txtVisitNumber, "3");
            user().click(start().cmdVisitCheck);
            user().click(start().optChangeDateNo);
            user().click(start().cmdSave);
        }
        ASSERT_TRUE(program().frmActivity().visible());
        activity("RIV2-F2", false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        EXPECT_TRUE(result().frameSave.seen());
        detailsAndResults("FIELDWAT", {"15.0"});
        endFile();
        EXPECT_EQ(batch("portable"), golden(sameVisit ? "roads/portable-new-activity.txt"
                                                      : "roads/portable-new-visit.txt"));
    }
}

// The portable screen shows the activity's project as the person picked it: in a batch file
// picked from the trip's list (and not clicked again), in a KAV file the visit's.
TEST_P(TransitionsRoad, ThePortableScreenShowsThePickedProject)
{
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "KAV" : "batch");
        SetUp();
        if (kav)
            riverKavVisit("portable");
        else
            visitOf("portable", "RB-RIV-002", "2");
        auto& act = program().frmActivity();
        ASSERT_TRUE(act.visible());
        user().type(act.txtNewActivity, "RIV2-P1");
        user().click(act.optField);
        user().pick(act.lstActivityCategory, "Portable Data Logger");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        ASSERT_TRUE(prj.visible());
        if (!kav)
            user().pick(prj.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        user().click(prj.optNo);
        user().click(prj.cmdNext);
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        user().click(result().cmdContinue);
        toGroup("LOGGER1");
        ASSERT_TRUE(portable().visible());
        EXPECT_TRUE(portable().lblProjectCaption.seen());
        EXPECT_EQ(portable().lblProject.caption(), "RIVMON");
    }
}

// A file that ended after a frequency-class group and "Other Types Of Data?" No: the next
// file's taxon-abundance activity still reaches its group types once its details are saved.
TEST_P(TransitionsRoad, TheNextFilesActivityReachesItsGroupTypes)
{
    fishLists();
    fishSurvey("first");
    troutLengths();
    rl::frmResult& r = result();
    user().click(r.cmdNoMoreData);
    user().click(r.cmdMoreTaxonContinue);
    user().click(r.cmdNoMoreOtherData);
    user().click(r.cmdOtherData);
    ASSERT_TRUE(logon().visible());

    fishSurvey("second");
    EXPECT_TRUE(r.frmResults.seen());
    ASSERT_TRUE(r.cmdBioTaxonContinue.usable());
    user().click(r.cmdBioTaxonContinue);
    EXPECT_TRUE(r.frameBiological.seen());
}

// A new activity at the same visit of a station with location points, by the result screen's
// continuation and by the portable logger's: the visit screen offers the station's points,
// and the next block has no station or visit lines.
TEST_P(TransitionsRoad, ANewActivityAtAVisitWithLocationPointsTakesItsPoint)
{
    for (const bool fromPortable : {false, true}) {
        SCOPED_TRACE(fromPortable ? "portable logger" : "result screen");
        SetUp();
        visitOf("points", "RB-OUT-03", "5");
        if (fromPortable) {
            portableThenMore("OUT3-P1", true);
        } else {
            measurement("OUT3-F1", "14.5");
            moreData(true, true, false);
        }
        rl::frmStart& s = start();
        ASSERT_TRUE(s.visible());
        EXPECT_TRUE(s.frameLocation.seen());
        EXPECT_EQ(s.lblVisitNumber.caption(), "5");
        EXPECT_FALSE(s.cmdSave.usable()) << "a point first";
        user().pickRow(s.MSHFlexALP, 1);
        ASSERT_TRUE(s.cmdSave.usable());
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
        EXPECT_EQ(program().frmActivity().lblVisit.caption(), "5");
        measurement("OUT3-F2", "15.0");
        endFile();
        EXPECT_EQ(batch("points"), golden(fromPortable ? "roads/points-after-portable.txt"
                                                       : "roads/points-new-activity.txt"));
    }
}

// A visit with its arrival and departure, then a new activity at the same visit by the result
// screen's continuation and by the portable logger's: the visit's lines are written once, in
// the visit's block, never again before the next activity's.
TEST_P(TransitionsRoad, TheSameVisitsNextActivityWritesNoArrivalLines)
{
    for (const bool fromPortable : {false, true}) {
        SCOPED_TRACE(fromPortable ? "portable logger" : "result screen");
        SetUp();
        springVisit("arrival", "RB-RIV-002", "2");
        rl::frmStart& s = start();
        user().click(s.optChangeDateYes);
        user().pickDate(s.VisitStartCalendar, base::Date{2024, 4, 16});
        user().click(s.optStartTime);
        user().type(s.txtStartHour, "8");
        user().type(s.txtStartMinute, "30");
        user().pick(s.lstStartTimeZone, "EST Eastern Standard Time");
        user().click(s.optStopDate);
        user().pickDate(s.VisitStartCalendar, base::Date{2024, 4, 17});
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
        if (fromPortable) {
            portableThenMore("RIV2-P1", true);
        } else {
            measurement("RIV2-F1", "14.5");
            moreData(true, true, false);
        }
        ASSERT_TRUE(program().frmActivity().visible());
        measurement("RIV2-F2", "15.0");
        endFile();
        EXPECT_EQ(batch("arrival"), golden(fromPortable ? "roads/arrival-after-portable.txt"
                                                        : "roads/arrival-new-activity.txt"));
    }
}

// The location page of the visit's next activity and of the station's next visit shows no
// point before the person picks one, not the last one's type; "Clear" with nothing picked takes
// the new visit on without a point, and its activity is written without one.
TEST_P(TransitionsRoad, TheNextPointPagesShowNoPointUntilOneIsPicked)
{
    visitOf("points", "RB-OUT-03", "5");
    measurement("OUT3-F1", "14.5");
    moreData(true, true, false);
    rl::frmStart& s = start();
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_EQ(s.lblALP.caption(), "");
    EXPECT_EQ(s.lblAlpPoint.caption(), "");
    user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "SAMPLING"));
    EXPECT_EQ(s.lblALP.caption(), "SAMPLING");
    user().click(s.cmdSave);
    measurement("OUT3-F2", "15.0");

    moreData(true, false, false);
    ASSERT_TRUE(s.visible());
    user().type(s.txtVisitNumber, "6");
    user().click(s.cmdVisitCheck);
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_EQ(s.lblALP.caption(), "") << "nothing is picked for this visit";
    EXPECT_EQ(s.lblAlpPoint.caption(), "");
    EXPECT_FALSE(s.cmdAlpNext.usable());
    user().click(s.cmdALPSkip);
    ASSERT_TRUE(s.cmdAlpNext.usable()) << "\"Clear\" is the choice of no point";
    user().click(s.cmdAlpNext);
    user().click(s.optChangeDateNo);
    user().click(s.cmdSave);
    ASSERT_TRUE(program().frmActivity().visible());
    measurement("OUT3-F3", "15.5");
    endFile();
    const std::string file = batch("points");
    const std::size_t third = file.find("Activity ID,OUT3-F3,");
    ASSERT_NE(third, std::string::npos) << file;
    EXPECT_NE(file.find("Location,SAMPLING,1,"), std::string::npos) << file;
    EXPECT_EQ(file.find("Location,", third), std::string::npos) << file;
}

// The next activity's description page stands each list beside its caption, at every step of
// its description.
TEST_P(TransitionsRoad, TheNextActivitysListsStandBesideTheirCaptions)
{
    visitOf("captions", "RB-RIV-002", "2");
    measurement("RIV2-F1", "14.5");
    moreData(true, true, false);
    rl::frmActivity& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    auto expectCaptions = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(act.lstMedium.seen(), act.lblMediumLabel.seen());
        EXPECT_EQ(act.lstActivityCategory.seen(), act.lblActivityCategoryLabel.seen());
    };
    expectCaptions("the page opened");
    user().type(act.txtNewActivity, "RIV2-F2");
    expectCaptions("the ID typed");
    user().click(act.optField);
    expectCaptions("the type picked");
    user().pick(act.lstActivityCategory, "Routine Msr/Obs");
    expectCaptions("the category picked");
    user().pick(act.lstMedium, "Water");
    expectCaptions("the medium picked");
}

// A KAV activity's project, the visit's, stands beside its caption on the projects screen.
TEST_P(TransitionsRoad, AKavActivitysProjectStandsBesideItsCaption)
{
    riverKavVisit("caption");
    activityToProjects("RIV2-F1", false, "Routine Msr/Obs");
    rl::frmProject& prj = program().frmProject();
    ASSERT_TRUE(prj.lblSelectedProjectId.seen());
    EXPECT_EQ(base::trim(prj.lblSelectedProjectId.caption()), "RIVMON");
    EXPECT_TRUE(prj.Label3.seen());
    EXPECT_EQ(prj.Label3.caption(), "Activity Project");
}

INSTANTIATE_TEST_SUITE_P(Engines, TransitionsRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
