/*
 * Drives a connected batch activity's biological page through the fake user. It checks that the
 * three intents exclude each other and show their own controls, that subject taxa are read from
 * the species file, and that biopart names with commas are quoted for the batch form. It also
 * checks that a chosen intent or community reaches the characteristic group and result screens.
 * The helpers run in order: openPage reaches the page, an intent is clicked, then continueActivity
 * commits it with a start date.
 */
#include "ActivityFixture.h"

#include "activity/ActivityLists.h"

namespace {

using test::ActivityTest;
using Items = std::vector<std::string>;

class BiologicalTest : public ActivityTest {
protected:
    // A biological sample on its biological page.
    void openPage()
    {
        describe("B1", true, "Routine Sample", "Biological");
        user().click(act().cmdOK);
        // A fatal failure inside this helper returns only from the helper, so the calling test
        // goes on unless it checks for fatal failures itself.
        ASSERT_TRUE(act().frameBiological.seen());
    }
    // The taxon abundance's community, "Next =>", a start date and "Continue =>".
    void continueActivity(const std::string& community)
    {
        user().pick(act().lstCommunity, community);
        user().click(act().cmdNext);
        user().pickDate(act().calActivity, base::Date{2026, 6, 3});
        user().click(act().cmdActDateTimeNext);
    }
    // Each test that needs taxa writes the species file before clicking an intent, because the
    // list is read on an intent change.
    void writeSpecies(const std::string& bytes)
    {
        test::writeBytes(tp->path("c:\\reedlark\\species.txt"), bytes);
    }
};

TEST_F(BiologicalTest, IntentsExcludeEachOtherAndPresetTheResultType)
{
    openPage();
    struct Case {
        // A pointer to member, so one loop can click each intent box of the current frmActivity.
        ui::CheckBox rl::frmActivity::*box;
        const char* text;
        bool community, taxon, biopart;
    };
    const std::vector<Case> cases = {
        {&rl::frmActivity::chkIndividual, "Individual", false, true, false},
        {&rl::frmActivity::chkTissue, "Tissue", false, true, true},
        {&rl::frmActivity::chkTaxonAbundance, "Taxon Abundance", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        user().click(act().*c.box);
        // Sums the three boxes' values, which must be exactly one after each click, so a newly
        // clicked intent clears the one before it.
        int checked =
            act().chkIndividual.value() + act().chkTissue.value() + act().chkTaxonAbundance.value();
        EXPECT_EQ(checked, 1);
        for (const std::string& where : {act().lblIntentDisplay.caption()})
            EXPECT_EQ(where, c.text);
        EXPECT_EQ(act().lstCommunity.seen(), c.community);
        EXPECT_EQ(act().cmbSubjectTaxon.seen(), c.taxon);
        EXPECT_EQ(act().lstBiopart.seen(), c.biopart);
        // Next stays disabled because none of the cases has yet given its taxon, biopart or
        // community.
        EXPECT_FALSE(act().cmdNext.enabled());
    }
    // The activity's "Continue =>" commits the last intent, which the group screen draws and
    // the result screen takes.
    continueActivity("Benthic Macroinvertebrates");
    // The group screen is shown so that it draws its filters from what "Continue =>" committed.
    program().frmCharacteristicGroup().show();
    for (const std::string& where : {program().frmCharacteristicGroup().lblNeedIntent.caption(),
                                     result().activityShown().intent})
        EXPECT_EQ(where, "Taxon Abundance");
}

TEST_F(BiologicalTest, SubjectTaxaComeFromTheSpeciesFileOnEveryIntentChange)
{
    // Three lines: a plain name, a quoted name that keeps its comma, and an unquoted line split at
    // its comma into two taxa, which gives the four items expected below.
    writeSpecies(
        "Salmo trutta\r\n\"Perca fluviatilis, juvenile\"\r\nEsox lucius, Rutilus rutilus\r\n");
    openPage();
    user().click(act().chkIndividual);
    const Items taxa = {"Salmo trutta", "Perca fluviatilis, juvenile", "Esox lucius",
                        "Rutilus rutilus"};
    EXPECT_EQ(act().cmbSubjectTaxon.items(), taxa);
    EXPECT_TRUE(act().frameSubjectTaxon.seen()) << "connected: the list editor is offered";

    user().type(act().cmbSubjectTaxon, "Salmo");
    // A second click clears the box and reads the list again, and the list must not gain
    // duplicates.
    user().click(act().chkIndividual);  // cleared again: nothing chosen, the list read once more
    EXPECT_EQ(act().chkIndividual.value(), 0);
    EXPECT_EQ(act().cmbSubjectTaxon.items(), taxa) << "no entry twice";
    EXPECT_EQ(act().cmbSubjectTaxon.text(), "Salmo") << "the typed taxon stays";
}

TEST_F(BiologicalTest, AMissingSpeciesFileLeavesAnEmptyListAndNoMessage)
{
    openPage();
    // No species file was written in this test, so the intent change reads from a missing file.
    user().click(act().chkTissue);
    EXPECT_TRUE(act().cmbSubjectTaxon.items().empty());
    EXPECT_EQ(act().fault(), "");
    user().type(act().cmbSubjectTaxon, "Salmo trutta");
    EXPECT_EQ(act().lblSubjectTaxonView.caption(), "Salmo trutta");
    EXPECT_EQ(act().activityValues().subjectTaxon, "Salmo trutta");
}

TEST_F(BiologicalTest, ABiopartWithACommaIsQuotedOnlyForTheBatchFile)
{
    openPage();
    user().click(act().chkTissue);
    struct Case {
        const char* name;
        const char* batch;
    };
    // Names with commas gain double quotes in the batch caption, a name without one such as Skin
    // is unchanged, and the view label always shows the plain name.
    for (const Case& c : {Case{"Bone, marrow", "\"Bone, marrow\""},
                          Case{"Fish fillet, right, skin off", "\"Fish fillet, right, skin off\""},
                          Case{"Skin", "Skin"}}) {
        user().pick(act().lstBiopart, c.name);
        EXPECT_EQ(act().lblBioPart.caption(), c.batch);
        EXPECT_EQ(act().lblBioPartView.caption(), c.name);
        // The activity commits the batch form; the KAV record takes the quotes back out.
        EXPECT_EQ(act().activityValues().bioPart, c.batch);
    }
}

TEST_F(BiologicalTest, TissueNeedsATaxonAndABiopart)
{
    openPage();
    user().click(act().chkTissue);
    user().type(act().cmbSubjectTaxon, "Salmo trutta");
    EXPECT_FALSE(act().cmdNext.enabled());
    user().pick(act().lstBiopart, "Liver");
    EXPECT_TRUE(act().cmdNext.enabled());
    // Twelve backspaces erase all of "Salmo trutta", and the empty taxon disables Next again.
    user().type(act().cmbSubjectTaxon, std::string(12, '\b'));
    EXPECT_FALSE(act().cmdNext.enabled());
}

TEST_F(BiologicalTest, ACommunityGoesToEveryScreenThatKeepsIt)
{
    openPage();
    user().click(act().chkTaxonAbundance);
    // The community list must equal exactly what activity::communities returns.
    EXPECT_EQ(act().lstCommunity.items(), rl::activity::communities());
    user().pick(act().lstCommunity, "Benthic Macroinvertebrates");
    for (const std::string& where :
         {act().lblCommunity.caption(), act().lblCommunityView.caption()})
        EXPECT_EQ(where, "Benthic Macroinvertebrates");
    EXPECT_TRUE(act().cmdNext.enabled());

    user().click(act().cmdViewBiological);
    EXPECT_TRUE(act().frameBioView.seen());
    EXPECT_EQ(act().lblIntentDisplay.caption(), "Taxon Abundance");
    user().click(act().cmdBioViewBack);
    EXPECT_TRUE(act().frameInfo.seen());

    user().click(act().cmdNext);
    EXPECT_TRUE(act().frameCalendar.seen());
    EXPECT_EQ(act().frameCalendar.caption(), "Select Activity Start Date");
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());
    // Its "Continue =>" commits the community, which the group screen draws and the result
    // screen takes.
    user().click(act().cmdActDateTimeNext);
    auto& cg = program().frmCharacteristicGroup();
    cg.show();
    for (const std::string& where :
         {cg.lblNeedCommunity.caption(), result().activityShown().community,
          result().lblCommunity.caption()})
        EXPECT_EQ(where, "Benthic Macroinvertebrates");
}

TEST_F(BiologicalTest, StandAloneOffersNoTaxonListEditor)
{
    // The start-up screen's stand-alone box is set before the page opens, so the page treats the
    // work as stand-alone.
    program().frmLogon().chkStandAlone.setValue(1);
    openPage();
    user().click(act().chkIndividual);
    EXPECT_FALSE(act().frameSubjectTaxon.seen());
}

TEST_F(BiologicalTest, TheTaxonButtonOpensTheListEditorForTheOrganization)
{
    openPage();
    user().click(act().chkIndividual);
    user().click(act().cmdTaxon);
    // The taxon button hides the activity screen and opens the preferences export screen for ORG1
    // on its species option. It also marks in the document that the taxa list was asked for from
    // the activity.
    EXPECT_FALSE(act().visible());
    auto& pe = program().frmPreferencesExport();
    EXPECT_TRUE(pe.visible());
    EXPECT_EQ(pe.lblOrganization.caption(), "ORG1");
    EXPECT_TRUE(pe.optSpecies.value());
    EXPECT_TRUE(program().document().taxaFromActivity);
}

}  // namespace
