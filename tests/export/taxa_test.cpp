/*
 * Drives the subject-taxon list editor, the export screen's species page, as it is reached from
 * the activity screen, the results screen and the Set Up road. Tests write species.txt first where
 * needed, search the taxa table through the fake database, pick rows into lstSpeciesOut, and then
 * check the saved file, the combos reloaded from it and the screen that Exit or Save returns to.
 * The document's taxaFromActivity and taxaFromResults flags decide where the editor goes back.
 */
#include "ExportFixture.h"

namespace {

using Items = std::vector<std::string>;
constexpr const char* kSpecies = "c:\\reedlark\\species.txt";

// The subject-taxon list editor, reached from the activity screen's biological page.
class TaxonEditorTest : public test::ExportFixture {
protected:
    TaxonEditorTest()
    {
        // The blank third row lets a test pick an empty name, which must add nothing.
        answer("FROM tsrchar", {"search_name", "display_name", "d_scr_type_cd"},
               {{"SALMO SALAR", "Salmo salar", "TAXA"},
                {"SALMO TRUTTA", "Salmo trutta", "TAXA"},
                {"", "", "TAXA"}});
    }

    rl::frmActivity& act() { return tp.program.frmActivity(); }
    rl::frmResult& result() { return tp.program.frmResult(); }

    // What the start-up screen leaves, then an individual biological sample's "Taxon =>".
    void openFromActivity()
    {
        auto& lg = logon();
        // Sets what logging on would leave (credentials, format, organization on the label and in
        // the work) without the start-up screen, then makes an individual biological sample whose
        // Taxon button opens the editor.
        tp.program.work().credentials = {"fieldbio", "pw"};
        lg.chooseFormat(false);
        lg.lblOrganizationSelect.setCaption("ABC");
        tp.program.work().organization = rl::work::Organization("ABC");
        act().show();
        user.type(act().txtNewActivity, "B1");
        user.click(act().optSample);
        user.pick(act().lstActivityCategory, "Routine Sample");
        user.pick(act().lstMedium, "Biological");
        user.click(act().cmdOK);
        user.click(act().chkIndividual);
        user.click(act().cmdTaxon);
    }
    // Raw bytes, so each test sets the exact line ends the editor reads.
    void species(const std::string& bytes) { test::writeBytes(tp.path(kSpecies), bytes); }
    void search(const std::string& text)
    {
        user.type(exp().txtTaxa, text);
        user.click(exp().cmdTaxaNext);
    }
};

TEST_F(TaxonEditorTest, OpensOnTheFileAndCreatesAMissingOne)
{
    openFromActivity();
    EXPECT_TRUE(exp().frameImportSpecies.seen());
    EXPECT_FALSE(exp().frameSelectOrganization.seen());
    EXPECT_FALSE(exp().optCharacteristicGroups.enabled());
    EXPECT_EQ(exp().lblOrganization.caption(), "ABC");
    EXPECT_EQ(exp().lblSelectedCategory.caption(), "Species List");
    // Opening creates a missing species.txt and shows an empty list; Next waits until the search
    // box is touched.
    EXPECT_TRUE(tp.platform.files().exists(kSpecies));
    EXPECT_EQ(exp().lstSpeciesOut.listCount(), 0);
    EXPECT_FALSE(exp().cmdTaxaNext.enabled());
}

TEST_F(TaxonEditorTest, SearchIsInUpperCaseWithBoundValues)
{
    openFromActivity();
    // The box is upper-cased in place with its blanks; the search binds "TAXA" and the trimmed
    // text between % signs, the quote passed as a value.
    search("  o'brien ");
    EXPECT_EQ(exp().txtTaxa.text(), "  O'BRIEN ");
    EXPECT_EQ(paramsOf("FROM tsrchar"), (Items{"TAXA", "%O'BRIEN%"}));
    EXPECT_FALSE(exp().busy());

    // Clearing the box enables Next, and an empty search binds "%%".
    user.clear(exp().txtTaxa);
    EXPECT_TRUE(exp().cmdTaxaNext.enabled());
    user.click(exp().cmdTaxaNext);
    EXPECT_EQ(paramsOf("FROM tsrchar"), (Items{"TAXA", "%%"}));

    // A failed search shows a message and the program keeps running.
    db.failOn = "FROM tsrchar";
    search("x");
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_FALSE(tp.program.ended());
}

TEST_F(TaxonEditorTest, PicksAreSortedTwiceAddedNamesGoTogetherAndSaveReloadsBothLists)
{
    species("Zander\r\n");
    openFromActivity();
    search("salmo");
    // Picks are kept in name order and merged with Zander from the file: trutta, salar, trutta
    // again give salar before two truttas.
    user.pickRow(exp().MSHFlexCritters, 1);
    user.pickRow(exp().MSHFlexCritters, 0);
    user.pickRow(exp().MSHFlexCritters, 1);
    user.pickRow(exp().MSHFlexCritters, 2);  // an empty name adds nothing
    EXPECT_EQ(exp().lstSpeciesOut.items(),
              (Items{"Salmo salar", "Salmo trutta", "Salmo trutta", "Zander"}));

    // Deleting one "Salmo trutta" removes both, and Delete is disabled again with nothing picked.
    user.pick(exp().lstSpeciesOut, 2);
    user.click(exp().cmdTaxaDelete);
    EXPECT_EQ(exp().lstSpeciesOut.items(), (Items{"Salmo salar", "Zander"}));
    EXPECT_FALSE(exp().cmdTaxaDelete.enabled());

    // Save writes the list with CR LF, returns to the activity screen and reloads both screens'
    // subject-taxon combos from the file.
    user.click(exp().cmdTaxaSave);
    EXPECT_EQ(tp.file(kSpecies), "Salmo salar\r\nZander\r\n");
    EXPECT_FALSE(exp().visible());
    EXPECT_TRUE(act().visible());
    EXPECT_EQ(act().cmbSubjectTaxon.items(), (Items{"Salmo salar", "Zander"}));
    EXPECT_EQ(result().cmbSubjectTaxon.items(), (Items{"Salmo salar", "Zander"}));
    EXPECT_TRUE(tp.program.document().taxaFromActivity);
}

TEST_F(TaxonEditorTest, ANameWithACommaIsSavedQuotedAndComesBackWhole)
{
    // The reader splits unquoted lines at commas, so this name must be saved quoted to come back
    // as one entry.
    answer("FROM tsrchar", {"search_name", "display_name", "d_scr_type_cd"},
           {{"GAMMARUS, JUV", "Gammarus, juvenile", "TAXA"}});
    openFromActivity();
    search("gam");
    user.pickRow(exp().MSHFlexCritters, 0);
    user.click(exp().cmdTaxaSave);
    EXPECT_EQ(tp.file(kSpecies), "\"Gammarus, juvenile\"\r\n");
    EXPECT_EQ(act().cmbSubjectTaxon.items(), Items{"Gammarus, juvenile"});
}

TEST_F(TaxonEditorTest, ExitReturnsWhereTheEditorWasOpenedWithoutSaving)
{
    species("Zander\r\n");
    openFromActivity();
    search("salmo");
    user.pickRow(exp().MSHFlexCritters, 0);
    // Exit after a pick leaves the file and combos as they were and clears the species option.
    user.openMenu(exp().mnuExit);
    EXPECT_TRUE(act().visible());
    EXPECT_FALSE(exp().visible());
    EXPECT_EQ(tp.file(kSpecies), "Zander\r\n");
    EXPECT_EQ(act().cmbSubjectTaxon.items(), Items{"Zander"});
    EXPECT_FALSE(exp().optSpecies.value());

    // Opened again, the editor shows the file, not the unsaved pick.
    user.click(act().cmdTaxon);
    EXPECT_EQ(exp().lstSpeciesOut.items(), Items{"Zander"});
    user.openMenu(exp().mnuExit);

    // The results screen's way in (its flag set as its "Taxon =>" sets it) returns there.
    tp.program.document().taxaFromActivity = false;
    act().hide();
    tp.program.document().taxaFromResults = true;
    exp().openForSpecies("ABC", true);
    EXPECT_FALSE(exp().frameGroup.seen());
    user.openMenu(exp().mnuExit);
    EXPECT_TRUE(result().visible());
    EXPECT_EQ(result().cmbSubjectTaxon.items(), Items{"Zander"});
}

TEST_F(TaxonEditorTest, TheSetUpRoadForgetsEarlierTaxonRoadsAndItsSaveStays)
{
    // Opened first from Set Up and then from the activity screen; opening from Set Up again clears
    // taxaFromActivity.
    openSetUp();
    user.openMenu(exp().mnuExit);
    logon().hide();
    openFromActivity();
    user.openMenu(exp().mnuExit);
    act().hide();
    logon().show();
    user.openMenu(logon().mnuReferenceLists);
    EXPECT_FALSE(tp.program.document().taxaFromActivity);
    organization("ABC");
    user.click(exp().cmdTripsExit);
    user.click(exp().optSpecies);
    EXPECT_TRUE(exp().frameImportSpecies.seen());
    // On this road Save keeps the export screen, returning to the category frame and clearing the
    // species option.
    user.click(exp().cmdTaxaSave);
    EXPECT_TRUE(exp().visible());
    EXPECT_FALSE(exp().frameImportSpecies.seen());
    EXPECT_TRUE(exp().frameGroup.seen());
    EXPECT_FALSE(exp().optSpecies.value());
    user.click(exp().optSpecies);  // the option opens the editor again
    EXPECT_TRUE(exp().frameImportSpecies.seen());
    user.openMenu(exp().mnuExit);
    EXPECT_TRUE(logon().visible());
    EXPECT_FALSE(exp().optSpecies.value());
}

}  // namespace
