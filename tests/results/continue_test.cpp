#include "ResultsFixture.h"

namespace test {
namespace {

class Continue : public ResultsTest {
protected:
    // Results saved, "Enter More Results?" Yes.
    void moreResults(Screens s = {})
    {
        open(s);
        rl::frmCharacteristicGroup& g = program().frmCharacteristicGroup();
        for (const char* item : {"FIELDWAT\t\tField water chemistry", "FIELDSED\t\tSediment",
                                 "FIELDWAT\t\tField water chemistry"})
            g.lstGroups.addItem(item);
        layRows({"WT", "DO"});
        save();
        user().click(entry().cmdEnterMoreDataYes);
    }

    struct Flags {
        int station, visit, activity, saStation, saVisit;
    };
    Flags flags()
    {
        rl::frmStandAlone& sa = program().frmStandAlone();
        return {start().chkSameStation.value(), start().chkSameVisit.value(),
                start().chkSameActivity.value(), sa.chkSameStation.value(),
                sa.chkSameVisit.value()};
    }
};

TEST_F(Continue, MoreResultsAsksForTheStationAndDropsTheGroupJustEntered)
{
    moreResults();
    rl::frmDataEntry& e = entry();
    EXPECT_EQ(program().frmCharacteristicGroup().lstGroups.items(),
              (Items{"FIELDSED\t\tSediment"}));
    EXPECT_TRUE(e.frameMoreData.seen());
    EXPECT_TRUE(e.chkSameStationYes.seen());
    EXPECT_FALSE(e.chkSameVisitYes.visible());
    EXPECT_FALSE(e.cmdNext.visible());
    EXPECT_EQ(start().chkMoreData.value(), 1);
    EXPECT_TRUE(start().mnuQuit.enabled());
    EXPECT_TRUE(e.chkSameActivityYes.enabled());
    EXPECT_FALSE(e.cmdChoices.enabled());
}

TEST_F(Continue, TheLastGroupLeavesNoSameActivity)
{
    open();
    program().frmCharacteristicGroup().lstGroups.addItem("FIELDWAT\t\tField water chemistry");
    layRows({"WT"});
    save();
    user().click(entry().cmdEnterMoreDataYes);
    EXPECT_FALSE(entry().chkSameActivityYes.enabled());
}

TEST_F(Continue, TheAnswersSetTheContinuationFlags)
{
    struct Case {
        const char* name;
        bool kav;
        std::vector<ui::CheckBox rl::frmDataEntry::*> answers;
        Flags want;
        bool next;
    };
    using E = rl::frmDataEntry;
    const Case cases[] = {
        {"station no", false, {&E::chkSameStationNo}, {0, 0, 0, 0, 0}, true},
        {"batch: new visit",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitNo},
         {1, 0, 0, 1, 0},
         true},
        {"batch: new activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo},
         {1, 1, 0, 1, 1},
         true},
        {"batch: same activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityYes},
         {1, 1, 0, 1, 1},
         true},
        {"KAV: new activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityNo},
         {1, 1, 0, 1, 1},
         true},
        {"KAV: same activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityYes},
         {1, 1, 0, 1, 1},
         true},
        {"station yes, then no",
         false,
         {&E::chkSameStationYes, &E::chkSameStationNo},
         {0, 0, 0, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moreResults({.kav = c.kav});
        for (auto answer : c.answers)
            user().click(entry().*answer);
        const Flags f = flags();
        EXPECT_EQ(f.station, c.want.station);
        EXPECT_EQ(f.visit, c.want.visit);
        EXPECT_EQ(f.activity, c.want.activity);
        EXPECT_EQ(f.saStation, c.want.saStation);
        EXPECT_EQ(f.saVisit, c.want.saVisit);
        EXPECT_EQ(entry().cmdNext.seen(), c.next);
        EXPECT_EQ(start().chkMoreData.value(), 1);
    }
}

TEST_F(Continue, KavSkipsTheVisitRow)
{
    moreResults({.kav = true});
    user().click(entry().chkSameStationYes);
    EXPECT_FALSE(entry().chkSameVisitYes.visible());
    EXPECT_EQ(entry().chkSameVisitYes.value(), 1);
    EXPECT_TRUE(entry().chkSameActivityYes.seen());
}

TEST_F(Continue, UnchoosingSameStationShowsNextWithNoAnswer)
{
    moreResults();
    start().chkSameStation.setValue(1);
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameStationYes);
    EXPECT_TRUE(entry().cmdNext.seen());
    EXPECT_EQ(program().frmStandAlone().chkSameStation.value(), 0);
    EXPECT_EQ(start().chkSameStation.value(), 1);
}

TEST_F(Continue, TheNextSaveClearsTheAnswers)
{
    moreResults();
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameVisitYes);
    EXPECT_EQ(start().chkSameVisit.value(), 1);
    // As the next group's layout leaves the screen.
    entry().MSFlexresult.setVisible(true);
    entry().frameMoreData.setVisible(false);
    entry().cmdSave.setEnabled(true);
    save();
    EXPECT_EQ(entry().chkSameStationYes.value(), 0);
    EXPECT_EQ(start().chkSameVisit.value(), 0);
    EXPECT_EQ(program().frmStandAlone().chkSameStation.value(), 0);
}

}  // namespace
}  // namespace test
