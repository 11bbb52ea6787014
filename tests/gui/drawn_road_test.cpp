// The generated roads drawn: seeded plans played as the headless road plays them, every
// program's screens drawn in windows, every action taken where its control is drawn, only that
// step's windows on view (with those shown beside it on purpose, `test::kShownTogether`). After
// every step nothing the person saw moved, no two controls overlap, everything the screens show
// is drawn, captions head their grids, no row looks chosen before a pick, and every window
// shown fits the screen and stands on it.
//
// GENERATED_ROAD_SEED=n draws that one seed instead, in each case run. On a real X server with
// a window manager: QT_QPA_PLATFORM=xcb DISPLAY=:n test_gui --gtest_filter='*DrawnRoad*'.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowChecks.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "roads/RoadPlayer.h"

namespace {

// Seeds whose plans walk the roads a new user takes, named by what they walk.
struct Walk {
    const char* name;
    std::vector<unsigned> seeds;
};

const std::vector<Walk> kWalks = {
    // 12: two new batch files of the first existing trip, a sample, a fish survey, portable
    // blocks; the details page's "<= Go Back", the other activity type clicked first.
    {"NewBatchFile", {12}},
    // 8: a KAV file of samples, then one of a benthic census and a fish survey, the activity
    // screen's "Exit" and "<= Go Back"; 7: a KAV file of a census, then Add To File to it.
    {"KavBiologicalFile", {8, 7}},
    // 206: a batch file, Add To File with a portable block left by its "Exit" and taken again,
    // a logger conversion; 284: portable blocks, a conversion left by "Exit", Add To File.
    // 56: a logger conversion after a KAV file whose visit had a location point.
    {"AddToFileLoggerConversionPortableBlock", {206, 284, 56}},
    // 17: the lists exported, the program started again without the database: a stand-alone
    // batch file on a new trip with lab details, a stand-alone KAV file with a fish survey;
    // 4: a connected KAV file first, then the two stand-alone files.
    // 178: a second stand-alone batch file on a new trip of its own.
    {"ExportThenStandAloneBatchAndKav", {17, 4, 178}},
    // 9: "Same Station?", "Same Visit?", "Same Activity?" and the portable screen's "More Data
    // Options" every way, Add To File, a third file; 3: the same in three KAV files.
    {"ContinuationsAndASecondFile", {9, 3}},
};

// The parameter is "sqlite:<walk>".
class DrawnRoad : public test::RoadPlayer {
protected:
    const Walk& walk() const
    {
        const std::string name = GetParam().substr(GetParam().find(':') + 1);
        for (const Walk& w : kWalks)
            if (name == w.name)
                return w;
        throw std::logic_error("no walk " + name);
    }

    // Each program gets its own windows; those of the program before are closed with it.
    void programStarting(rl::Program& program) override
    {
        m_drawn.reset();
        m_drawn = std::make_unique<Drawn>(program, *this);
        // Every action is taken where the control is drawn, never by its name alone.
        user().reaching = [this](const ui::Control& c) {
            // The program's start is drawn with the person's first action.
            if (gui::FormWindow* w = m_drawn->renderer.window(c.form()); !w || !w->isVisible())
                m_drawn->renderer.sync();
            s_raised.using_(m_drawn->renderer, c);
            const QString where =
                QString::fromStdString("seed " + std::to_string(m_seed) + " at " + m_step);
            guitest::expectReachable(m_drawn->renderer, c, where);
            // The windows shown together on purpose: the table the headless road holds too.
            guitest::expectOnlyItsStepOnView(m_drawn->renderer, c, where, test::shownTogether);
        };
    }
    void programsEnding() override { m_drawn.reset(); }

public:
    // Prints each screen's least share of its window that its controls took, emptiest first,
    // and what a step raised far from the control that raised it, farthest first.
    static void tellEmptiest()
    {
        std::vector<std::pair<double, std::string>> rows;
        for (const auto& [screen, worst] : s_worst)
            rows.emplace_back(worst.first, screen + " (" + worst.second + ")");
        std::sort(rows.begin(), rows.end());
        for (const auto& [share, where] : rows)
            std::printf("window taken %5.1f%%  %s\n", share * 100, where.c_str());
        for (const std::string& far : s_raised.farthest())
            std::printf("raised far %s\n", far.c_str());
    }

protected:
    // The seed's plan played and drawn; empty when its files are as planned.
    std::string draw(unsigned seed)
    {
        m_seed = seed;
        std::string report = runSeed(seed);
        m_drawn.reset();
        m_where.reset();
        return report;
    }

private:
    // A program's windows, checked at every step.
    struct Drawn {
        Drawn(rl::Program& program, DrawnRoad& road)
            : renderer(program),
              where(QObject::connect(&renderer, &gui::Renderer::synced, [&road] { road.drawn(); })),
              everyStep(renderer, road.m_steady)
        {
        }
        gui::Renderer renderer;
        QMetaObject::Connection where;  // before the checks: they report the road's step
        guitest::EveryStep everyStep;
    };

    // After a step is drawn: failures name the seed and the road's step. As between a person's
    // actions, pending events are handled and a window just shown is given the time to come up
    // (a window manager frames it); then each window shown fits the screen and stands on it.
    void drawn()
    {
        if (m_pausing)
            return;
        m_where.reset();
        m_where.emplace(__FILE__, __LINE__, "seed " + std::to_string(m_seed) + " at " + m_step);
        m_pausing = true;
        std::vector<QPointer<gui::FormWindow>> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = dynamic_cast<gui::FormWindow*>(top); w && w->isVisible())
                shown.emplace_back(w);
        for (const QPointer<gui::FormWindow>& w : shown)
            if (std::find(m_shown.begin(), m_shown.end(), w) == m_shown.end()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
            }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_shown = std::move(shown);
        m_pausing = false;
        s_raised.measure("seed " + std::to_string(m_seed) + " at " + m_step, m_holdNear);
        for (const QPointer<gui::FormWindow>& w : m_shown) {
            if (!w || !w->isVisible())
                continue;
            guitest::expectFitsTheScreen(w, w->objectName());
            guitest::expectOnScreen(w, w->objectName());
            guitest::expectWindowTakenByItsStep(w, w->objectName());
            const double share = guitest::takenShare(w);
            auto& worst = s_worst[w->form().name()];
            if (worst.second.empty() || share < worst.first)
                worst = {share, "seed " + std::to_string(m_seed) + " at " + m_step};
        }
    }

    unsigned m_seed = 0;
    guitest::SteadyWindows m_steady;

protected:
    // What a step raises stands near what raised it (the walks; the seeds only tell it).
    bool m_holdNear = false;

private:
    // How far what each step raised stood from the control that raised it.
    static inline guitest::RaisedDistances s_raised;
    // Each screen's least share of its window taken by what it shows, and where.
    static inline std::map<std::string, std::pair<double, std::string>> s_worst;
    std::optional<::testing::ScopedTrace> m_where;
    std::vector<QPointer<gui::FormWindow>> m_shown;  // at the step before
    bool m_pausing = false;
    std::unique_ptr<Drawn> m_drawn;
};

// The screens whose windows stood emptiest on the roads drawn in this run, told at its end.
class EmptiestWindows : public ::testing::Environment {
public:
    void TearDown() override { DrawnRoad::tellEmptiest(); }
};
[[maybe_unused]] const auto* const kEmptiest = ::testing::AddGlobalTestEnvironment(new EmptiestWindows);

TEST_P(DrawnRoad, NothingSeenMovesOrOverlaps)
{
    m_holdNear = true;
    std::vector<unsigned> seeds = walk().seeds;
    if (const char* one = std::getenv("GENERATED_ROAD_SEED"))
        seeds = {static_cast<unsigned>(std::stoul(one))};
    for (unsigned seed : seeds) {
        const std::string report = draw(seed);
        if (!report.empty())
            ADD_FAILURE() << report << "replay with GENERATED_ROAD_SEED=" << seed;
    }
}

// Every seed of the generated road drawn, connected and stand-alone, several files of each
// format in one run: the parameter "sqlite:chunk<c>" plays seeds c*25 ... c*25+24.
constexpr unsigned kSeedsPerChunk = 25;

class DrawnSeeds : public DrawnRoad {};

// The seeds' windows are shown, laid out and checked at every step, but their pixels are not
// painted: painting took half of each seed's time and no check reads a pixel. The walks above
// and the pictures paint every screen.
class NoPixels : public QObject {
public:
    NoPixels() { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
};

TEST_P(DrawnSeeds, NothingSeenMovesOrOverlaps)
{
    const NoPixels unpainted;
    const unsigned chunk = std::stoul(GetParam().substr(GetParam().find("chunk") + 5));
    for (unsigned seed = chunk * kSeedsPerChunk; seed < (chunk + 1) * kSeedsPerChunk; ++seed) {
        if (const char* one = std::getenv("GENERATED_ROAD_SEED"); one && std::stoul(one) != seed)
            continue;
        const std::string report = draw(seed);
        if (!report.empty())
            ADD_FAILURE() << report << "replay with GENERATED_ROAD_SEED=" << seed;
    }
}

std::vector<std::string> chunks()
{
    std::vector<std::string> out;
    for (int c = 0; c < 12; ++c)
        out.push_back("sqlite:chunk" + std::to_string(c));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DrawnSeeds, ::testing::ValuesIn(chunks()), [](const auto& info) {
    return "seeds" + std::to_string(info.index * kSeedsPerChunk);
});

std::vector<std::string> walks()
{
    std::vector<std::string> out;
    for (const Walk& w : kWalks)
        out.push_back(std::string("sqlite:") + w.name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DrawnRoad, ::testing::ValuesIn(walks()), [](const auto& info) {
    return info.param.substr(info.param.find(':') + 1);
});

}  // namespace
