#include "ActivityFixture.h"

namespace {

using test::ActivityTest;

// The six result-type boxes of the result screen, as the activity and projects screens set them.
TEST_F(ActivityTest, EachResultTypeClearsTheOthersAndArrangesItsPage)
{
    rl::frmResult& r = result();
    rl::frmCharacteristicGroup& cg = program().frmCharacteristicGroup();
    using Type = rl::frmResult::ResultType;
    struct Case {
        Type type;
        bool bioTaxon;       // the biological "Continue =>" instead of the other one
        bool groupBoxesOff;  // the five bio result group types cleared
    };
    const std::vector<Case> cases = {
        {Type::Field, false, false},  {Type::Habitat, false, false},
        {Type::Samples, false, true}, {Type::Individual, false, true},
        {Type::Tissue, false, true},  {Type::Biological, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Another type before, and what the biological result pages may have left behind.
        r.chooseResultType(c.type == Type::Biological ? Type::Field : Type::Biological);
        for (ui::CheckBox* b : {&r.chkMTPC, &r.chkSTI})
            b->setValue(1);
        for (ui::Control* v : std::initializer_list<ui::Control*>{
                 &r.cmdSave, &r.cmdNext, &r.frameBiological, &r.txtBioResultGroup, &cg.lstHabitat})
            v->setVisible(true);

        r.chooseResultType(c.type);
        EXPECT_EQ(r.resultType(), c.type);
        EXPECT_EQ(r.cmdContinue.visible(), !c.bioTaxon);
        EXPECT_EQ(r.cmdBioTaxonContinue.visible(), c.bioTaxon);
        EXPECT_FALSE(r.cmdSave.visible());
        EXPECT_FALSE(r.frameBiological.visible());
        // The group screen's lists are its own: it lays them out as it opens on them.
        EXPECT_TRUE(cg.lstHabitat.visible());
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
    r.chooseResultType(rl::frmResult::ResultType::Field);
    program().document().answers.moreData = rl::work::Answer::Yes;
    r.cmdContinue.setVisible(false);
    r.chooseResultType(rl::frmResult::ResultType::Habitat);
    EXPECT_EQ(r.resultType(), rl::frmResult::ResultType::Habitat);
    EXPECT_TRUE(program().document().habitatResultType);
    EXPECT_TRUE(r.cmdContinue.visible());

    // The type held chosen again changes nothing else.
    r.cmdContinue.setVisible(false);
    r.chooseResultType(rl::frmResult::ResultType::Habitat);
    EXPECT_FALSE(r.cmdContinue.visible());

    // A habitat category marked by the activity screen, then another type preset while the
    // page still holds it: the document follows the type.
    r.chooseResultType(rl::frmResult::ResultType::Field);
    program().document().habitatResultType = true;
    r.chooseResultType(rl::frmResult::ResultType::Field);
    EXPECT_FALSE(program().document().habitatResultType);
}

}  // namespace
