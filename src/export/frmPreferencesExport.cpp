// The export screen itself: its ways in, the organization step, the category choice, Exit,
// and what the pages share (connection, folders, writing a list, messages).
#include "export/frmPreferencesExport.h"

#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "navigation/VisitRoutes.h"
#include "records/KeyValueLine.h"

namespace rl {

namespace {

}  // namespace

// Sets up the grids' columns and data bindings, starts with every page but the organization choice
// hidden, and wires each control's event to its handler. The lambdas capture `this`, which holds
// because the controls are members of this screen and go with it.
frmPreferencesExport::frmPreferencesExport(Program& program)
    : Screen(program, "frmPreferencesExport", "Reference Lists Export")
{
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    MSHFlexOrganization.setColumns({"org_id", "name"});
    MSHFlexOrganization.bind(AdodcOrganization);
    MSHFlexStations.setColumns({"station_cd", "station_name"});
    MSHFlexStations.bind(AdodcStations);
    MSHFlexLab.setColumns({"tsrlab_org_id", "id_code", "name"});
    MSHFlexLab.bind(AdodcLab);
    MSHFlexCritters.setColumns({"display_name", "d_scr_type_cd"}, 1);
    MSHFlexCritters.bind(AdodcCritters);
    // All four bound grids and the save grid get no fixed rows or columns, so row 0 is the first
    // data row. Readers such as cmdOrganizationNext_Click count on this when they read
    // textMatrix(r, 0) from r = 0.
    for (ui::BoundGrid* g :
         {&MSHFlexOrganization, &MSHFlexStations, &MSHFlexLab, &MSHFlexCritters}) {
        g->setFixedRows(0);
        g->setFixedCols(0);
    }
    MSFlexSave.setFixedRows(0);
    MSFlexSave.setFixedCols(0);
    MSFlexSave.setCols(5);
    MSFlexSave.setRows(0);
    lstCharacteristicGroups.setSorted(true);
    lstSpeciesOut.setSorted(true);

    // The laboratories' grid is never seen.
    setShown({&frameTrips, &frameGroup, &frameCharacteristicGroup, &frameHabitat, &frameDisplay,
              &frameFileCreated, &frameImportSpecies, &frameSpecies, &lblCreatedFiles,
              &lstCreatedFiles, &frameDataLogger, &MSHFlexLab, &lblWriting, &frameMessage},
             false);
    // These stay off until a choice makes them meaningful. MSHFlexOrganization_Click turns on
    // "Next =>" and chooseCategory turns on "Continue =>".
    setAllEnabled({&cmdOrganizationNext, &cmdContinue, &cmdTaxaNext, &cmdTaxaDelete}, false);

    MSHFlexOrganization.Click = [this] { MSHFlexOrganization_Click(); };
    cmdOrganizationNext.Click = [this] { cmdOrganizationNext_Click(); };
    lstProjects.Click = [this] { lstProjects_Click(); };
    cmdTripsExit.Click = [this] { cmdTripsExit_Click(); };
    optSampleCollectionProcedures.Click = [this] { optSampleCollectionProcedures_Click(); };
    optCharacteristicGroups.Click = [this] { optCharacteristicGroups_Click(); };
    optSpecies.Click = [this] { optSpecies_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    lstCharacteristicGroups.Click = [this] { lstCharacteristicGroups_Click(); };
    lstHabitat.Click = [this] { lstHabitat_Click(); };
    txtTaxa.Change = [this] { txtTaxa_Change(); };
    cmdTaxaNext.Click = [this] { cmdTaxaNext_Click(); };
    MSHFlexCritters.Click = [this] { MSHFlexCritters_Click(); };
    lstSpeciesOut.Click = [this] { lstSpeciesOut_Click(); };
    cmdTaxaDelete.Click = [this] { cmdTaxaDelete_Click(); };
    cmdTaxaSave.Click = [this] { cmdTaxaSave_Click(); };
    // OK only hides the message. showProblems has already emptied m_problems, so nothing is shown
    // twice.
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    mnuHelp.Click = [this] { openHelp(this->program); };
}

// These widths are set at load. openForReferenceLists later widens the organization grid again
// through sizeOrganizationGrid (1300 and 4000 instead of 1200 and 3500).
void frmPreferencesExport::Form_Load()
{
    MSHFlexOrganization.setColWidth(0, 1200);
    MSHFlexOrganization.setColWidth(1, 3500);
    MSHFlexStations.setColWidth(0, 1400);
    MSHFlexStations.setColWidth(1, 4000);
    MSHFlexCritters.setColWidth(0, 8000);
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    optSpecies.setValue(false);
}

void frmPreferencesExport::sizeOrganizationGrid()
{
    MSHFlexOrganization.setColWidth(0, 1300);
    MSHFlexOrganization.setColWidth(1, 4000);
}

// Resets every page to the organization choice: captions and created-file lists are emptied, later
// frames are hidden and no category is selected. The grid is sized before show() so it is first
// drawn at its final widths.
void frmPreferencesExport::openForReferenceLists()
{
    sizeOrganizationGrid();
    show();
    frameSelectOrganization.setVisible(true);
    lblFileCreated.setCaption("");
    frameFileCreated.setVisible(false);
    frameDisplay.setVisible(false);
    lblSelectedCategory.setCaption("");
    lstOrganization.clear();
    lstOrganizationRestore.clear();
    lstOrganization.setVisible(true);
    cmdContinue.setEnabled(false);
    frameDataLogger.setVisible(false);
    frameSpecies.setVisible(false);
    frameCharacteristicGroup.setVisible(false);
    lstCreatedFiles.clear();
    lstCreatedFiles.setVisible(false);
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    optSpecies.setValue(false);
    // This road returns to the start-up screen, whatever an earlier taxon road left.
    program.document().taxaFromActivity = false;
    program.document().taxaFromResults = false;
}

// The category is fixed to the taxon editor: the other two options are disabled and optSpecies is
// set. mnuExit_Click enables them again on the taxon road.
void frmPreferencesExport::openForSpecies(const std::string& organizationId, bool fromResults)
{
    frameSelectOrganization.setVisible(false);
    if (fromResults)
        frameGroup.setVisible(false);
    lblOrganization.setCaption(organizationId);
    show();
    optCharacteristicGroups.setEnabled(false);
    optSampleCollectionProcedures.setEnabled(false);
    optSpecies.setValue(true);
    frameImportSpecies.setVisible(true);
}

// ---- organization

void frmPreferencesExport::MSHFlexOrganization_Click()
{
    // Column 0 holds org_id, so the trimmed ID of the clicked row becomes the chosen organization.
    MSHFlexOrganization.setCol(0);
    lblOrganization.setCaption(
        base::trim(MSHFlexOrganization.textMatrix(MSHFlexOrganization.row(), 0)));
    cmdOrganizationNext.setEnabled(true);
    // Picking another organization hides the later pages so none of them still shows the previous
    // organization's state.
    setShown({&frameTrips, &frameGroup, &frameCharacteristicGroup, &frameHabitat, &frameFileCreated,
              &frameImportSpecies},
             false);
    lstCreatedFiles.clear();
    lstCreatedFiles.setVisible(false);
}

void frmPreferencesExport::cmdOrganizationNext_Click()
{
    // Problems are gathered from this step only. The folder check comes before any write, so an
    // unusable ID writes nothing and only shows its message.
    m_problems.clear();
    const std::string problem = reflist::organizationFolderProblem(lblOrganization.caption());
    if (!problem.empty()) {
        addProblem(problem);
        showProblems();
        return;
    }
    // The returned path is not used here. A failure to create the folder is already recorded as a
    // problem, and the step goes on to write the list.
    ensureOrganizationFolder();

    std::vector<std::string> orgs;
    // Counts the recordset's rows, not the grid's, so a query with no rows writes an empty list
    // rather than one blank line. For example, three organizations give rows 0 to 2 and three
    // lines.
    for (int r = 0; r < rowsOf(AdodcOrganization); ++r)
        orgs.push_back(base::trim(MSHFlexOrganization.textMatrix(r, 0)));
    writeList(reflist::kOrganizationList, orgs);

    frameTrips.setVisible(true);
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    optSpecies.setValue(false);
    // "Next =>" stays off until another organization is clicked, and "Continue =>" stays off until
    // a category is chosen.
    cmdOrganizationNext.setEnabled(false);
    cmdContinue.setEnabled(false);
    loadProjects();
    // Also makes the organization list durable through syncLists before any message appears.
    showProblems();
}

void frmPreferencesExport::cmdTripsExit_Click()
{
    frameTrips.setVisible(false);
    frameGroup.setVisible(true);
}

// ---- category

void frmPreferencesExport::optSampleCollectionProcedures_Click()
{
    chooseCategory("Sample Descriptions");
}

void frmPreferencesExport::optCharacteristicGroups_Click()
{
    hourglass(true);
    lstHabitat.clear();
    // The habitat list is emptied under the hourglass so that a list from an earlier pick does not
    // stay behind.
    chooseCategory("Characteristic Groups");
    hourglass(false);
}

void frmPreferencesExport::chooseCategory(const std::string& name)
{
    lblSelectedCategory.setCaption(name);
    lblCreatedFiles.setVisible(false);
    lstCreatedFiles.setVisible(false);
    // Only Sample Descriptions empties the created-files list. Characteristic Groups hides that
    // list but keeps its entries.
    if (name == "Sample Descriptions")
        lstCreatedFiles.clear();
    setShown({&frameFileCreated, &frameCharacteristicGroup, &frameImportSpecies, &frameHabitat,
              &frameDisplay},
             false);
    lblFileCreated.setCaption("");
    cmdContinue.setEnabled(true);
}

// ---- Exit

void frmPreferencesExport::mnuExit_Click()
{
    // Nothing left to sync: each step made its lists durable when it showed its problems.
    MSHFlexCritters.setRows(0);
    txtTaxa.setText("");
    cmdTaxaNext.setEnabled(false);
    cmdTaxaDelete.setEnabled(false);
    setShown({&frameGroup, &frameTrips, &frameImportSpecies, &frameCharacteristicGroup,
              &frameHabitat, &frameFileCreated, &frameMessage},
             false);

    // Either taxon flag means the editor was opened by "Taxon =>". The options it disabled are
    // enabled again and control goes back to the calling screen without hiding this one or routing
    // away.
    if (program.document().taxaFromActivity || program.document().taxaFromResults) {
        optCharacteristicGroups.setEnabled(true);
        optSampleCollectionProcedures.setEnabled(true);
        optSpecies.setValue(false);
        frameSpecies.setVisible(false);
        returnFromTaxa();
        return;
    }
    frameCharacteristicGroup.setVisible(false);
    lstCharacteristicGroups.clear();
    lblCharacteristicGroup.setCaption("");
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    // Off as well, so that the next "Taxon =>" opens the editor again.
    optSpecies.setValue(false);
    cmdContinue.setEnabled(false);
    // The organization is cleared here so that the next opening starts with none chosen.
    lblOrganization.setCaption("");
    lblOrganization.setVisible(false);
    MSFlexSave.setRows(0);
    hide();
    routes::exitFromReferenceLists(program);
}

// ---- shared

int frmPreferencesExport::rowsOf(const ui::DataControl& data)
{
    // Counts the recordset itself, because a query without rows still leaves one empty row in a
    // bound grid.
    return static_cast<int>(data.recordset().rows.size());
}

std::string frmPreferencesExport::organizationId() const
{
    return base::trim(lblOrganization.caption());
}

// Returns "" only when the ID itself has a problem. When creating the directory fails, the message
// is recorded but the path is still returned.
std::string frmPreferencesExport::ensureOrganizationFolder()
{
    const std::string problem = reflist::organizationFolderProblem(organizationId());
    if (!problem.empty()) {
        addProblem(problem);
        return {};
    }
    const std::string folder = reflist::organizationFolder(organizationId());
    try {
        program.platform().files().createDirectory(folder);
    } catch (const platform::FileError& e) {
        addProblem(fileMessage(e));
    }
    return folder;
}

std::string frmPreferencesExport::ensureSubFolder(const std::string& name)
{
    const std::string folder = ensureOrganizationFolder();
    if (folder.empty())
        return {};
    // Joins with a backslash. For example, a folder F and the name "projects" give F\projects.
    const std::string sub = folder + "\\" + name;
    try {
        program.platform().files().createDirectory(sub);
    } catch (const platform::FileError& e) {
        addProblem(fileMessage(e));
    }
    return sub;
}

base::ResultSet frmPreferencesExport::select(const std::string& sql,
                                             const std::vector<std::string>& params)
{
    return selectFromHalven(program, sql, params);
}

bool frmPreferencesExport::writeList(const std::string& path, const std::vector<std::string>& lines)
{
    // Progress is shown before the write so the label names the list even when writing it fails.
    showProgress(path, lines.size());
    try {
        // Many lists in a row: made durable together at the end of the step (syncLists). A line
        // break inside a database value is written as a blank, as in every file.
        program.platform().files().rewrite(path, lines, platform::Durable::AtSync);
    } catch (const platform::FileError& e) {
        // On failure the list is named in the messages, and keepList makes sure a reader still
        // finds a file at the path.
        addProblem(fileMessage(e));
        keepList(path);
        return false;
    }
    return true;
}

bool frmPreferencesExport::syncLists()
{
    try {
        // Makes durable every list rewritten with Durable::AtSync since the last sync. This is why
        // showProblems calls it once per step.
        program.platform().files().syncRewritten();
    } catch (const platform::FileError& e) {
        addProblem("The lists written could not all be made safe on the disk. (" +
                   std::string(e.what()) + ")");
        return false;
    }
    return true;
}

void frmPreferencesExport::keepList(const std::string& path)
{
    platform::Files& files = program.platform().files();
    // An existing list is left as it was, so the previous contents survive a failed rewrite.
    if (files.exists(path))
        return;
    try {
        // A failure here is swallowed, because the failed write already recorded its problem.
        files.createEmpty(path);
    } catch (const platform::FileError&) {
        // Already told: the list could not be written.
    }
}

void frmPreferencesExport::showProgress(const std::string& path, std::size_t lines)
{
    // The noun follows the count: 1 gives "1 line", while 0 or 5 give "0 lines" or "5 lines".
    lblWriting.setCaption("Writing " + path + ": " + std::to_string(lines) +
                          (lines == 1 ? " line" : " lines"));
    lblWriting.setVisible(true);
    repaintNow();
}

void frmPreferencesExport::addProblem(const std::string& text)
{
    m_problems.push_back(text);
}

void frmPreferencesExport::showProblems()
{
    // Each step ends with its lists on the disk, waited for once for all of them.
    syncLists();
    lblWriting.setVisible(false);
    if (m_problems.empty())
        return;
    std::string text;
    for (const std::string& p : m_problems)
        text += (text.empty() ? "" : "\n") + p;
    // Emptied here so that the next step starts with no problems of its own.
    m_problems.clear();
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

void frmPreferencesExport::hourglass(bool on)
{
    // The repaint makes the busy cursor appear at once, before the long work that follows.
    setBusy(on);
    repaintNow();
}

}  // namespace rl
