/*
 * Tests the biological-condition path that an STFC group with type indicator B opens on the result
 * page: choosing a primary and a secondary condition, entering a count per chosen sex or life
 * stage, deleting rows, going back and writing the group. Each test starts from a fresh bio page
 * and checks the captions, frames, buttons and rows its clicks leave. A Bcount row puts the
 * primary condition's value first, then the secondary's, then the count as typed.
 */
#include "BioFixture.h"

namespace test {
namespace {

TEST_F(BioTest, TheConditionBoxesKeepOnePrimaryAndOneSecondary)
{
    toBioPage();
    rl::frmResult& r = result();
    // Described as STFC/B, so its Continue leads to the condition boxes.
    describe(r.chkSTFCB, "G2", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    struct Step {
        ui::CheckBox* box;
        const char* primary;
        const char* secondary;
        bool canContinue;
    };
    // Each row is one click on the state the rows before it left. Row four checks the second
    // secondary box while LIFESTAGE is primary: LIFESTAGE moves to secondary, the primary empties
    // and Continue turns off. Row six likewise moves SEX from primary to secondary and drops
    // LIFESTAGE.
    const Step steps[] = {
        {&r.chkFirstSecondary, "", "SEX", false},
        {&r.chkFirstPrimary, "SEX", "", true},
        {&r.chkSecondPrimary, "LIFESTAGE", "", true},
        {&r.chkSecondSecondary, "", "LIFESTAGE", false},
        {&r.chkFirstPrimary, "SEX", "LIFESTAGE", true},
        {&r.chkFirstSecondary, "", "SEX", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.box->name());
        user().click(*s.box);
        EXPECT_EQ(r.lblPrimaryBioCondition.caption(), s.primary);
        EXPECT_EQ(r.lblSecondaryBioCondition.caption(), s.secondary);
        EXPECT_EQ(r.cmdBioConditionContinue.enabled(), s.canContinue);
        // At most one primary box is ever checked, and exactly one whenever a primary caption
        // shows.
        EXPECT_EQ(r.chkFirstPrimary.value() + r.chkSecondPrimary.value(), *s.primary ? 1 : 0);
    }
}

TEST_F(BioTest, EachCaseShowsItsValuesAndAddsItsRows)
{
    struct Case {
        const char* name;
        bool sex, lifestage;             // frames shown on arrival
        std::vector<std::string> picks;  // a sex option caption or a life stage
        const char* row;
    };
    // The count keeps its trailing space; case C has only a primary, so its second field is empty,
    // and in case D life stage is primary, so ADULT precedes the sex, which the option caption
    // "Hermaphrod" gives as HERMAPHROD.
    const std::vector<Case> cases{
        {"A", true, false, {"Female"}, "Bcount,FEMALE,,12 ,"},
        {"B", true, true, {"Female", "Adult"}, "Bcount,FEMALE,ADULT,12 ,"},
        {"C", false, true, {"Adult"}, "Bcount,ADULT,,12 ,"},
        {"D", true, true, {"Adult", "Hermaphrod"}, "Bcount,ADULT,HERMAPHROD,12 ,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toBioPage();
        rl::frmResult& r = result();
        const std::string n = c.name;
        // The name picks the boxes: A sex alone, B sex then life stage, C life stage alone, D life
        // stage then sex.
        if (n == "A")
            toConditions({&r.chkFirstPrimary});
        else if (n == "B")
            toConditions({&r.chkFirstPrimary, &r.chkSecondSecondary});
        else if (n == "C")
            toConditions({&r.chkSecondPrimary});
        else
            toConditions({&r.chkSecondPrimary, &r.chkFirstSecondary});
        ASSERT_TRUE(r.frameBiologicalConditions.seen());
        EXPECT_EQ(r.lblPrimaryCondition.caption(), r.lblPrimaryBioCondition.caption());
        EXPECT_EQ(r.frameSexSelection.visible(), c.sex);
        EXPECT_EQ(r.frameBioConditionsLifestage.visible(), c.lifestage);
        EXPECT_FALSE(r.frameCount.visible());
        for (const std::string& p : c.picks) {
            if (p == "Adult")
                user().pick(r.lstBioLifestage, p);
            else
                user().click(p == "Female" ? static_cast<ui::Control&>(r.optFemale)
                                           : r.optHermaphrod);
        }
        ASSERT_TRUE(r.frameCount.seen());
        user().type(r.txtBCount, "12 ");
        user().click(r.cmdBcountNext);
        EXPECT_EQ(r.lstResults.items(), Items{c.row});
        EXPECT_TRUE(r.cmdBcountContinue.enabled());
        EXPECT_FALSE(r.frameCount.visible());
    }
}

TEST_F(BioTest, ARowWaitsForEveryValueOfItsCase)
{
    toBioPage();
    rl::frmResult& r = result();
    toConditions({&r.chkFirstPrimary, &r.chkSecondSecondary});  // B: sex, then life stage
    user().pick(r.lstBioLifestage, "Adult");  // before any sex: the count frame opens
    ASSERT_TRUE(r.frameCount.seen());
    user().type(r.txtBCount, "3");
    EXPECT_FALSE(r.cmdBcountNext.enabled()) << "no sex yet";
    user().click(r.optMale);
    EXPECT_EQ(r.lblSelectedLifestage.caption(), "") << "a new sex asks for the life stage again";
    EXPECT_FALSE(r.frameCount.visible());
    user().pick(r.lstBioLifestage, "Egg");
    user().type(r.txtBCount, "9");
    user().click(r.cmdBcountNext);
    // Sex is primary in case B, so MALE comes first, and EGG, picked after the sex, replaces the
    // earlier Adult.
    EXPECT_EQ(r.lstResults.items(), Items{"Bcount,MALE,EGG,9,"});

    // Case D: picking another sex shows the count at once with the same life stage.
    toBioPage();
    rl::frmResult& d = result();
    toConditions({&d.chkSecondPrimary, &d.chkFirstSecondary});
    user().pick(d.lstBioLifestage, "Adult");
    user().click(d.optFemale);
    user().type(d.txtBCount, "3");
    user().click(d.cmdBcountNext);
    // A second sex after a written row keeps ADULT and opens the count at once; retype replaces
    // whatever the count box holds.
    user().click(d.optMale);
    EXPECT_TRUE(d.frameCount.seen());
    EXPECT_FALSE(d.cmdBcountNext.enabled()) << "the next row takes its own count";
    user().retype(d.txtBCount, "4");
    user().click(d.cmdBcountNext);
    EXPECT_EQ(d.lstResults.items(), (Items{"Bcount,ADULT,FEMALE,3,", "Bcount,ADULT,MALE,4,"}));
}

TEST_F(BioTest, ConfirmingADeletionRemovesEveryEqualRow)
{
    toBioPage();
    rl::frmResult& r = result();
    toConditions({&r.chkFirstPrimary});
    // Three Female rows with counts 2, 5 and 2, so the first and third rows have equal text.
    for (const char* count : {"2", "5", "2"}) {
        user().click(r.optFemale);
        r.optFemale.setValue(false);  // the next click is a new pick
        user().retype(r.txtBCount, count);
        user().click(r.cmdBcountNext);
    }
    ASSERT_EQ(r.lstResults.listCount(), 3);
    // Index 2 is the third row, "Bcount,FEMALE,,2,"; confirming removes it and the equal first
    // row, leaving only the 5.
    user().pick(r.lstResults, 2);
    EXPECT_TRUE(r.frameBcountDelete.seen());
    EXPECT_EQ(r.lblBcountDelete.caption(), "Bcount,FEMALE,,2,");
    user().click(r.cmdBCountDeleteConfirm);
    EXPECT_EQ(r.lstResults.items(), Items{"Bcount,FEMALE,,5,"});
    EXPECT_FALSE(r.frameBcountDelete.visible());
    EXPECT_EQ(r.lblBcountDelete.caption(), "");
}

TEST_F(BioTest, SaveWritesTheBiologicalConditionGroupAndBackDropsTheRows)
{
    toBioPage();
    rl::frmResult& r = result();
    toConditions({&r.chkFirstPrimary});
    user().click(r.optFemale);
    user().type(r.txtBCount, "12");
    user().click(r.cmdBcountNext);
    // Back discards the unsaved FEMALE row, and the file written later shows it never goes out.
    user().click(r.cmdBiologicalBack);
    EXPECT_TRUE(r.frameSingleTaxon.seen());
    EXPECT_TRUE(r.lstResults.items().empty());
    EXPECT_EQ(r.chkFirstPrimary.value(), 0);
    EXPECT_FALSE(r.cmdBcountContinue.enabled());

    user().click(r.chkFirstPrimary);
    user().click(r.cmdBioConditionContinue);
    EXPECT_FALSE(r.optFemale.value());
    user().click(r.optMale);
    user().type(r.txtBCount, "6");
    user().click(r.cmdBcountNext);
    user().click(r.cmdBcountContinue);
    // Lines go out as group, subject taxon, type indicator and condition, then one Bcount line per
    // row.
    EXPECT_EQ(tp->file(output()),
              "Bio Result Group,G2,STFC,\r\nBio Result Group Subject Taxon,Salmo trutta,\r\n"
              "Type Indicator,B,\r\nBio Condition,SEX,\r\nBcount,MALE,,6,\r\n");
    // After the write the page is reset for the next group: rows, primary caption and Continue are
    // all cleared.
    EXPECT_TRUE(r.frameMoreData.seen());
    EXPECT_FALSE(r.frameBiologicalConditions.visible());
    EXPECT_TRUE(r.lstResults.items().empty());
    EXPECT_EQ(r.lblPrimaryBioCondition.caption(), "");
    EXPECT_FALSE(r.cmdBcountContinue.enabled());
}

}  // namespace
}  // namespace test
