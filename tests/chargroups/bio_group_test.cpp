/*
 * Tests the bio result-group part of the result page: which inputs each group type shows and
 * keeps, when Continue is enabled, where Continue leads for each type, what Save writes and where
 * it goes next, and the round trip through the taxon list editor. Group types are given as
 * pointers to members so one loop can click the same box on each freshly opened page. Most tests
 * describe a group, then check the page, the document's committed bioGroup, the result-entry
 * screen or the output file.
 */
#include "BioFixture.h"

namespace test {
namespace {

TEST_F(BioTest, EachGroupTypeShowsItsInputsInBothModes)
{
    struct Case {
        ui::CheckBox rl::frmResult::*box;
        const char* code;
        const char* indicator;
        bool count, taxon;  // shown
        bool unitKept;
    };
    using R = rl::frmResult;
    // STFCB and STFCP share the code STFC and differ only in the indicator; only STFCP keeps a
    // unit already in cmbUOM, and only the four types that show a taxon keep the taxon text.
    const Case cases[] = {
        {&R::chkMTPC, "MTPC", "", false, false, false},
        {&R::chkSTGS, "STGS", "", true, true, false},
        {&R::chkSTI, "STI", "", true, true, false},
        {&R::chkSTFCB, "STFC", "B", false, true, false},
        {&R::chkSTFCP, "STFC", "P", false, true, true},
    };
    // Every case runs connected and stand-alone on a freshly opened bio page, so r and box are
    // taken anew each time.
    for (const bool standAlone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.code) + c.indicator + (standAlone ? " stand-alone" : ""));
            toBioPage(standAlone);
            rl::frmResult& r = result();
            // Values planted here and on result entry show what a click clears and what it leaves
            // alone.
            r.cmbUOM.setText("mm");
            r.cmbSubjectTaxon.setText("Salmo trutta");
            entry().lblSubjectTaxon.setCaption("Esox");
            entry().MSFlexresult.setVisible(true);
            ui::CheckBox& box = r.*c.box;
            user().click(box);
            EXPECT_EQ(r.groupTypeCode(), c.code);
            EXPECT_EQ(r.typeIndicator(), c.indicator);
            EXPECT_TRUE(r.txtBioResultGroup.seen());
            EXPECT_TRUE(r.txtResultGroupDescription.seen());
            EXPECT_EQ(r.txtCount.seen(), c.count);
            EXPECT_EQ(r.cmbSubjectTaxon.seen(), c.taxon);
            EXPECT_EQ(r.txtSpeciesNumber.seen(), c.taxon);
            EXPECT_EQ(r.cmbSubjectTaxon.text(), c.taxon ? "Salmo trutta" : "");
            EXPECT_EQ(r.classUnit(), c.unitKept ? "mm" : "");
            EXPECT_EQ(r.frameSubjectTaxon.visible(), c.taxon);
            // The choice stays on this page: result entry and the group screen take the
            // group from the document when they are next shown.
            EXPECT_TRUE(entry().MSFlexresult.visible());
            EXPECT_EQ(entry().lblSubjectTaxon.caption(), "Esox");
            EXPECT_EQ(groups().lblNeedResultGroup.caption(), "");
            EXPECT_FALSE(r.cmdBioContinue.enabled());
            // Only the types without an indicator are checked for the activity's group type name.
            if (*c.indicator == '\0')
                EXPECT_EQ(r.activityShown().groupType, r.groupTypeName());

            // Unchecking leaves the inputs; stand-alone shows the taxon editor button.
            user().type(r.txtBioResultGroup, "G1");
            // The taxon frame is hidden and Save shown first, so the checks below see only what
            // unchecking sets.
            r.frameSubjectTaxon.setVisible(false);
            r.cmdSave.setVisible(true);
            user().click(box);
            EXPECT_EQ(box.value(), 0);
            EXPECT_EQ(r.txtBioResultGroup.text(), "G1");
            EXPECT_EQ(r.groupTypeCode(), c.code);
            // After unchecking, the taxon frame comes back only stand-alone and not for MTPC, and
            // Save stays visible for every type except STI.
            EXPECT_EQ(r.frameSubjectTaxon.visible(), standAlone && c.box != &R::chkMTPC);
            EXPECT_EQ(r.cmdSave.visible(), c.box != &R::chkSTI);
        }
    }
}

TEST_F(BioTest, AnotherTypeUnchecksTheFirstAndKeepsTheTaxon)
{
    toBioPage();
    rl::frmResult& r = result();
    describe(r.chkSTI, "G1", ">Salmo trutta", "12");
    // Switching type unchecks STI and clears its ID and count but keeps the taxon; MTPC, which
    // shows no taxon, then clears the taxon text but not its list.
    user().click(r.chkSTGS);
    EXPECT_EQ(r.chkSTI.value(), 0);
    EXPECT_EQ(r.cmbSubjectTaxon.text(), "Salmo trutta");
    EXPECT_EQ(r.txtBioResultGroup.text(), "");
    EXPECT_EQ(r.txtCount.text(), "");
    user().click(r.chkMTPC);
    EXPECT_EQ(r.cmbSubjectTaxon.text(), "");
    EXPECT_EQ(r.cmbSubjectTaxon.listCount(), 3) << "the list keeps its rows";
}

TEST_F(BioTest, ContinueNeedsTheRequiredInputsOfTheType)
{
    struct Case {
        ui::CheckBox rl::frmResult::*box;
        const char* id;
        const char* count;
        const char* taxon;
        bool enabled;
    };
    using R = rl::frmResult;
    // MTPC needs only an ID, and a single space passes; STGS needs both a count and a taxon; STI
    // passes with a typed rather than picked taxon; STFCB needs no count; STFCP without a taxon
    // stays disabled.
    const Case cases[] = {
        {&R::chkMTPC, " ", "", "", true},
        {&R::chkSTGS, "G1", "", ">Salmo trutta", false},
        {&R::chkSTGS, "G1", "14", ">Salmo trutta", true},
        {&R::chkSTGS, "G1", "14", "", false},
        {&R::chkSTI, "G1", "3", "Salmo", true},
        {&R::chkSTFCB, "G1", "", ">Baetis", true},
        {&R::chkSTFCP, "G1", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.count + "/" + c.taxon);
        toBioPage();
        describe(result().*c.box, c.id, c.taxon, c.count);
        EXPECT_EQ(result().cmdBioContinue.enabled(), c.enabled);
    }

    // Emptying a required input disables it again.
    rl::frmResult& r = result();
    // The page the last case (STFCP) left is reused and described again as STGS.
    describe(r.chkSTGS, "G1", ">Salmo trutta", "14");
    ASSERT_TRUE(r.cmdBioContinue.enabled());
    user().clear(r.txtCount);
    EXPECT_FALSE(r.cmdBioContinue.enabled());
    // STI with the ID typed last while the count is empty stays disabled.
    user().click(r.chkSTI);
    user().pick(r.cmbSubjectTaxon, "Salmo trutta");
    // The count is empty because switching types clears it, as the previous test shows.
    user().type(r.txtBioResultGroup, "G9");
    EXPECT_FALSE(r.cmdBioContinue.enabled());
}

TEST_F(BioTest, AnIndividualsTaxonReachesResultEntryAsItsContinueCommitsIt)
{
    toBioPage();
    rl::frmResult& r = result();
    // The quotes around the file entry are dropped but its leading spaces stay, in the list item
    // and later in the committed taxon.
    writeRootFile("c:\\reedlark\\species.txt", "\"  Esox lucius\"\r\n");
    r.reloadSubjectTaxa();
    describe(r.chkSTI, "G1", "  Salmo ", "2");
    // Typing is no step: nothing is committed yet.
    EXPECT_EQ(program().document().bioGroup.subjectTaxon, "");
    user().pick(r.cmbSubjectTaxon, "  Esox lucius");
    user().type(r.txtSpeciesNumber, "3");
    // Only Continue commits: the picked taxon replaces the typed one, and the species number goes
    // with it.
    user().click(r.cmdBioContinue);
    const rl::work::BioGroup& group = program().document().bioGroup;
    EXPECT_EQ(group.subjectTaxon, "  Esox lucius");
    EXPECT_EQ(group.speciesNumber, "3");
    EXPECT_EQ(group.typeCode, "STI");
    EXPECT_EQ(group.typeName, "Single Taxon Individuals");
    // The individuals page shows the committed taxon, trimmed.
    EXPECT_EQ(entry().lblSubjectTaxon.caption(), "Esox lucius");
    EXPECT_EQ(entry().lblSpeciesNumber.caption(), "3");
}

TEST_F(BioTest, ContinueRoutesByTypeAndCountsTheIndividuals)
{
    struct Case {
        const char* count;
        int rows;
    };
    // Counts are read from their leading digits: "3.7" gives 3, "1E99" gives 1, "x1" gives 0 and "
    // 7" gives 7. Rows are numbered from 1, so the last row's text equals the count.
    for (const Case c : {Case{"12", 12}, {"3.7", 3}, {"x1", 0}, {"1E99", 1}, {" 7", 7}}) {
        SCOPED_TRACE(c.count);
        toBioPage();
        rl::frmResult& r = result();
        describe(r.chkSTI, "G1", ">Salmo trutta", c.count);
        user().type(r.txtSpeciesNumber, "2");
        user().click(r.cmdBioContinue);
        EXPECT_EQ(entry().lstIndividual.listCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(entry().lstIndividual.list(c.rows - 1), std::to_string(c.rows));
        }
        EXPECT_TRUE(entry().frameSingleTaxonIndividual.visible());
        EXPECT_FALSE(entry().MSFlexresult.visible());
        EXPECT_FALSE(entry().cmdChoices.enabled());
        EXPECT_EQ(program().document().bioGroup.subjectTaxon, "Salmo trutta");
        EXPECT_EQ(program().document().bioGroup.speciesNumber, "2");
        // For STI the result page stays behind with Save shown, the bio frame hidden and Return
        // disabled.
        EXPECT_TRUE(r.cmdSave.visible());
        EXPECT_FALSE(r.frameBiological.visible());
        EXPECT_FALSE(r.cmdReturn.enabled());
    }

    // STFC routes by indicator, P to the physical condition frame and B to the biological one, and
    // neither shows Save.
    for (const bool physical : {true, false}) {
        SCOPED_TRACE(physical ? "STFC/P" : "STFC/B");
        toBioPage();
        rl::frmResult& r = result();
        describe(physical ? r.chkSTFCP : r.chkSTFCB, "G2", ">Baetis");
        user().click(r.cmdBioContinue);
        EXPECT_TRUE((physical ? r.framePhysicalCondition : r.frameBioCondition).seen());
        EXPECT_FALSE(r.cmdSave.visible());
        EXPECT_FALSE(r.frmResults.visible());
        // "<= Back" returns to the group as it was described.
        user().click(physical ? r.cmbBioPhysycalBack : r.cmdBioConditionBack);
        EXPECT_TRUE(r.frameBiological.seen());
        EXPECT_TRUE(r.frameSubjectTaxon.seen());
        EXPECT_TRUE(r.cmdBioContinue.enabled());
        EXPECT_EQ(r.txtBioResultGroup.text(), "G2");
    }
}

TEST_F(BioTest, SaveWritesTheGroupAndGoesOnToTheCharacteristicGroups)
{
    toBioPage();
    rl::frmResult& r = result();
    describe(r.chkSTGS, "G1", ">Salmo trutta", "14");
    user().type(r.txtResultGroupDescription, "pool 2");
    user().type(r.txtSpeciesNumber, "3");
    user().click(r.cmdBioContinue);
    user().click(r.cmdSave);
    // The species number goes out as "sp.3" after the taxon, followed by the count and the
    // description, each line ending in a comma and CRLF.
    EXPECT_EQ(tp->file(output()),
              "Bio Result Group,G1,STGS,\r\nBio Result Group Subject Taxon,Salmo trutta,sp.3,\r\n"
              "Count,14,\r\nBio Result Group Description,pool 2,\r\n");
    // The page empties its species number; the group's results still carry it.
    EXPECT_EQ(r.txtSpeciesNumber.text(), "");
    EXPECT_EQ(program().document().bioGroup.subjectTaxon, "Salmo trutta");
    EXPECT_EQ(program().document().bioGroup.speciesNumber, "3");
    EXPECT_FALSE(r.visible());
    EXPECT_TRUE(groups().visible());
    // The group screen opens under the single-taxon summary caption while the result page hides
    // its emptied ID.
    EXPECT_EQ(groups().lblNeedResultGroup.caption(), "Single Taxon Group Summary");
    EXPECT_EQ(r.txtBioResultGroup.text(), "");
    EXPECT_FALSE(r.txtBioResultGroup.visible());
    EXPECT_TRUE(r.cmdReturn.enabled());
    EXPECT_TRUE(entry().cmdSave.enabled());
}

TEST_F(BioTest, SaveOffersRefreshOnlyWhenNoGroupFitsTheActivity)
{
    using R = rl::frmResult;
    struct Case {
        const char* what;
        ui::CheckBox R::*type;
        const char* taxon;
        const char* count;
        bool noGroup;
    };
    // Only the census case finds no group; then the bio view button, the HALVEN frame and the
    // no-match frame all show, and when a group fits, none of them does.
    const std::vector<Case> cases = {
        {"a fish summary group exists", &R::chkSTGS, ">Salmo trutta", "14", false},
        {"no fish census group", &R::chkMTPC, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toBioPage({"Routine Sample", "Sample", "Biological", "Taxon Abundance", "Fish/Nekton"});
        R& r = result();
        describe(r.*c.type, "G1", c.taxon, c.count);
        user().click(r.cmdBioContinue);
        user().click(r.cmdSave);
        ASSERT_TRUE(groups().visible());
        EXPECT_EQ(groups().lstGroups.listCount() == 0, c.noGroup);
        EXPECT_EQ(groups().cmdBioView.usable(), c.noGroup);
        EXPECT_EQ(groups().frameGoToHalven.seen(), c.noGroup);
        EXPECT_EQ(groups().frameNoActivityMatch.seen(), c.noGroup);
    }
}

// An individuals group is saved per individual: its result entry offers no "Save =>" nor
// "Add Lab Info =>" until an individual is picked.
TEST_F(BioTest, AnIndividualsGroupSavesNothingUntilAnIndividualIsPicked)
{
    toBioPage({"Routine Sample", "Sample", "Biological", "Taxon Abundance", "Fish/Nekton"});
    rl::frmResult& r = result();
    describe(r.chkSTI, "G1", ">Salmo trutta", "3");
    user().click(r.cmdBioContinue);
    user().click(r.cmdSave);
    ASSERT_TRUE(groups().visible());
    ASSERT_GT(groups().lstGroups.listCount(), 0) << "no group fits the individuals";
    user().pick(groups().lstGroups, 0);
    user().click(groups().cmdNext);
    rl::frmDataEntry& e = entry();
    ASSERT_TRUE(e.frameSingleTaxonIndividual.seen());
    // Both buttons stay unusable until an individual is picked; "2" is one of the three rows the
    // count of 3 makes.
    EXPECT_FALSE(e.cmdSave.usable());
    EXPECT_FALSE(e.cmdLabTest.usable());
    user().pick(e.lstIndividual, "2");
    EXPECT_TRUE(e.cmdSave.usable());
    EXPECT_TRUE(e.cmdLabTest.usable());
}

TEST_F(BioTest, TaxonOpensTheListEditorAndItsSaveReturnsWithTheNewList)
{
    toBioPage();
    rl::frmResult& r = result();
    user().click(r.chkSTGS);
    // The taxon button leaves the result page for the preferences screen's species import and sets
    // taxaFromResults; its exit menu brings the result page back.
    user().click(r.cmdSubjectTaxon);
    EXPECT_FALSE(r.visible());
    EXPECT_TRUE(program().document().taxaFromResults);
    rl::frmPreferencesExport& x = program().frmPreferencesExport();
    EXPECT_TRUE(x.frameImportSpecies.seen());
    EXPECT_FALSE(x.frameGroup.visible());
    // The species file is written while the editor is open, and the list reloaded on return holds
    // exactly its one line.
    writeRootFile("c:\\reedlark\\species.txt", "Esox lucius\r\n");
    user().openMenu(x.mnuExit);
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(r.cmbSubjectTaxon.items(), Items{"Esox lucius"});
    EXPECT_TRUE(r.frameBiological.seen());
}

}  // namespace
}  // namespace test
