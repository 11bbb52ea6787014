#include "ActivityFixture.h"

namespace {

using test::ActivityTest;

// The six result-type boxes of the result screen, as the activity and projects screens set them.
TEST_F(ActivityTest, EachResultTypeClearsTheOthersAndArrangesItsPage)
{
    rl::frmResult& r = result();
    rl::frmCharacteristicGroup& cg = program().frmCharacteristicGroup();
    struct Case {
        ui::CheckBox* box;
        bool bioTaxon;       // the biological "Continue =>" instead of the other one
        bool groupBoxesOff;  // the five bio result group types cleared
    };
    const std::vector<Case> cases = {
        {&r.chkField, false, false},  {&r.chkHabitat, false, false},
        {&r.chkSamples, false, true}, {&r.chkIndividual, false, true},
        {&r.chkTissue, false, true},  {&r.chkBiological, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->name());
        // Another type before, and what the biological result pages may have left behind.
        (c.box == &r.chkBiological ? r.chkField : r.chkBiological).setValue(1);
        for (ui::CheckBox* b : {&r.chkMTPC, &r.chkSTI})
            b->setValue(1);
        for (ui::Control* v : std::initializer_list<ui::Control*>{
                 &r.cmdSave, &r.cmdNext, &r.frameBiological, &r.txtBioResultGroup, &cg.lstHabitat})
            v->setVisible(true);

        c.box->setValue(1);
        for (const ui::CheckBox* b : {&r.chkField, &r.chkHabitat, &r.chkSamples, &r.chkIndividual,
                                      &r.chkTissue, &r.chkBiological})
            EXPECT_EQ(b->value(), b == c.box ? 1 : 0) << b->name();
        EXPECT_EQ(r.cmdContinue.visible(), !c.bioTaxon);
        EXPECT_EQ(r.cmdBioTaxonContinue.visible(), c.bioTaxon);
        EXPECT_FALSE(r.cmdSave.visible());
        EXPECT_FALSE(r.frameBiological.visible());
        EXPECT_FALSE(cg.lstHabitat.visible());
        EXPECT_EQ(r.chkMTPC.value() == 0 && r.chkSTI.value() == 0, c.groupBoxesOff);
        if (c.bioTaxon) {
            EXPECT_FALSE(r.cmdNext.visible());
            EXPECT_FALSE(r.txtBioResultGroup.visible());
        }
    }
}

TEST_F(ActivityTest, AHabitatResultTypeLeadsOnLikeAFieldOne)
{
    rl::frmResult& r = result();
    r.chkField.setValue(1);
    program().document().answers.moreData = rl::work::Answer::Yes;
    r.cmdContinue.setVisible(false);
    r.chkHabitat.setValue(1);
    EXPECT_EQ(r.chkField.value(), 0);
    EXPECT_TRUE(r.cmdContinue.visible());

    // Setting a box to 0 changes nothing else.
    r.cmdContinue.setVisible(false);
    r.chkHabitat.setValue(0);
    EXPECT_FALSE(r.cmdContinue.visible());
}

}  // namespace
