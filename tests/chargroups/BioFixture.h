#pragma once

#include "GroupFixture.h"

namespace test {

// The bio result group page of a taxon-abundance activity, with the subject-taxon list and the
// common class list the screen reads.
class BioTest : public GroupTest {
protected:
    void toBioPage(bool standAlone = false, base::QueryRunner* db = nullptr)
    {
        open(standAlone, "REEDBAY", false, db);
        // Only a biological taxon abundance activity has the page.
        rl::work::Activity& committed = program().document().activity;
        committed.medium = committed.mediumShown = "Biological";
        committed.taxonAbundance = true;
        showBioPage();
    }

    // The biological result page of this activity.
    void toBioPage(const Activity& a)
    {
        open();
        writeLists();
        activity(a);
        result().hide();
        showBioPage();
    }

    // The result page on its biological type, the activity's details written.
    void showBioPage()
    {
        writeLists();
        rl::frmResult& r = result();
        r.chooseResultType(rl::frmResult::ResultType::Biological);
        program().document().detailsWritten = true;
        program().open<rl::frmResult>();
        user().click(r.cmdBioTaxonContinue);
        ASSERT_TRUE(r.frameBiological.seen());
    }

    // The species and physical classes lists the result page offers.
    void writeLists()
    {
        writeRootFile("c:\\reedlark\\species.txt", "Salmo trutta\r\nBaetis, Caenis\r\n");
        writeRootFile("c:\\reedlark\\physical.txt",
                      "Fish Fork Length\r\nAge\r\nWeight\r\nGonad ripeness, visual scale of 5\r\n");
    }

    void writeRootFile(const std::string& programPath, const std::string& bytes)
    {
        std::filesystem::create_directories(tp->path(programPath).parent_path());
        writeBytes(tp->path(programPath), bytes);
    }

    // A group of this type described on the page; a taxon starting with '>' is picked.
    void describe(ui::CheckBox& type, const std::string& id, const std::string& taxon,
                  const std::string& count = {})
    {
        rl::frmResult& r = result();
        user().click(type);
        user().type(r.txtBioResultGroup, id);
        if (!count.empty())
            user().type(r.txtCount, count);
        if (!taxon.empty() && taxon[0] == '>')
            user().pick(r.cmbSubjectTaxon, taxon.substr(1));
        else if (!taxon.empty())
            user().type(r.cmbSubjectTaxon, taxon);
    }

    // An STFC/P group on to its common class page with this class and unit.
    void toCounts(const std::string& commonClass = "Fish Fork Length",
                  const std::string& unit = "mm")
    {
        rl::frmResult& r = result();
        describe(r.chkSTFCP, "G3", ">Salmo trutta");
        user().click(r.cmdBioContinue);
        user().click(r.cmdPhysicalConditionContinue);
        user().pick(r.cmbCommonClass, commonClass);
        if (!unit.empty())
            user().pick(r.cmdUOM.visible() ? r.cmdUOM : r.cmbUOM, unit);
    }

    void pcount(const std::string& lower, const std::string& upper, const std::string& count)
    {
        rl::frmResult& r = result();
        user().type(r.txtLowerCount, lower);
        user().type(r.txtUpperCount, upper);
        user().type(r.txtClassResultCount, count);
        user().click(r.cmdPcountContinue);
    }

    // An STFC/B group on to its counts page with these condition boxes checked.
    void toConditions(std::initializer_list<ui::CheckBox*> boxes)
    {
        rl::frmResult& r = result();
        describe(r.chkSTFCB, "G2", ">Salmo trutta");
        user().click(r.cmdBioContinue);
        for (ui::CheckBox* b : boxes)
            user().click(*b);
        user().click(r.cmdBioConditionContinue);
    }
};

}  // namespace test
