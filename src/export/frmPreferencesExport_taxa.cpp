// The subject-taxon list editor: search the database's taxa, pick names into the list, save it.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/SubjectTaxonList.h"
#include "common/Visibility.h"
#include "export/frmPreferencesExport.h"
#include "navigation/VisitRoutes.h"

namespace rl {

namespace {

// The query's two placeholders are bound in order: the type code (cmdTaxaNext_Click passes "TAXA")
// and the LIKE pattern. Matches come back sorted by search_name.
const char* const kTaxaQuery =
    "SELECT search_name, display_name, d_scr_type_cd FROM tsrchar "
    "WHERE d_scr_type_cd = ? AND search_name LIKE ? ORDER BY search_name";

}  // namespace

// Problems from reading or creating the species file are collected rather than thrown. The frames
// still switch to the species editor, and the problems show at the end.
void frmPreferencesExport::optSpecies_Click()
{
    m_problems.clear();
    txtTaxa.setText("");
    lstSpeciesOut.clear();
    lblCreatedFiles.setVisible(false);
    lstCreatedFiles.setVisible(false);

    program.platform().closeAll();
    platform::Files& files = program.platform().files();
    try {
        if (files.exists(taxa::kSpeciesFile)) {
            // In one step: the list may hold every taxon of the database.
            lstSpeciesOut.setItems(taxa::loadSubjectTaxa(files));
        } else {
            files.createEmpty(taxa::kSpeciesFile);
        }
    } catch (const platform::FileError& e) {
        addProblem(fileMessage(e));
    }

    lblSelectedCategory.setCaption("Species List");
    setShown({&frameCharacteristicGroup, &frameFileCreated, &frameHabitat, &frameDisplay}, false);
    lblFileCreated.setCaption("");
    cmdContinue.setEnabled(false);
    frameImportSpecies.setVisible(true);
    showProblems();
}

void frmPreferencesExport::txtTaxa_Change()
{
    // This only ever enables Next. Emptying the box leaves it enabled until resetTaxonEditor turns
    // it off.
    if (!txtTaxa.text().empty())
        cmdTaxaNext.setEnabled(true);
}

void frmPreferencesExport::cmdTaxaNext_Click()
{
    m_problems.clear();
    hourglass(true);
    // The box itself is uppercased first. The search then uses the trimmed text wrapped in
    // wildcards: " trout " becomes "%TROUT%", which matches any search_name containing TROUT.
    txtTaxa.setText(base::toUpper(txtTaxa.text()));
    const std::string pattern = "%" + base::trim(txtTaxa.text()) + "%";
    // An empty result from runQuery means the query ran. A returned problem is shown after the
    // hourglass is cleared.
    if (auto problem = runQuery(program, AdodcCritters, kTaxaQuery, {"TAXA", pattern}))
        addProblem(*problem);
    hourglass(false);
    showProblems();
}

void frmPreferencesExport::MSHFlexCritters_Click()
{
    // Only column 0 of the clicked row is added. An empty cell adds nothing. A name already in the
    // list is added again.
    MSHFlexCritters.setCol(0);
    const std::string name = MSHFlexCritters.textMatrix(MSHFlexCritters.row(), 0);
    if (!name.empty())
        lstSpeciesOut.addItem(name);
}

void frmPreferencesExport::lstSpeciesOut_Click()
{
    m_speciesOut = lstSpeciesOut.text();
    cmdTaxaDelete.setEnabled(true);
}

void frmPreferencesExport::cmdTaxaDelete_Click()
{
    // With no current selection (index -1), the name remembered by the last click is used. Every
    // copy of that name is removed.
    if (lstSpeciesOut.listIndex() >= 0)
        m_speciesOut = lstSpeciesOut.text();
    // Walking backwards keeps the indexes still to check valid after each removeItem.
    for (int i = lstSpeciesOut.listCount() - 1; i >= 0; --i)
        if (lstSpeciesOut.list(i) == m_speciesOut)
            lstSpeciesOut.removeItem(i);
    cmdTaxaDelete.setEnabled(false);
}

void frmPreferencesExport::cmdTaxaSave_Click()
{
    m_problems.clear();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lstSpeciesOut.listCount()));
    for (int i = 0; i < lstSpeciesOut.listCount(); ++i)
        lines.push_back(taxa::subjectTaxonLine(lstSpeciesOut.list(i)));
    hourglass(true);
    // The && means syncLists runs only after writeList has succeeded.
    const bool written = writeList(taxa::kSpeciesFile, lines) && syncLists();
    hourglass(false);
    if (!written) {
        // The list stays in the editor, so nothing picked is lost.
        showProblems();
        return;
    }
    resetTaxonEditor();
    program.platform().closeAll();
    // When the document marks the editor as opened from activity or results, returnFromTaxa hides
    // the form and routes with true. Otherwise the form stays shown and the route gets false.
    if (program.document().taxaFromActivity || program.document().taxaFromResults)
        returnFromTaxa();
    else
        routes::subjectTaxaSaved(program, false);
    showProblems();
}

// This empties the editor and clears all three options. Only the procedures and groups options are
// re-enabled.
void frmPreferencesExport::resetTaxonEditor()
{
    cmdTaxaNext.setEnabled(false);
    cmdTaxaDelete.setEnabled(false);
    frameImportSpecies.setVisible(false);
    lstSpeciesOut.clear();
    MSHFlexCritters.setRows(0);
    txtTaxa.setText("");
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    optSpecies.setValue(false);
    optSampleCollectionProcedures.setEnabled(true);
    optCharacteristicGroups.setEnabled(true);
}

void frmPreferencesExport::returnFromTaxa()
{
    hide();
    program.platform().closeAll();
    routes::subjectTaxaSaved(program, true);
}

}  // namespace rl
