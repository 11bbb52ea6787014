// A database server that stops answering must not hold the program: each step gives up within
// its limit with a message, and the next step connects afresh.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RoadFixture.h"
#include "db/OdbcQueryRunner.h"

namespace test {
namespace {

// The PostgreSQL server of scripts/test and its sessions, stopped with SIGSTOP while this
// lives and let go again whatever happens.
class StoppedServer {
public:
    explicit StoppedServer(pid_t postmaster)
    {
        m_pids.push_back(postmaster);
        for (const auto& e : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(e.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
                continue;
            std::istringstream rest(line.substr(line.rfind(')') + 2));
            char state = 0;
            pid_t parent = 0;
            rest >> state >> parent;
            if (parent == postmaster)
                m_pids.push_back(static_cast<pid_t>(std::stoi(e.path().filename().string())));
        }
        for (pid_t p : m_pids)
            ::kill(p, SIGSTOP);
    }
    ~StoppedServer()
    {
        for (pid_t p : m_pids)
            ::kill(p, SIGCONT);
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

private:
    std::vector<pid_t> m_pids;
};

class StalledServer : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (IsSkipped())
            return;
        const char* pid = std::getenv("REEDLARK_PG_PID");
        if (!pid || !*pid)
            GTEST_SKIP() << "scripts/test gives the PostgreSQL server's process (REEDLARK_PG_PID)";
        m_postmaster = static_cast<pid_t>(std::atoi(pid));
        m_saved = database->odbcRunner().timeouts();
        database->odbcRunner().setTimeouts({.loginSeconds = 2, .querySeconds = 2});
    }
    void TearDown() override
    {
        if (database && m_postmaster)
            database->odbcRunner().setTimeouts(m_saved);
        Road::TearDown();
    }

    pid_t m_postmaster = 0;
    db::OdbcQueryRunner::Timeouts m_saved;
};

using Clock = std::chrono::steady_clock;

TEST_P(StalledServer, AStepGivesUpWithAMessageAndTheNextOneConnectsAgain)
{
    startConnected();
    ASSERT_TRUE(logon().mnuFiles.enabled());
    user().openMenu(logon().mnuNewBatch);
    user().type(logon().txtNewFile, "Spring");
    user().click(logon().cmdAccept);
    {
        StoppedServer stopped(m_postmaster);
        const auto began = Clock::now();
        user().click(logon().cmdFormatNext);
        // Login and query limits together, and room for a busy machine; never the stall's end.
        EXPECT_LT(Clock::now() - began, std::chrono::seconds(20));
        ASSERT_TRUE(logon().frameMessage.seen());
        const std::string message = logon().lblMessage.caption();
        EXPECT_NE(message.find("\"halven\" did not answer"), std::string::npos) << message;
        EXPECT_EQ(message.find(database->password()), std::string::npos);
    }
    // The screen kept what was entered; the next step reaches the server again.
    EXPECT_EQ(logon().txtNewFile.text(), "Spring.txt");
    user().click(logon().cmdMessageOK);
    user().click(logon().cmdFormatNext);
    EXPECT_TRUE(logon().MSHFlexOrganization.seen());
    EXPECT_EQ(logon().MSHFlexOrganization.rows(), 2);
}

TEST_P(StalledServer, ALogonGivesUpWithTheReasonBeneathTheErrorPage)
{
    program().start();
    user().click(logon().chkHalvenConnect);
    user().click(logon().cmdHalvenContinue);
    {
        StoppedServer stopped(m_postmaster);
        const auto began = Clock::now();
        logOn(database->user(), database->password());
        EXPECT_LT(Clock::now() - began, std::chrono::seconds(20));
    }
    EXPECT_TRUE(logon().frameTryAgain.seen());
    EXPECT_NE(logon().lblTryAgainReason.caption().find("did not answer"), std::string::npos)
        << logon().lblTryAgainReason.caption();
    user().click(logon().cmdTryAgainOK);
    logOn(database->user(), database->password());
    EXPECT_TRUE(logon().mnuFiles.enabled());
}

INSTANTIATE_TEST_SUITE_P(Engines, StalledServer, ::testing::Values("postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
