// The front end (offscreen Qt, on the screen the program is used on, as scripts/bench sets it):
// start to the first window, beside a bare Qt program whose window shows a menu and a line of
// text (and, to read it by, one showing an empty window), and the peak memory by then beside the
// empty window; each screen's first show, from the step that shows it to its window painted,
// beside a bare window holding the same controls; and the subject-taxon list of 51,200 taxa in
// its widget, first shown and refilled, beside a plain uniform-size list view given the same
// texts.
//
//   bench_gui [taxa]      prints "ROW" lines, tab separated: figure, value, baseline, ratio,
//                         target, rounds, cache, verdict; with fewer taxa than 51,200 (CI) each
//                         screen is shown in one round only
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTableWidget>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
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
#include "ui/ui.h"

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

// A child process's Qt program under `name`: what it shows first is timed by the parent.
class Child {
public:
    explicit Child(const char* name) : m_name(name), m_app(m_argc, m_argv) {}
    // Waits for `w` on the screen, then tells the parent when, and the peak memory by then.
    static int shown(QWidget* w)
    {
        const bool ok = waitExposed(w);
        std::printf("%lld %ld\n", monotonicNs(), bench::peakKb());
        std::fflush(stdout);
        return ok ? 0 : 1;
    }

private:
    int m_argc = 1;
    std::string m_name;
    char* m_argv[2] = {m_name.data(), nullptr};
    QApplication m_app;
};

// In a child process: the program as it starts, up to its first window on the screen.
int childProgram()
{
    Child child("reedlark");
    Drawn d;
    d.program.start();
    d.renderer.sync();
    return Child::shown(d.renderer.window(d.program.frmLogon()));
}

// In a child process: a bare Qt program and an empty window.
int childBare()
{
    Child child("bare");
    QWidget w;
    w.resize(640, 480);
    w.show();
    return Child::shown(&w);
}

// In a child process: a bare Qt program whose window has a menu and a line of text, the least
// any window that shows words takes (the fonts are set up at the first text).
int childBareText()
{
    Child child("bare");
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("Files"));
    w.setCentralWidget(new QLabel(QStringLiteral("Batch File Creation for HALVEN")));
    w.resize(640, 480);
    w.show();
    return Child::shown(&w);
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

// A row of the medians; it passes under `target` and, where `mostTimes` is given, at most that
// many times its baseline.
void row(const std::string& figure, const std::vector<double>& values,
         const std::vector<double>& baselines, const char* baselineWhat, double target,
         const char* unit = "ms", double mostTimes = 0)
{
    const double value = median(values), baseline = median(baselines);
    const double ratio = baseline > 0 ? value / baseline : -1;
    const std::string u = std::string(" ") + unit;
    std::string aim = bench::shown("< %.0f", target) + u;
    if (mostTimes > 0)
        aim += bench::shown(", <= %.1fx", mostTimes);
    bench::row(
        figure, bench::shown("%.1f", value) + u,
        bench::shown("%.1f", baseline) + u + " (" + baselineWhat + ")", ratio, aim,
        {static_cast<int>(values.size()), "warm"},
        value >= 0 && value < target && (mostTimes <= 0 || (ratio >= 0 && ratio <= mostTimes)));
}

// Milliseconds from `began` until a widget of `window` (nullptr: of any window) was painted on
// the (offscreen) screen after `act` ran; -1 when nothing was painted.
double untilPainted(std::chrono::steady_clock::time_point began,
                    const std::function<QWidget*()>& act)
{
    struct Painted : QObject {
        QWidget* window = nullptr;
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                if (auto* w = qobject_cast<QWidget*>(o); w && window && w->window() == window)
                    seen = true;
            return false;
        }
    } painted;
    qApp->installEventFilter(&painted);
    painted.window = act();
    for (int i = 0; i < 20000 && !painted.seen; ++i) {
        QApplication::processEvents();
        if (!painted.seen)
            ::usleep(100);
    }
    qApp->removeEventFilter(&painted);
    return painted.seen ? msSince(began) : -1;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A window of plain Qt widgets, one for each control of the screen (lists and grids holding
// what the screen's hold), in a plain grid: what drawing the screen takes at the least.
std::unique_ptr<QMainWindow> bareWindowLike(const ui::Form& form)
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(text(form.caption()));
    auto* surface = new QWidget;
    auto* grid = new QGridLayout(surface);
    int placed = 0;
    for (const ui::Control* c : form.controls()) {
        QWidget* w = nullptr;
        switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::Image:
                w = new QLabel(text(c->caption()));
                break;
            case ui::Kind::TextBox:
                if (static_cast<const ui::TextBox*>(c)->multiLine())
                    w = new QPlainTextEdit;
                else
                    w = new QLineEdit;
                break;
            case ui::Kind::CheckBox:
                w = new QCheckBox(text(c->caption()));
                break;
            case ui::Kind::OptionButton:
                w = new QRadioButton(text(c->caption()));
                break;
            case ui::Kind::CommandButton:
                w = new QPushButton(text(c->caption()));
                break;
            case ui::Kind::Frame:
                w = new QGroupBox(text(c->caption()));
                break;
            case ui::Kind::ListBox:
            case ui::Kind::DataList:
            case ui::Kind::FileList:
            case ui::Kind::DirList: {
                const auto& list = static_cast<const ui::ListBox&>(*c);
                QStringList items;
                for (int i = 0; i < list.listCount(); ++i)
                    items.push_back(text(list.list(i)));
                auto* view = new QListView;
                view->setModel(new QStringListModel(items, view));
                w = view;
                break;
            }
            case ui::Kind::ComboBox:
            case ui::Kind::DataCombo:
            case ui::Kind::DriveList: {
                const auto& box = static_cast<const ui::ComboBox&>(*c);
                auto* combo = new QComboBox;
                for (int i = 0; i < box.listCount(); ++i)
                    combo->addItem(text(box.list(i)));
                w = combo;
                break;
            }
            case ui::Kind::FlexGrid:
            case ui::Kind::BoundGrid: {
                const auto& g = static_cast<const ui::FlexGrid&>(*c);
                auto* table = new QTableWidget(g.rows(), g.cols());
                for (int r = 0; r < g.rows(); ++r)
                    for (int col = 0; col < g.cols(); ++col)
                        table->setItem(r, col, new QTableWidgetItem(text(g.textMatrix(r, col))));
                w = table;
                break;
            }
            case ui::Kind::Calendar:
                w = new QCalendarWidget;
                break;
            case ui::Kind::Menu:
                window->menuBar()->addAction(text(c->caption()));
                break;
            case ui::Kind::DataControl:
                break;
        }
        if (w) {
            grid->addWidget(w, placed % 16, placed / 16);
            ++placed;
        }
    }
    window->setCentralWidget(surface);
    return window;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "child-program")
        return childProgram();
    if (argc > 1 && std::string(argv[1]) == "child-bare")
        return childBare();
    if (argc > 1 && std::string(argv[1]) == "child-bare-text")
        return childBareText();
    const int taxa = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51200;
    const std::string self = fs::canonical("/proc/self/exe").string();

    // Start: each measured a few times, alternately, the median kept.
    std::vector<double> program, bare, bareText, programMb, bareMb;
    for (int i = 0; i < 5; ++i) {
        const Started b = start(self.c_str(), "child-bare");
        const Started t = start(self.c_str(), "child-bare-text");
        const Started p = start(self.c_str(), "child-program");
        bare.push_back(b.ms);
        bareText.push_back(t.ms);
        program.push_back(p.ms);
        bareMb.push_back(b.peakMb);
        programMb.push_back(p.peakMb);
    }
    bench::rawRounds("start ms", program);
    bench::rawRounds("bare window ms", bare);
    bench::rawRounds("bare window with a menu and a line of text ms", bareText);
    // Judged beside the least window that shows words: any such window sets up the fonts,
    // which an empty one never does.
    row("2 start to first window", program, bareText,
        "bare Qt window with a menu and a line of text", 500, "ms", 2.0);
    // Beside the empty window too, to read the row above by.
    bench::row("2 start to first window: beside a bare empty window",
               bench::shown("%.1f ms", median(program)),
               bench::shown("%.1f ms (bare empty Qt window)", median(bare)),
               median(bare) > 0 && median(program) >= 0 ? median(program) / median(bare) : -1,
               "none (for reading)", {static_cast<int>(program.size()), "warm"}, "info");
    row("2 peak memory at the first window", programMb, bareMb, "bare empty Qt window", 150, "MB");

    QApplication app(argc, argv);

    // Each screen's first show, as the road shows it: the screen made and loaded at first touch,
    // shown, and its window laid out, on the screen and painted; every screen in turn, in a fresh
    // program each round. Beside each, a bare window with the same controls, made and painted.
    std::vector<double> shows, bareShows;
    std::vector<std::pair<double, std::string>> slowest;
    for (int round = 0; round < (taxa < 51200 ? 1 : 5); ++round) {
        Drawn d;
        d.program.start();
        d.renderer.sync();
        if (!waitExposed(d.renderer.window(d.program.frmLogon())))
            return 1;
        for (const std::string& name : rl::Program::screenNames()) {
            if (name == "frmLogon")
                continue;  // the start's own row
            ui::Form* form = nullptr;
            const double ms = untilPainted(std::chrono::steady_clock::now(), [&]() -> QWidget* {
                form = d.program.form(name);
                form->show();
                d.renderer.sync();
                return d.renderer.window(*form);
            });
            if (ms < 0 || !form || form->fault() != "") {
                std::fprintf(stderr, "%s was not shown\n", name.c_str());
                return 1;
            }
            shows.push_back(ms);
            slowest.emplace_back(ms, name);
            std::unique_ptr<QMainWindow> bare;
            bareShows.push_back(untilPainted(std::chrono::steady_clock::now(), [&]() -> QWidget* {
                bare = bareWindowLike(*form);
                bare->show();
                return bare.get();
            }));
            bare.reset();
            form->hide();
            d.renderer.sync();
        }
    }
    std::sort(slowest.rbegin(), slowest.rend());
    for (std::size_t i = 0; i < slowest.size() && i < 5; ++i)
        std::printf("slow first show: %s %.1f ms\n", slowest[i].second.c_str(), slowest[i].first);
    bench::rawRounds("first show ms", shows);
    bench::rawRounds("bare window with the same controls ms", bareShows);
    {
        const double p99 = bench::percentile(shows, 0.99);
        const double bareP99 = bench::percentile(bareShows, 0.99);
        bench::row(
            "2 each screen's first show (shown to painted), p99", bench::shown("%.1f ms", p99),
            bench::shown("%.1f ms (bare window with the same controls)", bareP99),
            bareP99 > 0 ? p99 / bareP99 : -1, "< 100 ms", {static_cast<int>(shows.size()), "warm"},
            !shows.empty() && p99 < 100 &&
                std::none_of(bareShows.begin(), bareShows.end(), [](double t) { return t < 0; }));
    }

    // The taxon list as the person first meets it: filled before its screen first shows (the
    // screen's first show with no taxa set beside it, the difference kept), and later refilled,
    // two orders of the same taxa in turn so that every fill is a change. Beside each, a plain
    // uniform-size list view given the same texts.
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
        plainFirst, "plain list view", 30, "ms", 3.0);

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
