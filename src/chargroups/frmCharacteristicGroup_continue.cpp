// The ways on from a chosen group: its rows on the result screen (or the portable data-logger
// screen) with the group's "Char Group ID" line, and the data-logger results.
#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "common/CategoryNames.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/Append.h"
#include "work/OutputFolders.h"

namespace rl {

namespace {

void emptyGrid(ui::FlexGrid& grid)
{
    grid.clear();
    grid.setRows(0);
}

}  // namespace

bool frmCharacteristicGroup::writeGroupLine(const std::string& folder, const std::string& groupId)
{
    // The group line goes where the lines after it go: the batch file's results and "END", or
    // the logger file's readings.
    const std::string path = folder == kBatchFolder ? work::outputPath(program.work())
                                                    : work::loggerPath(program.work());
    if (path.empty()) {
        showMessage(
            "No output file is open, so the group could not be written. Choose or "
            "create the output file first.");
        return false;
    }
    try {
        records::appendLinesTo(program.platform(), path, {"Char Group ID," + groupId + ","});
    } catch (const platform::FileError& e) {
        program.platform().closeAll();
        showMessage(fileMessage(e));
        return false;
    }
    return true;
}

std::string frmCharacteristicGroup::groupId()
{
    if (work::standAlone(program.work()))
        return chargroups::groupIdOfFile(lblSelected.caption());
    return lblCharacteristicGroup.caption();
}

void frmCharacteristicGroup::fillRowsFromGrid(const ui::FlexGrid& grid)
{
    for (ui::ListBox* list : {&lstFinalOut, &lstDisplayName, &lstUnits})
        list->clear();
    const int rows = grid.rows();
    for (int r = 0; r < rows; ++r)
        lstFinalOut.addItem(grid.textMatrix(r, 0));
    for (int r = 0; r < rows; ++r)
        lstDisplayName.addItem(grid.textMatrix(r, 1));
    for (int r = 0; r < rows; ++r)
        lstUnits.addItem(grid.textMatrix(r, 2));
}

void frmCharacteristicGroup::layOutRows()
{
    ui::FlexGrid& results = program.frmDataEntry().MSFlexresult;
    ui::FlexGrid& lab = program.frmLabInfo().MSFlexLab;
    for (int i = 0; !lstFinalOut.list(i).empty(); ++i) {
        const std::string row =
            lstFinalOut.list(i) + "\t" + lstDisplayName.list(i) + "\t" + lstUnits.list(i);
        results.addItem(row);
        lab.addItem(row);
    }
}

void frmCharacteristicGroup::finishConnected()
{
    frmDataEntry& entry = program.frmDataEntry();
    entry.cmdTempSave.setEnabled(false);
    entry.frameEnterMoreData.setVisible(chkNoGroups.value() == 1);
    if (chkNoGroups.value() == 1)
        entry.MSFlexresult.setVisible(false);
    entry.MSFlexresult.setVisible(program.frmResult().chkSTI.value() == 0);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblGroupName, &lblActivityTypeCaption, &lblActivity,
                                             &lblMediumCaption, &lblMedium, &frameTaxonAbundance})
        c->setVisible(false);
    for (ui::Label* l :
         {&lblGroupName, &lblActivity, &lblMedium, &lblIntent, &lblCommunity, &lblResultGroup})
        l->setCaption("");
    if (base::held(program.work().output.created))
        program.platform().closeAll();
}

void frmCharacteristicGroup::cmdNext_Click()
{
    frmDataEntry& entry = program.frmDataEntry();
    frmLabInfo& lab = program.frmLabInfo();
    if (entry.MSFlexresult.visible())
        entry.frameSaveResults.setVisible(true);
    const bool standAlone = work::standAlone(program.work());
    const bool habitat =
        !standAlone && !MSHFlexCharacteristics.visible() && MSHFlexHabitatCharacteristics.visible();
    const ui::FlexGrid& source = habitat ? MSHFlexHabitatCharacteristics : MSHFlexCharacteristics;
    const std::string id = groupId();
    // A group without rows gets no line: the import would find a group without results.
    const bool rows = standAlone ? rowCount() > 0 : !source.textMatrix(0, 0).empty();
    const bool groupLine = work::batchChosen(program.work().format) && rows;
    // A portable logger's group line goes with its block, written at its "Save".
    const bool portable = !standAlone && !habitat &&
                          program.frmActivity().lblActivityCategory.caption() == kPortableLogger;
    if (groupLine && !portable && !writeGroupLine(kBatchFolder, id))
        return;

    ui::FlexGrid& results = entry.MSFlexresult;
    frmResult& result = program.frmResult();
    // The bio group's type stays for its results: an individuals group is entered per
    // individual, and the questions after the results offer the activity's next group.
    const bool individuals = result.chkSTI.value() == 1;
    if (standAlone) {
        entry.cmdTempSave.setEnabled(false);
        for (ui::Frame* f : {&entry.frameEnterMoreData, &entry.frameDefault,
                             &entry.frameTaxonAbundance, &entry.frameMoreCritters})
            f->setVisible(false);
        if (!individuals)
            entry.frameSingleTaxonIndividual.setVisible(false);
        entry.frameSaveResults.setVisible(true);
        const bool labSample = reflist::categoryValue(lblCommunity.caption()).empty() &&
                               reflist::categoryValue(lblActivity.caption()) == "Sample";
        entry.cmdLabTest.setVisible(labSample);
        entry.frameDefault.setVisible(labSample);
        emptyGrid(results);
        emptyGrid(lab.MSFlexLab);
    } else {
        cmdBioView.setVisible(false);
        emptyGrid(results);
        emptyGrid(lab.MSFlexLab);
        for (ui::ListBox* list : {&lstUnits, &lstDisplayName, &lstFinalOut})
            list->clear();
        if (portable) {
            hide();
            std::vector<std::string> rowIds;
            for (int i = 0; i < source.rows(); ++i)
                rowIds.push_back(source.textMatrix(i, 0));
            program.frmPortableDataLogger().openForGroup(groupLine ? id : std::string(), rowIds);
            return;
        }
        fillRowsFromGrid(source);
    }

    for (ui::FlexGrid* grid : {&results, &lab.MSFlexLab}) {
        if (habitat) {
            grid->setColWidth(0, 1800);
            grid->setColWidth(1, 3600);
        } else
            grid->setColWidth(1, 3300);
        grid->setColWidth(3, 1100);
        grid->setRedraw(true);
    }
    for (int c = 0; c < 4; ++c)
        results.setColAlignment(c, 1);
    layOutRows();

    if (standAlone) {
        hide();
        entry.show();
        results.setVisible(!individuals);
        entry.cmdTempSave.setEnabled(!individuals);
        if (!individuals)
            results.setFocus();
        return;
    }
    finishConnected();
    if (habitat) {
        hide();
        entry.show();
        return;
    }
    if (entry.frameSingleTaxonIndividual.visible()) {
        entry.cmdTempSave.setEnabled(false);
        results.setVisible(false);
    }
    if (program.frmActivity().chkIndividual.value() == 1)
        entry.cmdChoices.setEnabled(true);
    hide();
    entry.show();
    if (!entry.frameSingleTaxonIndividual.visible() && results.rows() > 0) {
        results.setCurrent(0, 3);
        results.setFocus();
    }
}

void frmCharacteristicGroup::cmdLoggerNext_Click()
{
    const bool standAlone = work::standAlone(program.work());
    // The mode decides; the file flags only tell how a stand-alone group was taken.
    std::string groupId;
    bool line = false;
    if (!standAlone) {
        line = !MSHFlexCharacteristics.textMatrix(0, 0).empty();
        groupId = lblCharacteristicGroup.caption();
    } else if (chkImported.value() != 1 && chkCreated.value() == 1) {
        line = rowCount() > 0;
        groupId = lblSelected.caption();
    }
    if (line && !writeGroupLine(kLoggerFolder, groupId))
        return;
    cmdLoggerNext.setVisible(false);

    frmDataLoggerResults& results = program.frmDataLoggerResults();
    hide();
    results.show();
    results.frameEnterMoreData.setVisible(false);
    if (!standAlone) {
        frmStart& start = program.frmStart();
        results.lblInstallationID.setCaption(start.lblSelectedInstallationId.caption());
        results.lblOperatingPeriodLog.setCaption(start.lblSelectedOperatingPeriodLog.caption());
        lstFinalOut.clear();
        for (int r = 0; r < MSHFlexCharacteristics.rows(); ++r)
            lstFinalOut.addItem(MSHFlexCharacteristics.textMatrix(r, 0));
    }
    results.frameLogDateTime.setVisible(true);
    results.lblDate.setCaption("");
    results.lblTime.setCaption("");
    results.cmdContinue.setDefault(false);
    if (!standAlone)
        return;

    results.lstRecordDate.clear();
    frmStandAlone& sa = program.frmStandAlone();
    const std::string installation = sa.lblSelectedInstallationId.caption();
    const std::string period = sa.lblSelectedOperatingPeriod.caption();
    try {
        if (!reflist::plainName(installation) || !reflist::plainName(period))
            throw platform::FileError("No operating period file \"" + period + "\"");
        const std::string org = program.work().standAloneOrganization.id();
        if (const std::string problem = reflist::organizationFolderProblem(org); !problem.empty())
            throw platform::FileError(problem);
        const std::string path =
            reflist::organizationFolder(org) + "\\datalogger\\" + installation + "\\" + period;
        for (const std::string& l : program.platform().files().readLines(path))
            results.lstRecordDate.addItem(l);
    } catch (const platform::FileError&) {
        // No record dates to offer: the frame goes away without a word.
        results.frameLogDateTime.setVisible(false);
    }
}

}  // namespace rl
