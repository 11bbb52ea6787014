/*
 * Checks the navigation decisions as tables of cases. For afterResults and afterLoggerBlock, each
 * case builds a Document through documentFor from a file kind, answers and a location flag, and
 * the returned Destination is compared with the expected one. habitatAssessment is checked on a
 * Document set up directly. Every case runs as its own parameterized test named from the case, and
 * PrintTo lets a failed comparison show a Destination as screen, page and whether the visit is
 * kept.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "navigation/Decision.h"

namespace rl::navigation {

// A destination in a failure message: screen, page and whether the visit is kept.
inline void PrintTo(const Destination& d, std::ostream* os)
{
    *os << "screen " << int(d.screen) << " page " << int(d.page)
        << (d.keepSameVisit ? " keeping the visit" : "");
}

}  // namespace rl::navigation

namespace {

using rl::navigation::Destination;
using rl::navigation::Page;
using rl::navigation::Screen;
using rl::work::Answer;

// Short names keep each row of the case tables to one line.
constexpr Answer U = Answer::Unanswered, Y = Answer::Yes, N = Answer::No;

// Kav and StandAloneKav use the KAV flags and the other two use batch; the StandAlone kinds also
// set stand-alone mode.
enum class File { Batch, Kav, StandAloneBatch, StandAloneKav };

// One state of the document as result entry's "Next =>" finds it.
struct Case {
    std::string name;
    File file;
    Answer station, visit, activity, moreTaxa;
    bool locationPoint;
    Destination expected;
};

// moreData is always Yes, so only the station, visit, activity and more-taxa answers vary the
// outcome. A location point sets the visit's location type to SAMPLING; otherwise the Document's
// default is left.
rl::work::Document documentFor(const Case& c)
{
    rl::work::Document d;
    const bool kav = c.file == File::Kav || c.file == File::StandAloneKav;
    // saveKav follows kav and batch is its opposite, so no case has both formats.
    d.format = {.batch = !kav, .kav = kav, .saveKav = kav};
    if (c.file == File::StandAloneBatch || c.file == File::StandAloneKav)
        d.mode = rl::work::Mode::StandAlone;
    d.answers = {.sameStation = c.station,
                 .sameVisit = c.visit,
                 .sameActivity = c.activity,
                 .moreData = Y,
                 .moreTaxa = c.moreTaxa};
    if (c.locationPoint)
        d.visit.locationType = "SAMPLING";
    return d;
}

// A default-constructed Destination is the outcome where the answers lead nowhere, as in the
// connected NoAnswer cases.
constexpr Destination kStay{};
constexpr Destination kMoreTaxa{Screen::frmResult, Page::MoreTaxonAbundance};
constexpr Destination kGroupOfActivity{Screen::frmCharacteristicGroup, Page::NextGroupOfActivity};
// The third value, true, is keepSameVisit, which PrintTo shows as keeping the visit.
constexpr Destination kKavGroupOfActivity{Screen::frmCharacteristicGroup, Page::NextGroupOfActivity,
                                          true};
constexpr Destination kStation{Screen::frmStart, Page::NextStation};
constexpr Destination kVisit{Screen::frmStart, Page::NextVisit};
constexpr Destination kActivity{Screen::frmActivity, Page::NextActivity};
constexpr Destination kLocation{Screen::frmStart, Page::LocationOfVisit};
constexpr Destination kKavActivity{Screen::frmActivity, Page::NextActivity, true};
constexpr Destination kKavLocation{Screen::frmStart, Page::LocationOfVisit, true};
constexpr Destination kSaVisit{Screen::frmStandAlone, Page::StandAloneNextVisit};
constexpr Destination kSaStation{Screen::frmStandAlone, Page::StandAloneNextStation};
constexpr Destination kSaActivity{Screen::frmActivity, Page::StandAloneNextActivity};
constexpr Destination kSaGroupFile{Screen::frmCharacteristicGroup, Page::AnotherGroupFile};

// Parameterized over Case; each test reads its row with GetParam.
class AfterResults : public ::testing::TestWithParam<Case> {};

TEST_P(AfterResults, LeadsToTheScreenAndPage)
{
    const Case& c = GetParam();
    EXPECT_EQ(rl::navigation::afterResults(documentFor(c)), c.expected);
}

// Names each instantiated test after its case, so every name must be unique and contain only
// letters, digits and underscores, as googletest requires.
std::string nameOf(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// In a batch file, BatchNextActivity and BatchNextActivityAtAPoint differ only in locationPoint,
// which turns kActivity into kLocation. In a KAV file an unanswered visit with the same activity
// gives kKavGroupOfActivity, which keeps the visit, where a Yes visit gives kGroupOfActivity. In
// stand-alone mode a location point still gives kSaActivity, and no answer leads to kSaStation
// instead of staying.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, AfterResults,
    ::testing::Values(
        // More taxon abundance comes first, in every file and mode.
        Case{"MoreTaxaBatch", File::Batch, Y, Y, Y, Y, false, kMoreTaxa},
        Case{"MoreTaxaKav", File::Kav, N, U, U, Y, false, kMoreTaxa},
        Case{"MoreTaxaStandAlone", File::StandAloneBatch, N, U, U, Y, false, kMoreTaxa},
        // Connected batch.
        Case{"BatchNoAnswer", File::Batch, U, U, U, N, false, kStay},
        Case{"BatchSameActivity", File::Batch, Y, Y, Y, U, true, kGroupOfActivity},
        Case{"BatchNewStation", File::Batch, N, U, U, U, true, kStation},
        Case{"BatchNextActivity", File::Batch, Y, Y, N, U, false, kActivity},
        Case{"BatchNextActivityAtAPoint", File::Batch, Y, Y, N, U, true, kLocation},
        Case{"BatchNewVisit", File::Batch, Y, N, U, U, true, kVisit},
        Case{"BatchSameVisitUnansweredActivity", File::Batch, Y, Y, U, U, false, kVisit},
        // Connected KAV: the visit is kept on the way to another group or activity.
        Case{"KavNoAnswer", File::Kav, U, U, U, U, false, kStay},
        Case{"KavSameActivity", File::Kav, Y, Y, Y, U, false, kGroupOfActivity},
        Case{"KavNewStation", File::Kav, N, U, U, U, false, kStation},
        Case{"KavAnotherGroup", File::Kav, Y, U, Y, U, false, kKavGroupOfActivity},
        Case{"KavNextActivity", File::Kav, Y, U, N, U, false, kKavActivity},
        Case{"KavNextActivityAtAPoint", File::Kav, Y, U, N, U, true, kKavLocation},
        Case{"KavNewVisit", File::Kav, Y, N, U, U, false, kVisit},
        // Stand-alone, both formats: no location page and no answer stays.
        Case{"StandAloneNewVisit", File::StandAloneBatch, Y, N, U, U, true, kSaVisit},
        Case{"StandAloneNewVisitUnansweredStation", File::StandAloneKav, U, N, U, U, false,
             kSaVisit},
        Case{"StandAloneNextActivity", File::StandAloneBatch, Y, Y, N, U, true, kSaActivity},
        Case{"StandAloneAnotherGroupFile", File::StandAloneKav, Y, Y, Y, U, false, kSaGroupFile},
        Case{"StandAloneNewStation", File::StandAloneBatch, N, U, U, U, false, kSaStation},
        Case{"StandAloneNoAnswer", File::StandAloneKav, U, U, U, U, false, kSaStation}),
    nameOf);

// The portable data logger's "More Data Options": a batch file, connected.
struct LoggerCase {
    // Only the station, visit and location vary; the file is always a connected batch file.
    std::string name;
    Answer station, visit;
    bool locationPoint;
    Destination expected;
};

class AfterLoggerBlock : public ::testing::TestWithParam<LoggerCase> {};

TEST_P(AfterLoggerBlock, LeadsToTheScreenAndPage)
{
    const LoggerCase& c = GetParam();
    // The activity answer is No and more-taxa is unanswered for every row. The empty Destination
    // in the Case is not used, since the result is compared with c.expected.
    const rl::work::Document d =
        documentFor({c.name, File::Batch, c.station, c.visit, N, U, c.locationPoint, {}});
    EXPECT_EQ(rl::navigation::afterLoggerBlock(d), c.expected);
}

// NewStation also answers the visit No yet expects kStation, so a No station leads to the station
// page even when the visit is No as well.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, AfterLoggerBlock,
                         ::testing::Values(LoggerCase{"NewStation", N, N, true, kStation},
                                           LoggerCase{"NewVisit", Y, N, true, kVisit},
                                           LoggerCase{"NextActivity", Y, Y, false, kActivity},
                                           LoggerCase{"NextActivityAtAPoint", Y, Y, true,
                                                      kLocation}),
                         [](const auto& info) { return info.param.name; });

// The projects' "Next =>": the result screen for a habitat assessment, else the sample screen,
// from the activity as committed; the result type a screen last held plays no part.
struct ProjectsCase {
    // category and abundance set the committed activity; expected is whether habitatAssessment
    // returns true.
    std::string name;
    std::string category;
    bool abundance;
    bool heldHabitat;  // what the result screen last wrote, stale on purpose
    bool expected;
};

class AfterProjects : public ::testing::TestWithParam<ProjectsCase> {};

TEST_P(AfterProjects, GoesToTheResultsOnlyForAHabitatAssessment)
{
    const ProjectsCase& c = GetParam();
    rl::work::Document d;
    d.activity.category = c.category;
    d.activity.taxonAbundance = c.abundance;
    // habitatResultType holds a stale value to show that it does not change the outcome.
    d.habitatResultType = c.heldHabitat;
    EXPECT_EQ(rl::navigation::habitatAssessment(d), c.expected);
}

// Both habitat categories without taxon abundance give true. The same habitat category with
// abundance gives false, and the measurement and sample categories give false even when the screen
// last held a habitat result.
INSTANTIATE_TEST_SUITE_P(
    EachCategory, AfterProjects,
    ::testing::Values(
        ProjectsCase{"RoutineHabitat", "Routine Habitat Assessment", false, false, true},
        ProjectsCase{"ReplicateHabitat", "Replicate Habitat Assessment", false, false, true},
        ProjectsCase{"HabitatWithAnIntent", "Routine Habitat Assessment", true, true, false},
        ProjectsCase{"MeasurementAfterAHabitat", "Routine Msr/Obs", false, true, false},
        ProjectsCase{"SampleAfterAHabitat", "Routine Sample", false, true, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace

