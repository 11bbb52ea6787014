/*
 * Drives the program's startup through its logon screen, once for each database engine named by
 * the instantiation at the end. It checks that a logon is proved, that new batch and KAV files
 * lead to the database's organizations and projects, and that the password is kept and then
 * cleared. Each test starts the program directly or through startConnected, then asserts on screen
 * controls and on files under the test path.
 */
#include "RoadFixture.h"

namespace test {
namespace {

using Startup = Road;

TEST_P(Startup, LogonIsProvedAgainstTheDatabase)
{
    program().start();
    user().click(logon().chkHalvenConnect);
    user().click(logon().cmdHalvenContinue);
    if (database->engine() == "postgres") {
        // The demo file takes any logon; the server refuses a wrong password.
        logOn(database->user(), database->password() + "x");
        EXPECT_TRUE(logon().frameTryAgain.seen());
        EXPECT_FALSE(logon().mnuFiles.enabled());
        EXPECT_FALSE(logon().mnuSetup.enabled());
        user().click(logon().cmdTryAgainOK);
        // After OK, both logon boxes are emptied and focus goes back to the ID box, ready for the
        // correct logon below.
        EXPECT_EQ(logon().txtOracleID.text(), "");
        EXPECT_EQ(logon().txtOraclePassWord.text(), "");
        EXPECT_TRUE(logon().txtOracleID.hasFocus());
    }
    logOn(database->user(), database->password());
    EXPECT_FALSE(logon().frameTryAgain.seen());
    EXPECT_TRUE(logon().mnuFiles.enabled());
    EXPECT_TRUE(logon().mnuEdit.enabled());
    EXPECT_TRUE(logon().mnuSetup.enabled());
}

TEST_P(Startup, NewBatchFileLeadsToTheOrganizationsOfTheDatabase)
{
    startConnected();
    newFile(logon().mnuNewBatch, "Spring");
    // The batch file exists and is still empty before any organization is picked.
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\Spring.txt"), "");
    EXPECT_TRUE(std::filesystem::exists(tp->path("c:\\reedlark\\batchfile\\Spring.txt")));
    auto& grid = logon().MSHFlexOrganization;
    ASSERT_TRUE(grid.seen());
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), "FENWATCH");
    EXPECT_EQ(grid.textMatrix(1, 0), "REEDBAY ");  // CHAR padding as the database sends it
    EXPECT_EQ(grid.textMatrix(1, 1), "Reed Bay Water Authority");
    // rowOf gives -1 for an ID that no grid row holds.
    EXPECT_EQ(rowOf(grid, "ZZZZZZZZ"), -1);

    user().pickRow(grid, rowOf(grid, "REEDBAY"));
    // The selection label keeps the database's CHAR padding of the picked row.
    EXPECT_EQ(logon().lblOrganizationSelect.caption(), "REEDBAY ");
    EXPECT_TRUE(logon().frameTrip.seen());
}

TEST_P(Startup, KavFileGoesStraightToTheOrganizationsProjects)
{
    startConnected();
    newFile(logon().mnuNewKAV, "lakes");
    EXPECT_TRUE(std::filesystem::exists(tp->path("c:\\reedlark\\kav\\lakes.txt")));
    auto& grid = logon().MSHFlexOrganization;
    user().pickRow(grid, rowOf(grid, "REEDBAY"));
    user().click(logon().cmdKavContinue);
    ASSERT_TRUE(start().visible());
    auto& projects = start().MSHFlexProjects;
    std::vector<std::string> ids;
    for (int r = 0; r < projects.rows(); ++r)
        ids.push_back(base::trim(projects.textMatrix(r, 0)));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"BIOASSES", "ESTUARY", "GWATER", "LAKES", "RIVMON"}));
}

// The queries of a logon's work connect with the program's one copy of the password, and the
// program's end overwrites it and the box it was typed in; the database took it meanwhile.
TEST_P(Startup, ThePasswordServesEveryQueryAndGoesWithTheEnd)
{
    startConnected();
    newFile(logon().mnuNewBatch, "Spring");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    ASSERT_TRUE(start().visible()) << "the queries ran";
    // This is checked while the work is still running, before the end clears it.
    EXPECT_EQ(program().work().credentials.password, database->password());

    program().end();
    EXPECT_TRUE(program().work().credentials.password.empty());
    EXPECT_EQ(logon().txtOraclePassWord.text(), "");
}

// The parameter names each instance, so a test reads as
// Engines/Startup.LogonIsProvedAgainstTheDatabase/postgres.
INSTANTIATE_TEST_SUITE_P(Engines, Startup, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
