#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// The demo organization's logger groups, as the group screen lists them.
const Items kLoggerGroups = {"LOGGER1\t\tSonde: temp, DO, pH, cond",
                             "LOGGER2\t\tTemperature logger"};

// A logger file of the demo organization's sonde, from Files > New to the converted file, with
// the instrument's file in c:\data.
class LoggerRoad : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (IsSkipped())
            return;
        // The instrument file where the folder list opens.
        std::filesystem::create_directories(tp->path("c:\\reedlark\\convert"));
        writeBytes(tp->path("c:\\reedlark\\convert\\sonde.txt"), golden("loggers/road-source.txt"));
        startConnected();
    }

    rl::frmDataLoggerResults& results() { return program().frmDataLoggerResults(); }
    rl::frmCharacteristicGroup& groups() { return program().frmCharacteristicGroup(); }
    std::string loggerFile(const std::string& name)
    {
        return tp->file("c:\\reedlark\\loggerfile\\" + name + ".txt");
    }

    // Files > New > Auto Data Logger Results, the name, the organization.
    void newLoggerFile(const std::string& name)
    {
        user().openMenu(logon().mnuDataLoggerNew);
        user().type(logon().txtNewFile, name);
        user().click(logon().cmdAccept);
        pickOrganization();
        ASSERT_TRUE(start().frameDataLogger.seen());
    }

    // The sonde's installation and the operating period of that row.
    void sondePeriod(int row)
    {
        auto& s = start();
        user().click(s.cmdLoggerNext);
        user().pickRow(s.MSHFlexInstallationID, rowOf(s.MSHFlexInstallationID, "SONDE-01", 1));
        user().pickRow(s.MSHFlexOperatingPeriod, row);
    }

    // Leaves the results screen by "<= Go Back" or its "Exit" menu.
    void leaveResults(bool goBack)
    {
        if (goBack)
            user().click(results().cmdGoBack);
        else
            user().openMenu(results().mnuExit);
        ASSERT_TRUE(start().visible());
    }

    // A new logger file "sonde" of the sonde's second period and LOGGER1, on to the results
    // screen and back to the selection by the way asked.
    void toResultsAndBack(bool goBack)
    {
        newLoggerFile("sonde");
        sondePeriod(1);
        user().click(start().cmdDataLoggerContinue);
        loggerGroup("LOGGER1");
        leaveResults(goBack);
    }

    void loggerGroup(const std::string& id)
    {
        ui::ListBox& list = groups().lstGroups;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).substr(0, list.list(i).find('\t')) == id)
                user().pick(list, i);
        user().click(groups().cmdLoggerNext);
        ASSERT_TRUE(results().visible());
    }
};

TEST_P(LoggerRoad, AnInstrumentFileBecomesTheLoggerFileStepByStep)
{
    newLoggerFile("sonde");
    EXPECT_EQ(loggerFile("sonde"), "");

    sondePeriod(1);
    auto& s = start();
    EXPECT_EQ(s.MSHFlexOperatingPeriod.rows(), 3);
    EXPECT_EQ(s.lblSelectedOperatingPeriodLog.caption(), "SONDE01_2024B.TXT");

    user().click(s.cmdDataLoggerContinue);
    EXPECT_EQ(loggerFile("sonde"), golden("loggers/after-selection.txt"));
    ASSERT_TRUE(groups().visible());
    // Another organization's group of the same ID is not offered.
    EXPECT_EQ(groups().lstGroups.items(), kLoggerGroups);
    EXPECT_EQ(groups().lblOperatingPeriodLogID.caption(), "SONDE01_2024B.TXT");

    loggerGroup("LOGGER1");
    EXPECT_EQ(loggerFile("sonde"), golden("loggers/after-group.txt"));

    auto& r = results();
    // The chosen period's start and stop, shown for checking the instrument file against.
    EXPECT_EQ(r.lblStartDateTime.caption(), "04-12-2024      17:05:00");
    EXPECT_EQ(r.lblStopDateTime.caption(), "05-30-2024       11:20:00");
    EXPECT_EQ(r.lblInstallationIDConvert.caption(), "SONDE-01");
    user().pick(r.fileLogger, "sonde.txt");
    user().click(r.cmdView);
    EXPECT_EQ(r.lstLoggerFile.list(3), "41224\t171500\t11.8\t9.6\t7.4\t312");
    user().click(r.cmdConvert);
    EXPECT_EQ(loggerFile("sonde"), golden("loggers/converted.txt"));

    user().click(r.cmdEnterMoreDataYes);
    EXPECT_TRUE(logon().visible());
    EXPECT_FALSE(r.visible());
}

TEST_P(LoggerRoad, TheNextRunSavesTypedReadingsUnderItsOwnHeader)
{
    newLoggerFile("sonde");
    sondePeriod(1);
    user().click(start().cmdDataLoggerContinue);
    loggerGroup("LOGGER1");
    auto& r = results();
    user().pick(r.fileLogger, "sonde.txt");
    user().click(r.cmdView);
    user().click(r.cmdConvert);
    user().click(r.cmdEnterMoreDataNo);

    newLoggerFile("manual");
    EXPECT_TRUE(start().cmdDataLoggerContinue.seen());
    EXPECT_FALSE(start().cmdDataLoggerContinue.enabled());
    sondePeriod(0);
    user().click(start().cmdDataLoggerContinue);
    loggerGroup("LOGGER2");
    ASSERT_TRUE(r.frameLogDateTime.seen());
    user().click(r.cmdContinue);
    // The connected logger road lists no characteristics to type readings for.
    ASSERT_TRUE(r.MSFlexresult.seen());
    EXPECT_EQ(r.MSFlexresult.rows(), 0);
    user().click(r.cmdSave);
    EXPECT_EQ(loggerFile("manual"),
              "Organization ID,REEDBAY,\r\nInstallation ID,SONDE-01,\r\nOp Log,SONDE01_2024A.TXT,"
              "\r\nChar Group ID,LOGGER2,\r\nRow Id,TEMP,\r\nRecord Date,,\r\nResult,000000,\r\n");
    EXPECT_EQ(loggerFile("sonde"), golden("loggers/converted.txt")) << "the first file is done";
}

// "Exit" of the results screen comes back to the selection with its way on; picked again and
// continued, the run makes the same file as a run without the detour.
TEST_P(LoggerRoad, ExitOfTheResultsComesBackToASelectionThatGoesOn)
{
    newLoggerFile("sonde");
    sondePeriod(1);
    user().click(start().cmdDataLoggerContinue);
    loggerGroup("LOGGER1");
    user().openMenu(results().mnuExit);

    auto& s = start();
    ASSERT_TRUE(s.visible());
    EXPECT_FALSE(results().visible());
    EXPECT_TRUE(s.frameDataLogger.seen());
    EXPECT_TRUE(s.cmdDataLoggerContinue.usable()) << "the period picked is still chosen";
    user().pickRow(s.MSHFlexOperatingPeriod, 1);
    ASSERT_TRUE(s.cmdDataLoggerContinue.usable());
    user().click(s.cmdDataLoggerContinue);
    loggerGroup("LOGGER1");
    auto& r = results();
    user().pick(r.fileLogger, "sonde.txt");
    user().click(r.cmdView);
    user().click(r.cmdConvert);
    EXPECT_EQ(loggerFile("sonde"), golden("loggers/converted.txt"));
}

// The two ways out of the results screen back to the selection.
struct WayBack {
    const char* name;
    bool goBack;  // "<= Go Back", else the "Exit" menu
};
const WayBack kWaysBack[] = {{"Exit", false}, {"Go Back", true}};

// Left by either way and continued with the same choice again, the unfinished file holds its
// header and group lines once, as a run without the detour leaves it.
TEST_P(LoggerRoad, TheSameChoiceAgainWritesTheHeaderOnce)
{
    for (const WayBack& way : kWaysBack) {
        SCOPED_TRACE(way.name);
        if (&way != kWaysBack)
            SetUp();  // a fresh program on a fresh root
        const std::string name = "sonde";
        toResultsAndBack(way.goBack);

        auto& s = start();
        ASSERT_TRUE(s.cmdDataLoggerContinue.usable());
        user().click(s.cmdDataLoggerContinue);
        EXPECT_EQ(loggerFile(name), golden("loggers/after-selection.txt"));
        EXPECT_EQ(groups().lstGroups.items(), kLoggerGroups) << "each logger group once";
        loggerGroup("LOGGER1");
        EXPECT_EQ(loggerFile(name), golden("loggers/after-group.txt"));

        // Another period picked on the way back replaces the first in the header.
        leaveResults(way.goBack);
        user().pickRow(s.MSHFlexOperatingPeriod, 0);
        user().click(s.cmdDataLoggerContinue);
        EXPECT_EQ(groups().lstGroups.items(), kLoggerGroups) << "each logger group once";
        loggerGroup("LOGGER2");
        EXPECT_EQ(loggerFile(name),
                  "Organization ID,REEDBAY,\r\nInstallation ID,SONDE-01,\r\n"
                  "Op Log,SONDE01_2024A.TXT,\r\nChar Group ID,LOGGER2,\r\n");
    }
}

// Back on the selection from the results screen, "Quit" asks its question where it is seen,
// and "Yes" ends the program.
TEST_P(LoggerRoad, QuitOnTheSelectionAfterTheResultsAsksWhereItIsSeen)
{
    for (const WayBack& way : kWaysBack) {
        SCOPED_TRACE(way.name);
        if (&way != kWaysBack)
            SetUp();  // a fresh program on a fresh root: the last one ended
        toResultsAndBack(way.goBack);

        auto& s = start();
        ASSERT_TRUE(s.frameDataLogger.seen());
        user().openMenu(s.mnuQuit);
        ASSERT_TRUE(s.frameQuit.seen());
        user().click(s.cmdNo);
        EXPECT_FALSE(s.frameQuit.seen());
        EXPECT_TRUE(s.frameDataLogger.seen()) << "No leaves the selection as it was";
        user().openMenu(s.mnuQuit);
        user().click(s.cmdYes);
        EXPECT_TRUE(program().ended());
        EXPECT_EQ(loggerFile("sonde"), golden("loggers/after-group.txt"));
    }
}

// A batch file added to after a logger conversion of the same run: the visit screen is titled
// for the visit and shows the file's trip, its name and start date, and the activity screen
// shows them with the station's name.
TEST_P(LoggerRoad, AddToFileAfterAConversionShowsTheFilesTrip)
{
    newLoggerFile("sonde");
    sondePeriod(1);
    user().click(start().cmdDataLoggerContinue);
    loggerGroup("LOGGER1");
    user().pick(results().fileLogger, "sonde.txt");
    user().click(results().cmdView);
    user().click(results().cmdConvert);
    user().click(results().cmdEnterMoreDataYes);
    ASSERT_TRUE(logon().visible());

    writeBytes(tp->path("c:\\reedlark\\batchfile") / "spring.txt",
               "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nEND\r\n");
    user().openMenu(logon().mnuBatch);
    user().pick(logon().fileListExisting, "spring.txt");
    user().click(logon().cmdAdd);
    auto& s = start();
    ASSERT_TRUE(s.visible());
    EXPECT_EQ(s.caption(), "Project And Station Selection");
    EXPECT_EQ(s.lblTripSelect.caption(), "RB-2024-SPRING");
    EXPECT_EQ(s.lblTripSelectName.caption(), "Spring river round");
    EXPECT_EQ(s.lblTripStartDate.caption(), "04-15-2024");

    riverVisit("RB-RIV-002", "5");
    auto& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblTripId.caption(), "RB-2024-SPRING");
    EXPECT_EQ(act.lblTripStartDate.caption(), "04-15-2024");
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-002");
    EXPECT_EQ(act.lblStationName.caption(), "Reed River below Abbey Weir");
    EXPECT_EQ(act.lblVisit.caption(), "5");

    // A portable activity's groups are shown with the activity, not the logger run.
    activity("RIV5-P1", false, "Portable Data Logger");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    user().click(program().frmResult().cmdContinue);
    rl::frmCharacteristicGroup& g = groups();
    ASSERT_TRUE(g.visible());
    EXPECT_TRUE(g.frameActivityDetails.seen());
    EXPECT_EQ(g.lblSelectedActivity.caption(), "RIV5-P1");
    EXPECT_EQ(g.lblStation.caption(), "RB-RIV-002");
    for (const ui::Label* run : {&g.lblInstallationID, &g.lblOperatingPeriodLogID})
        EXPECT_FALSE(run->seen() && !run->caption().empty()) << run->caption();
}

INSTANTIATE_TEST_SUITE_P(Engines, LoggerRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
