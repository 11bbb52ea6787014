/*
 * Checks the "Enter More Results?" Yes step of the data-entry screen. The group list loses the
 * group just saved, and the same-station, same-visit and same-activity boxes write their answers
 * into the document and decide when "Next =>" is offered. The Continue fixture's moreResults opens
 * the screens, lays and saves two rows and answers Yes. Each case calls it afresh, so no answer
 * carries over from one case to the next. answers() reads the document's answers directly, so the
 * tests compare the model and not only the boxes.
 */
#include "ResultsFixture.h"

namespace test {
namespace {

using A = rl::work::Answer;

class Continue : public ResultsTest {
protected:
    // Results saved, "Enter More Results?" Yes.
    void moreResults(Screens s = {})
    {
        open(s);
        rl::frmCharacteristicGroup& g = program().frmCharacteristicGroup();
        // FIELDWAT is listed twice, and after the save only FIELDSED is expected to remain, so
        // both FIELDWAT entries go, the duplicate included.
        for (const char* item : {"FIELDWAT\t\tField water chemistry", "FIELDSED\t\tSediment",
                                 "FIELDWAT\t\tField water chemistry"})
            g.lstGroups.addItem(item);
        layRows({"WT", "DO"});
        save();
        user().click(entry().cmdEnterMoreDataYes);
    }

    const rl::work::Answers& answers() { return program().document().answers; }
};

TEST_F(Continue, MoreResultsAsksForTheStationAndDropsTheGroupJustEntered)
{
    moreResults();
    rl::frmDataEntry& e = entry();
    EXPECT_EQ(program().frmCharacteristicGroup().lstGroups.items(),
              (Items{"FIELDSED\t\tSediment"}));
    EXPECT_TRUE(e.frameMoreData.seen());
    EXPECT_TRUE(e.chkSameStationYes.seen());
    // The visit row waits until Same Station is answered, and Next stays hidden until the route is
    // settled.
    EXPECT_FALSE(e.chkSameVisitYes.visible());
    EXPECT_FALSE(e.cmdNext.visible());
    EXPECT_EQ(answers().moreData, A::Yes);
    EXPECT_TRUE(start().mnuQuit.enabled());
    EXPECT_TRUE(e.chkSameActivityYes.enabled());
    // Choices is disabled while the continue questions are on screen.
    EXPECT_FALSE(e.cmdChoices.enabled());
}

TEST_F(Continue, TheLastGroupLeavesNoSameActivity)
{
    open();
    program().frmCharacteristicGroup().lstGroups.addItem("FIELDWAT\t\tField water chemistry");
    layRows({"WT"});
    save();
    user().click(entry().cmdEnterMoreDataYes);
    // Once the only group entry is removed, no group is left for the same activity, so its Yes box
    // is disabled.
    EXPECT_FALSE(entry().chkSameActivityYes.enabled());
}

TEST_F(Continue, TheBoxesAreTheDocumentsAnswers)
{
    struct Want {
        A station, visit, activity;
    };
    struct Case {
        const char* name;
        bool kav;
        // Pointers to members of the data-entry screen, clicked in this order by the loop below.
        std::vector<ui::CheckBox rl::frmDataEntry::*> answers;
        Want want;
        bool next;
    };
    using E = rl::frmDataEntry;
    // In the KAV cases no visit box is clicked, yet the visit answer is Yes. The last case shows a
    // later No replacing an earlier Yes on the same question.
    const Case cases[] = {
        {"station no", false, {&E::chkSameStationNo}, {A::No, A::No, A::No}, true},
        {"batch: new visit",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitNo},
         {A::Yes, A::No, A::No},
         true},
        {"batch: new activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo},
         {A::Yes, A::Yes, A::No},
         true},
        {"batch: same activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityYes},
         {A::Yes, A::Yes, A::Yes},
         true},
        {"KAV: new activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityNo},
         {A::Yes, A::Yes, A::No},
         true},
        {"KAV: same activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityYes},
         {A::Yes, A::Yes, A::Yes},
         true},
        {"station yes, then no",
         false,
         {&E::chkSameStationYes, &E::chkSameStationNo},
         {A::No, A::No, A::No},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the screens, so nothing answered in an earlier case is left over.
        moreResults({.kav = c.kav});
        for (auto answer : c.answers)
            user().click(entry().*answer);
        EXPECT_EQ(answers().sameStation, c.want.station);
        EXPECT_EQ(answers().sameVisit, c.want.visit);
        EXPECT_EQ(answers().sameActivity, c.want.activity);
        EXPECT_EQ(entry().cmdNext.seen(), c.next);
        EXPECT_EQ(answers().moreData, A::Yes);
    }
}

TEST_F(Continue, KavSkipsTheVisitRow)
{
    moreResults({.kav = true});
    user().click(entry().chkSameStationYes);
    EXPECT_FALSE(entry().chkSameVisitYes.visible());
    // The hidden visit box is still ticked, which is how a KAV route counts as the same visit.
    EXPECT_EQ(entry().chkSameVisitYes.value(), 1);
    EXPECT_TRUE(entry().chkSameActivityYes.seen());
}

// An answer taken back leaves its question unanswered, and no way on: "Next =>" would take
// the unanswered question for a new visit (or for nothing at all).
TEST_F(Continue, UnchoosingSameStationOffersNoNext)
{
    moreResults();
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameStationYes);
    EXPECT_FALSE(entry().cmdNext.seen());
    // Unticking the only ticked box returns the answer to Unanswered, not to No.
    EXPECT_EQ(answers().sameStation, A::Unanswered);
}

// "Next =>" is offered after each click only once the answers settle where it leads: never
// while "Same Activity?" (or a question above it) waits for its answer.
TEST_F(Continue, NextIsOfferedOnlyOnceTheAnswersSettleTheRoute)
{
    using E = rl::frmDataEntry;
    struct Click {
        ui::CheckBox E::*box;
        bool next;  // "Next =>" offered after it
    };
    struct Case {
        const char* name;
        bool kav;
        std::vector<Click> clicks;
    };
    // Trace of "batch: new activity taken back": No offers Next; clicking No again unticks it and
    // takes Next away; Yes then offers Next again.
    const Case cases[] = {
        {"batch: station, visit, activity",
         false,
         {{&E::chkSameStationYes, false}, {&E::chkSameVisitYes, false},
          {&E::chkSameActivityNo, true}}},
        {"batch: same activity taken back",
         false,
         {{&E::chkSameStationYes, false}, {&E::chkSameVisitYes, false},
          {&E::chkSameActivityYes, true}, {&E::chkSameActivityYes, false}}},
        {"batch: new activity taken back",
         false,
         {{&E::chkSameStationYes, false}, {&E::chkSameVisitYes, false},
          {&E::chkSameActivityNo, true}, {&E::chkSameActivityNo, false},
          {&E::chkSameActivityYes, true}}},
        {"batch: new visit taken back",
         false,
         {{&E::chkSameStationYes, false}, {&E::chkSameVisitNo, true},
          {&E::chkSameVisitNo, false}, {&E::chkSameVisitYes, false}}},
        {"new station taken back",
         false,
         {{&E::chkSameStationNo, true}, {&E::chkSameStationNo, false}}},
        {"KAV: station, activity",
         true,
         {{&E::chkSameStationYes, false}, {&E::chkSameActivityNo, true},
          {&E::chkSameActivityNo, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moreResults({.kav = c.kav});
        // Before any box is clicked, Next is hidden.
        EXPECT_FALSE(entry().cmdNext.seen());
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            user().click(entry().*c.clicks[i].box);
            EXPECT_EQ(entry().cmdNext.usable(), c.clicks[i].next) << "after click " << i + 1;
        }
    }
}

TEST_F(Continue, TheNextSaveClearsTheAnswers)
{
    moreResults();
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameVisitYes);
    EXPECT_EQ(answers().sameVisit, A::Yes);
    // As the next group's layout leaves the screen.
    entry().MSFlexresult.setVisible(true);
    entry().frameMoreData.setVisible(false);
    entry().cmdSave.setEnabled(true);
    save();
    EXPECT_EQ(entry().chkSameStationYes.value(), 0);
    // Saving unticks the boxes and resets each answer to Unanswered, so the next group's questions
    // start blank.
    EXPECT_EQ(answers().sameStation, A::Unanswered);
    EXPECT_EQ(answers().sameVisit, A::Unanswered);
}

}  // namespace
}  // namespace test
