#include "RoadFixture.h"

namespace test {
namespace {

// Files ended each way a person ends them, and the next file begun in the same run.
class ResetRoad : public ConnectedRoad {};

// The second file of the run is what the first is: it begins with the organization and trip
// lines again, has its station and visit lines again, and holds nothing else of the first.
TEST_P(ResetRoad, TwoBatchFilesInOneRunAreEachWhole)
{
    springMeasurements("first");
    EXPECT_TRUE(logon().visible());
    for (auto [screen, field] : {std::pair{"frmStart", "lblTripSelect"},
                                 {"frmActivity", "lblNewActivity"},
                                 {"frmResult", "lblActivityID"},
                                 {"frmDataEntry", "lblActivityID"},
                                 {"frmCharacteristicGroup", "lblCharacteristicGroup"},
                                 {"frmLogon", "lblOrganizationSelect"}})
        EXPECT_EQ(program().find(screen, field)->caption(), "") << screen << "." << field;

    springMeasurements("second");
    EXPECT_EQ(batch("first"), golden("records/road-spring.txt"));
    EXPECT_EQ(batch("second"), golden("records/road-spring.txt"));
    EXPECT_EQ(batch("second").rfind("Organization ID,", 0), 0u);
}

// Files > New again on the organization page: the file just made stays as it is, without
// "END", and the page begins the new format's file.
TEST_P(ResetRoad, ANewFileChosenOnTheOrganizationPageLeavesTheFirstAsItIs)
{
    newFile(logon().mnuNewBatch, "first");
    pickOrganization();
    ASSERT_TRUE(logon().frameTrip.seen());
    user().openMenu(logon().mnuNewKAV);
    EXPECT_EQ(batch("first"), "");
    EXPECT_FALSE(logon().frameTrip.seen());
    EXPECT_FALSE(logon().FrameOrganization.seen());
    EXPECT_EQ(logon().lblOrganizationSelect.caption(), "");
    EXPECT_EQ(logon().lblChoice.caption(), "KAV");

    newFile(logon().mnuNewKAV, "lakes");
    pickOrganization();
    user().click(logon().cmdKavContinue);
    EXPECT_TRUE(start().visible());
    EXPECT_EQ(tp->file("c:\\reedlark\\kav\\lakes.txt"), "");
}

// "No" to other types of data ends the fish survey's file with "END", and the next file of the
// run begins on the start-up screen as the first did.
TEST_P(ResetRoad, NoOtherDataEndsTheFileAndTheNextBeginsAfresh)
{
    fishLists();
    fishSurvey("fish");
    troutLengths();
    rl::frmResult& r = program().frmResult();
    user().click(r.cmdNoMoreData);
    user().click(r.cmdMoreTaxonContinue);
    user().click(r.cmdNoMoreOtherData);
    const std::string written = batch("fish");
    user().click(r.cmdOtherData);

    EXPECT_EQ(batch("fish"), written + "END\r\n");
    EXPECT_FALSE(r.visible());
    EXPECT_TRUE(logon().visible());
    EXPECT_FALSE(logon().frameTrip.seen());
    EXPECT_EQ(program().frmBiological().txtVoltage.text(), "");
    EXPECT_EQ(program().frmActivity().chkTaxonAbundance.value(), 0);

    springMeasurements("second");
    EXPECT_EQ(batch("second"), golden("records/road-spring.txt"));
}

// A file added to and ended, then a new file in the same run: the new file's lines go to the
// new file, and the file added to keeps its one "END".
TEST_P(ResetRoad, AFileAddedToAndEndedLeavesTheNextFileItsOwn)
{
    writeBytes(tp->path("c:\\reedlark\\batchfile") / "added.txt",
               "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nEND\r\n");
    user().openMenu(logon().mnuBatch);
    user().pick(logon().fileListExisting, "added.txt");
    user().click(logon().cmdAdd);
    riverMeasurement();
    rl::frmDataEntry& entry = program().frmDataEntry();
    user().click(entry.cmdEnterMoreDataNo);
    user().click(entry.cmdSureYes);
    const std::string added = batch("added");
    ASSERT_TRUE(added.ends_with("\r\nEND\r\n")) << added;
    EXPECT_NE(added.find("Activity ID,RIV2-F1,*ADD\r\n"), std::string::npos) << added;

    springMeasurements("second");
    EXPECT_EQ(batch("second"), golden("records/road-spring.txt"));
    EXPECT_EQ(batch("added"), added);
}

// "Add To File" after another file of the run: the visit screen shows no station, neither its
// ID nor the last file's station name, until one is picked.
TEST_P(ResetRoad, AddToFileShowsNoStationOfTheFileBefore)
{
    springMeasurements("first");
    writeBytes(tp->path("c:\\reedlark\\batchfile") / "added.txt",
               "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nEND\r\n");
    user().openMenu(logon().mnuBatch);
    user().pick(logon().fileListExisting, "added.txt");
    user().click(logon().cmdAdd);
    rl::frmStart& s = start();
    ASSERT_TRUE(s.visible());
    EXPECT_TRUE(s.lblStation.seen()) << "\"Station ID:\"";
    EXPECT_EQ(s.lblStationIDSelect.caption(), "");
    EXPECT_EQ(s.lblStationIdSelectName.caption(), "");

    user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
    user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-001"));
    EXPECT_EQ(s.lblStationIDSelect.caption(), "RB-RIV-001");
    EXPECT_NE(s.lblStationIdSelectName.caption(), "");
}

// "Add To File" on a batch file after a KAV file of the run, however that file ended: the station
// page shows none of the KAV file's project and offers no way on until the file's trip's
// project and station are picked; the lines then go on for them.
TEST_P(ResetRoad, AddToFileAfterAKavFileWaitsForItsOwnStation)
{
    const std::string before =
        "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nEND\r\n";
    for (const bool noOtherData : {true, false}) {
        SCOPED_TRACE(noOtherData ? "no other data" : "no more results");
        if (noOtherData) {
            fishLists();
            riverKavVisit("fish");
            fishSample("RIV2-FISH");
            saveDetails();
            troutLengths();
            rl::frmResult& r = program().frmResult();
            user().click(r.cmdNoMoreData);
            user().click(r.cmdMoreTaxonContinue);
            user().click(r.cmdNoMoreOtherData);
            user().click(r.cmdOtherData);
        } else {
            riverKavVisit("lakes");
            activity("RIV2-F1", false, "Routine Msr/Obs");
            user().openMenu(program().frmSample().mnuExit);
            saveDetails();
            results({"14.5"});
            user().click(program().frmDataEntry().cmdEnterMoreDataNo);
            user().click(program().frmDataEntry().cmdSureYes);
        }
        ASSERT_TRUE(logon().visible());

        writeBytes(tp->path("c:\\reedlark\\batchfile") / "added.txt", before);
        user().openMenu(logon().mnuBatch);
        user().pick(logon().fileListExisting, "added.txt");
        user().click(logon().cmdAdd);
        rl::frmStart& s = start();
        ASSERT_TRUE(s.visible());
        EXPECT_EQ(s.lblProjectID.caption(), "");
        EXPECT_EQ(s.lblProjectName.caption(), "");
        for (const ui::CommandButton* b : {&s.cmdKavNext, &s.cmdVisitCheck, &s.cmdSave})
            EXPECT_FALSE(b->usable()) << b->name();
        EXPECT_FALSE(s.frameLocation.seen());

        riverMeasurement();
        user().click(program().frmDataEntry().cmdEnterMoreDataNo);
        user().click(program().frmDataEntry().cmdSureYes);
        EXPECT_EQ(batch("added"), before.substr(0, before.size() - 5) + "# END\r\n" +
                                      golden("roads/added-after-kav.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ResetRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
