// The front end (offscreen Qt): start to the first window and the peak memory by then, beside a
// bare Qt program showing an empty window; and the subject-taxon list of 51,200 taxa in its
// widget, first shown and refilled, beside a plain uniform-size list view given the same texts.
//
//   bench_gui [taxa]      prints "ROW" lines, tab separated: figure, value, baseline, ratio,
//                         target, rounds, cache, verdict
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Timing.h"
#include "activity/frmActivity.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;
extern char** environ;

namespace {

using bench::median;
using bench::msSince;

long long monotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// A drive c: of this process's own, with its working root.
fs::path madeDrive()
{
    const fs::path drive =
        fs::temp_directory_path() / ("reedlark-gui-" + std::to_string(::getpid()));
    fs::create_directories(drive / "reedlark");
    return drive;
}

// The program on a drive c: of its own, drawn by the front end.
struct Drawn {
    fs::path drive = madeDrive();
    platform::Clock clock;
    platform::Platform platform{drive, clock, nullptr};
    rl::Program program{platform};
    gui::Renderer renderer{program};
    ~Drawn()
    {
        std::error_code ec;
        fs::remove_all(drive, ec);
    }
};

// Waits until the window is on the (offscreen) screen.
bool waitExposed(QWidget* w)
{
    for (int i = 0; i < 5000; ++i) {
        QApplication::processEvents();
        if (w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
            return true;
        ::usleep(100);
    }
    return false;
}

// In a child process: the program as it starts, up to its first window on the screen.
int childProgram()
{
    int argc = 1;
    char name[] = "reedlark";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Drawn d;
    d.program.start();
    d.renderer.sync();
    const bool ok = waitExposed(d.renderer.window(d.program.frmLogon()));
    std::printf("%lld %ld\n", monotonicNs(), bench::peakKb());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// In a child process: a bare Qt program and an empty window.
int childBare()
{
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget w;
    w.resize(640, 480);
    w.show();
    const bool ok = waitExposed(&w);
    std::printf("%lld %ld\n", monotonicNs(), bench::peakKb());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

struct Started {
    double ms = -1;  // from the spawn to the window it reports
    double peakMb = -1;
};

// Runs this program with `mode`: its start time and peak memory.
Started start(const char* self, const char* mode)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    const long long began = monotonicNs();
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return {};
    }
    std::string text;
    char buf[64];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return {};
    long long ns = 0;
    long peak = 0;
    if (std::sscanf(text.c_str(), "%lld %ld", &ns, &peak) != 2)
        return {};
    return {static_cast<double>(ns - began) / 1e6, static_cast<double>(peak) / 1024.0};
}

void row(const std::string& figure, const std::vector<double>& values,
         const std::vector<double>& baselines, const char* baselineWhat, double target,
         const char* unit = "ms")
{
    const double value = median(values), baseline = median(baselines);
    const std::string u = std::string(" ") + unit;
    bench::row(figure, bench::shown("%.1f", value) + u,
               bench::shown("%.1f", baseline) + u + " (" + baselineWhat + ")",
               baseline > 0 ? value / baseline : -1, bench::shown("< %.0f", target) + u,
               {static_cast<int>(values.size()), "warm"}, value >= 0 && value < target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "child-program")
        return childProgram();
    if (argc > 1 && std::string(argv[1]) == "child-bare")
        return childBare();
    const int taxa = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51200;
    const std::string self = fs::canonical("/proc/self/exe").string();

    // Start: each measured a few times, alternately, the median kept.
    std::vector<double> program, bare, programMb, bareMb;
    for (int i = 0; i < 5; ++i) {
        const Started b = start(self.c_str(), "child-bare");
        const Started p = start(self.c_str(), "child-program");
        bare.push_back(b.ms);
        program.push_back(p.ms);
        bareMb.push_back(b.peakMb);
        programMb.push_back(p.peakMb);
    }
    bench::rawRounds("start ms", program);
    bench::rawRounds("bare window ms", bare);
    row("2 start to first window", program, bare, "bare Qt window", 500);
    row("2 peak memory at the first window", programMb, bareMb, "bare Qt window", 150, "MB");

    // The taxon list as the person first meets it: filled before its screen first shows (the
    // screen's first show with no taxa set beside it, the difference kept), and later refilled,
    // two orders of the same taxa in turn so that every fill is a change. Beside each, a plain
    // uniform-size list view given the same texts.
    QApplication app(argc, argv);
    std::vector<std::string> a, b;
    for (int i = 0; i < taxa; ++i) {
        a.push_back("Genus" + std::to_string(i / 8 + 1) + " species" + std::to_string(i % 8 + 1));
        b.push_back(a.back() + " var.");
    }
    // Milliseconds to the activity screen on the screen, its taxon list holding `items`.
    auto firstShow = [&](const std::vector<std::string>& items) {
        Drawn d;
        d.program.start();
        auto& activity = d.program.frmActivity();
        activity.cmbSubjectTaxon.setItems(items);
        const auto began = std::chrono::steady_clock::now();
        activity.show();
        d.renderer.sync();
        const bool shown = waitExposed(d.renderer.window(activity));
        const double ms = msSince(began);
        auto* combo = qobject_cast<QComboBox*>(
            d.renderer.window(activity)->widgetFor(activity.cmbSubjectTaxon));
        return shown && combo && combo->count() == static_cast<int>(items.size()) ? ms : -1;
    };
    auto plainFirstShow = [&](const std::vector<std::string>& items) {
        const auto began = std::chrono::steady_clock::now();
        QListView view;
        view.setUniformItemSizes(true);
        QStringList texts;
        texts.reserve(static_cast<int>(items.size()));
        for (const auto& s : items)
            texts.push_back(QString::fromStdString(s));
        view.setModel(new QStringListModel(texts, &view));
        view.show();
        waitExposed(&view);
        return msSince(began);
    };
    std::vector<double> withTaxa, without, plainFirst;
    for (int i = 0; i < 5; ++i) {
        without.push_back(firstShow({}));
        withTaxa.push_back(firstShow(a));
        plainFirst.push_back(plainFirstShow(a));
    }
    auto failed = [](const std::vector<double>& v) {
        return std::any_of(v.begin(), v.end(), [](double t) { return t < 0; });
    };
    if (failed(withTaxa) || failed(without)) {
        std::fprintf(stderr, "the activity screen did not show its %d taxa\n", taxa);
        return 1;
    }
    std::printf("first show of the activity screen: %.1f ms with %d taxa, %.1f ms without\n",
                median(withTaxa), taxa, median(without));
    std::vector<double> taxaCost;
    for (std::size_t i = 0; i < withTaxa.size(); ++i)
        taxaCost.push_back(std::max(0.0, withTaxa[i] - median(without)));
    bench::rawRounds("first show with taxa ms", withTaxa);
    bench::rawRounds("first show without ms", without);
    row("2 " + std::to_string(taxa) + "-taxon list, first shown in its widget", taxaCost,
        plainFirst, "plain list view", 30);

    Drawn d;
    auto& prog = d.program;
    auto& renderer = d.renderer;
    prog.start();
    auto& activity = prog.frmActivity();
    activity.show();
    renderer.sync();
    auto* combo =
        qobject_cast<QComboBox*>(renderer.window(activity)->widgetFor(activity.cmbSubjectTaxon));
    std::vector<double> widget, plain;
    QListView view;
    view.setUniformItemSizes(true);
    auto* model = new QStringListModel(&view);
    view.setModel(model);
    for (int i = 0; i < 6; ++i) {
        const auto& items = i % 2 ? b : a;
        auto began = std::chrono::steady_clock::now();
        activity.cmbSubjectTaxon.setItems(items);
        renderer.sync();
        widget.push_back(msSince(began));
        if (!combo || combo->count() != taxa) {
            std::fprintf(stderr, "the taxon list's widget holds %d items, not %d\n",
                         combo ? combo->count() : -1, taxa);
            return 1;
        }
        began = std::chrono::steady_clock::now();
        QStringList texts;
        texts.reserve(taxa);
        for (const auto& s : items)
            texts.push_back(QString::fromStdString(s));
        model->setStringList(texts);
        plain.push_back(msSince(began));
    }
    bench::rawRounds("refill ms", widget);
    row("2 " + std::to_string(taxa) + "-taxon list refilled in its widget", widget, plain,
        "plain list view", 30);
    return 0;
}
