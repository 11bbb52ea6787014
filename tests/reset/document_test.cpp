// A new file is a fresh document: what every ending clears of the work, and what it keeps.
#include "ResetFixture.h"

namespace test {
namespace {

using rl::work::Document;

// How a value fares over a reset; the test derives from this, the mode and the variant whether the
// value must be gone, so a new value needs only its row in values().
enum class After {
    Cleared,
    // Cleared where the stand-alone set-up is: in stand-alone work, and by "No" to other data.
    ClearedWithStandAloneSetUp,
    // Cleared by every ending but the data-logger question's.
    ClearedUnlessLogger,
    // Not cleared by any ending, so the check must stay true after every variant in both modes.
    Kept,
};

// One row: a name printed on failure, a check run on the document, and the rule that check must
// obey after the reset.
struct Value {
    const char* name;
    // True while the document still holds what the last file left.
    std::function<bool(const Document&)> fromLastFile;
    After after;
};

const std::vector<Value>& values()
{
    // A function-local static, built once on the first call and returned by reference each time
    // after.
    static const std::vector<Value> all = {
        {"activity context",
         [](const Document& d) {
             // Any one non-empty part counts as left over, so a reset must empty all four parts to
             // pass.
             return !d.context.trip.empty() || !d.context.station.empty() ||
                    !d.context.visit.empty() || !d.context.activity.empty();
         },
         After::Cleared},
        {"sample left back", [](const Document& d) { return d.sampleLeftBack; }, After::Cleared},
        {"species list from the activity", [](const Document& d) { return d.taxaFromActivity; },
         After::ClearedUnlessLogger},
        {"continuation answers",
         [](const Document& d) {
             using rl::work::Answer;
             const auto& a = d.answers;
             // Unanswered counts as cleared; leaveALastFile sets all four answers to Yes or No, so
             // each one is checked.
             return a.sameStation != Answer::Unanswered || a.sameVisit != Answer::Unanswered ||
                    a.sameActivity != Answer::Unanswered || a.moreData != Answer::Unanswered;
         },
         After::Cleared},
        {"organization", [](const Document& d) { return d.organization.picked(); }, After::Cleared},
        {"picked file", [](const Document& d) { return !d.output.picked.empty(); }, After::Cleared},
        {"KAV saving", [](const Document& d) { return d.format.saveKav; }, After::Cleared},
        {"stand-alone organization",
         [](const Document& d) { return d.standAloneOrganization.picked(); },
         After::ClearedWithStandAloneSetUp},
        {"stand-alone picked file",
         [](const Document& d) { return !d.standAloneOutput.picked.empty(); }, After::Kept},
        {"credentials", [](const Document& d) { return !d.credentials.user.empty(); }, After::Kept},
    };
    return all;
}

// Every value a file can leave in the document.
void leaveALastFile(Document& d)
{
    // Every field checked by values() is given a non-default value here, so each check is true
    // before the reset; a field not set here would pass whatever the reset did.
    d.context = {.trip = "T1", .station = "S1", .visit = "2", .activity = "A1"};
    d.sampleLeftBack = true;
    d.taxaFromActivity = true;
    d.answers = {.sameStation = rl::work::Answer::Yes,
                 .sameVisit = rl::work::Answer::No,
                 .sameActivity = rl::work::Answer::No,
                 .moreData = rl::work::Answer::Yes};
    d.organization = rl::work::Organization("ORG1");
    d.standAloneOrganization = rl::work::Organization("ORG2");
    d.output.picked = "last.txt";
    d.standAloneOutput.picked = "last.txt";
    d.format.saveKav = true;
    d.credentials = {.user = "halven", .password = "secret"};
}

class FreshDocument : public ResetTest, public ::testing::WithParamInterface<ResetVariant> {};

TEST_P(FreshDocument, EveryEndingClearsWhatTheNextFileChoosesAgain)
{
    const ResetVariant variant = GetParam();
    // SetUp is called again for each mode, so the stand-alone pass starts from a fresh program and
    // not from what the connected pass left.
    for (bool standAlone : {false, true}) {
        SetUp();
        setMode(standAlone);
        leaveALastFile(program().document());

        reset(variant);

        // Worked example: connected work with OD makes this true, so "stand-alone organization"
        // must be cleared; connected work with any other variant must keep it.
        const bool setUpCleared = standAlone || variant == ResetVariant::OD;
        const bool logger = variant == ResetVariant::LY || variant == ResetVariant::LN;
        for (const Value& v : values()) {
            // For example, "species list from the activity" under LY gives logger true, so cleared
            // is false and its check must stay true.
            const bool cleared = v.after == After::Cleared ||
                                 (v.after == After::ClearedWithStandAloneSetUp && setUpCleared) ||
                                 (v.after == After::ClearedUnlessLogger && !logger);
            // The check must read false for a cleared value and true for a kept one; the name and
            // mode streamed after it tell which row failed.
            EXPECT_EQ(v.fromLastFile(program().document()), !cleared)
                << v.name << (standAlone ? ", stand-alone" : ", connected");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, FreshDocument, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace test
