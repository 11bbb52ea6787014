// A database server that stops answering must not hold the program: each step gives up within
// its limit with a message, and the next step connects afresh.
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "RoadFixture.h"
#include "db/OdbcQueryRunner.h"

namespace test {
namespace {

// The PostgreSQL server of scripts/test and its sessions, stopped with SIGSTOP while this
// lives and let go again whatever happens; after a minute at most, so that a program that
// waits for the server fails this test instead of hanging it.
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
        m_watch = std::thread([this] {
            std::unique_lock lock(m_mutex);
            m_done.wait_for(lock, std::chrono::minutes(1), [this] { return m_over; });
            for (pid_t p : m_pids)
                ::kill(p, SIGCONT);
        });
    }
    ~StoppedServer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_watch.join();
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

private:
    std::vector<pid_t> m_pids;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_watch;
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
    }

    // Runs one step of a person's while the server is stopped, with short limits, and says
    // how long it took.
    std::chrono::steady_clock::duration whileStopped(const std::function<void()>& step)
    {
        auto& runner = database->odbcRunner();
        const auto saved = runner.timeouts();
        runner.setTimeouts({.loginSeconds = 2, .querySeconds = 2});
        const auto began = std::chrono::steady_clock::now();
        {
            StoppedServer stopped(m_postmaster);
            step();
        }
        const auto took = std::chrono::steady_clock::now() - began;
        runner.setTimeouts(saved);
        return took;
    }

    pid_t m_postmaster = 0;
};

// One test, so that no two of them stop the server at once.
TEST_P(StalledServer, AStepGivesUpWithAMessageAndTheNextOneConnectsAgain)
{
    // Limits together, and room for a busy machine; never the length of the stall.
    const auto limit = std::chrono::seconds(20);

    // A logon: the error page stays, with the reason beneath it.
    program().start();
    user().click(logon().chkHalvenConnect);
    user().click(logon().cmdHalvenContinue);
    EXPECT_LT(whileStopped([&] { logOn(database->user(), database->password()); }), limit);
    EXPECT_TRUE(logon().frameTryAgain.seen());
    EXPECT_NE(logon().lblTryAgainReason.caption().find("\"halven\" did not answer"),
              std::string::npos)
        << logon().lblTryAgainReason.caption();
    user().click(logon().cmdTryAgainOK);
    logOn(database->user(), database->password());
    ASSERT_TRUE(logon().mnuFiles.enabled());

    // A query on a kept connection.
    user().openMenu(logon().mnuNewBatch);
    user().type(logon().txtNewFile, "Spring");
    user().click(logon().cmdAccept);
    EXPECT_LT(whileStopped([&] { user().click(logon().cmdFormatNext); }), limit);
    ASSERT_TRUE(logon().frameMessage.seen());
    const std::string message = logon().lblMessage.caption();
    EXPECT_NE(message.find("\"halven\" did not answer"), std::string::npos) << message;
    EXPECT_EQ(message.find(database->password()), std::string::npos);

    // The screen kept what was entered; the next step reaches the server again.
    EXPECT_EQ(logon().txtNewFile.text(), "Spring.txt");
    user().click(logon().cmdMessageOK);
    user().click(logon().cmdFormatNext);
    EXPECT_TRUE(logon().MSHFlexOrganization.seen());
    EXPECT_EQ(logon().MSHFlexOrganization.rows(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, StalledServer, ::testing::Values("postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
