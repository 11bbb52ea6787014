#include <algorithm>

#include "RoadFixture.h"

namespace test {
namespace {

// A batch file filled through the windows, from logon to the saved activity details and the
// characteristic group line.
class RecordsRoad : public Road {
protected:
    std::string file() { return tp->file("c:\\reedlark\\batchfile\\spring.txt"); }
};

TEST_P(RecordsRoad, AWaterSampleIsWrittenWithItsDepthGearTransportAndCollector)
{
    startConnected();
    newFile(logon().mnuNewBatch, "spring");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    riverVisit("RB-RIV-002", "2");
    activity("RIV2-S1", true, "Routine Sample");

    auto& s = program().frmSample();
    surfaceDepth();
    vanDornGrab();
    user().click(s.cmdContinue);
    auto& o = program().frmSampleOptions();
    user().click(o.chkSampleTransportHALVEN);
    user().click(o.cmdSampleTransport);
    pick(o.MSHFlexSampleTransport, "ICE-4C");
    user().click(o.cmdSampleTransportHALVENContinue);
    user().type(o.txtSampleVolume, "500");
    user().pick(o.lstVolumeUnits, "ml");
    pick(o.MSHFlexPerson, "Brennan");
    user().click(o.cmdNext);
    saveDetails();

    EXPECT_EQ(file(), golden("records/road-sample.txt"));
}

// A continued file has its organization and trip at the top already.
TEST_P(RecordsRoad, AddToFileLeavesOutTheOrganizationAndTripLines)
{
    startConnected();
    const std::string before =
        "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nStation "
        "ID,RB-RIV-001     ,\r\nVisit Number,1,*ADD,\r\nActivity ID,RIV1-F1,*ADD\r\nEND\r\n";
    writeBytes(tp->path("c:\\reedlark\\batchfile") / "spring.txt", before);
    user().openMenu(logon().mnuBatch);
    user().pick(logon().fileListExisting, "spring.txt");
    user().click(logon().cmdAdd);
    riverVisit("RB-RIV-002", "2");
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();

    const std::string after = file();
    ASSERT_EQ(after.rfind(before.substr(0, before.size() - 5) + "# END\r\n", 0), 0u) << after;
    EXPECT_EQ(after.substr(before.size() + 2),
              "Station ID,RB-RIV-002,\r\nVisit Number,2,*ADD,\r\n"
              "Activity ID,RIV2-F1,*ADD\r\nActivity Type,Field Msr/Obs,\r\n"
              "Activity Category,Routine Msr/Obs,\r\nMedium,Water,\r\nStart Date,04-16-2024,\r\n"
              "Project ID,RIVMON,\r\nQC Indicator,N,\r\n");
}

// The whole road of a batch file: two field measurements at one visit, their results, the end.
TEST_P(RecordsRoad, TwoFieldMeasurementsAtOneVisitFromLogonToTheEnd)
{
    startConnected();
    springMeasurements("spring");
    EXPECT_EQ(file(), golden("records/road-spring.txt"));
}

// A KAV file gets one record per result, the activity in every record, nothing else.
TEST_P(RecordsRoad, AKavFileGetsOneRecordPerResult)
{
    startConnected();
    riverKavVisit("lakes");
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    EXPECT_EQ(tp->file("c:\\reedlark\\kav\\lakes.txt"), "") << "the records carry the details";
    results({"14.5", "9.8"});

    const std::string kav = tp->file("c:\\reedlark\\kav\\lakes.txt");
    std::vector<std::string> records;
    for (std::size_t at = 0, end; (end = kav.find("\r\n", at)) != std::string::npos; at = end + 2)
        records.push_back(kav.substr(at, end - at));
    ASSERT_EQ(records.size(), 2u) << kav;
    for (const std::string& r : records)
        EXPECT_EQ(std::count(r.begin(), r.end(), '~'), 53) << r;
    EXPECT_EQ(records[0].rfind("~RB-RIV-002~~~RIVMON~RIV2-F1~Water~Field Msr/Obs~", 0), 0u)
        << records[0];
    EXPECT_TRUE(records[1].ends_with("~FIELDWAT~DO~9.8")) << records[1];
}

// A batch file that another program removes in the middle of the work is never made anew
// holding only the next block, without its organization and trip lines: the step that would
// write to it says so, and nothing is made.
TEST_P(RecordsRoad, ABatchFileRemovedMeanwhileIsRefusedAndNotMadeAnew)
{
    for (const bool beforeGroup : {true, false}) {
        SCOPED_TRACE(beforeGroup ? "removed before the group line" : "removed before the Save");
        SetUp();
        startConnected();
        newFile(logon().mnuNewBatch, "spring");
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        riverMeasurementDetails();
        const auto remove = [&] {
            std::filesystem::remove(tp->path("c:\\reedlark\\batchfile\\spring.txt"));
        };

        if (beforeGroup)
            remove();
        toGroup("FIELDWAT");
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        rl::frmDataEntry& entry = program().frmDataEntry();
        std::string told;
        if (beforeGroup) {
            EXPECT_FALSE(entry.visible());
            ASSERT_TRUE(groups.frameMessage.seen());
            told = groups.lblMessage.caption();
        } else {
            ASSERT_TRUE(entry.visible());
            user().typeInto(entry.MSFlexresult, "14.5");
            remove();
            user().click(entry.cmdSave);
            user().click(entry.cmdTempSave);
            EXPECT_FALSE(entry.frameEnterMoreData.seen());
            ASSERT_TRUE(entry.frameMessage.seen());
            told = entry.lblMessage.caption();
        }
        EXPECT_NE(told.find("c:\\reedlark\\batchfile\\spring.txt: the file is no longer there"),
                  std::string::npos)
            << told;
        EXPECT_FALSE(std::filesystem::exists(tp->path("c:\\reedlark\\batchfile\\spring.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
