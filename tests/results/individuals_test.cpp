#include "ResultsFixture.h"

namespace test {
namespace {

class Individuals : public ResultsTest {
protected:
    // A single-taxon individuals group of five, its rows on the result screen.
    void group()
    {
        open({.sample = true});
        program().frmResult().chkSTI.setValue(1);
        rl::frmDataEntry& e = entry();
        for (const char* n : {"1", "2", "3", "4", "5"})
            e.lstIndividual.addItem(n);
        layRows({"LEN", "WT"});
        e.frameSingleTaxonIndividual.setVisible(true);
    }
};

TEST_F(Individuals, ChoosingAnIndividualEmptiesTheResultsAndStartsAtTheTop)
{
    group();
    rl::frmDataEntry& e = entry();
    user().pick(e.lstIndividual, "2");  // the grid of an individuals group opens with a pick
    enter("31");
    enter("2.5");
    user().pick(e.lstIndividual, "3");
    EXPECT_EQ(e.txtIndividual.text(), "3");
    EXPECT_EQ(column(e.MSFlexresult, 3), (Items{"", ""}));
    EXPECT_EQ(e.MSFlexresult.row(), 0);
    EXPECT_TRUE(e.cmdSave.enabled());
}

TEST_F(Individuals, AnotherCritterOffersTheIndividualsLeft)
{
    group();
    rl::frmDataEntry& e = entry();
    user().pick(e.lstIndividual, "3");
    enter("31");
    save();
    user().click(e.cmdEnterMoreDataYes);
    EXPECT_EQ(e.lstIndividual.items(), (Items{"1", "2", "4", "5"}));
    ASSERT_TRUE(e.frameMoreCritters.seen());
    EXPECT_FALSE(e.chkSameStationYes.seen());
    // Beside "Another Critter?" the way on is its own, not the route's "Next =>".
    EXPECT_FALSE(e.cmdNext.usable());
    user().click(e.chkAnotherCritterYes);
    EXPECT_FALSE(e.cmdNext.usable());
    user().click(e.cmdCritterConfirm);
    EXPECT_FALSE(e.cmdNext.usable());
    EXPECT_TRUE(e.cmdAnotherCritterNext.usable());
    EXPECT_FALSE(e.cmdSave.enabled()) << "until the next individual is chosen";
    user().click(e.cmdAnotherCritterNext);
    EXPECT_TRUE(e.frameSingleTaxonIndividual.seen());
    EXPECT_EQ(program().frmResult().chkSTI.value(), 1);
}

// The last individual's results, then no more taxa and the same station, visit and activity:
// the individual just entered still asks "Another Critter?", and only its own way leads on.
TEST_F(Individuals, TheSameActivityAfterTheLastIndividualAsksAnotherCritterAlone)
{
    group();
    rl::frmDataEntry& e = entry();
    rl::frmCharacteristicGroup& g = program().frmCharacteristicGroup();
    for (const char* item : {"FIELDWAT\t\tField water chemistry", "FIELDSED\t\tSediment"})
        g.lstGroups.addItem(item);
    // The group was taken from this list.
    g.commitGroupsLeft();
    e.lstIndividual.clear();
    e.lstIndividual.addItem("5");
    user().pick(e.lstIndividual, "5");
    enter("31");
    save();
    user().click(e.cmdEnterMoreDataYes);
    ASSERT_TRUE(e.frameTaxonAbundance.seen());
    EXPECT_FALSE(e.frameMoreCritters.visible()) << "no individual is left";
    user().click(e.chkTaxonNo);
    user().click(e.cmdTaxonConfirm);
    for (ui::CheckBox* answer : {&e.chkSameStationYes, &e.chkSameVisitYes, &e.chkSameActivityYes})
        user().click(*answer);
    EXPECT_TRUE(e.frameMoreCritters.seen());
    EXPECT_FALSE(e.cmdNext.usable()) << "\"Next =>\" beside \"Another Critter?\"";
}

TEST_F(Individuals, NoMoreCrittersAndNoMoreTaxaLeadToTheStationQuestion)
{
    group();
    rl::frmDataEntry& e = entry();
    user().pick(e.lstIndividual, "1");
    save();
    user().click(e.cmdEnterMoreDataYes);
    user().click(e.chkAnotherCritterNo);
    user().click(e.cmdCritterConfirm);
    EXPECT_EQ(e.lstIndividual.listCount(), 0);
    ASSERT_TRUE(e.frameTaxonAbundance.seen());
    user().click(e.chkTaxonNo);
    user().click(e.cmdTaxonConfirm);
    EXPECT_TRUE(e.chkSameStationYes.seen());
    EXPECT_FALSE(e.frameTaxonAbundance.visible());
    EXPECT_EQ(program().frmResult().chkSTI.value(), 0);
    user().click(e.chkSameStationNo);
    user().click(e.cmdNext);
    EXPECT_TRUE(start().visible());
}

}  // namespace
}  // namespace test
