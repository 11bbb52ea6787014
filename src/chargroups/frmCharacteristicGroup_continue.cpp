// The ways on from a chosen group: its rows on the result screen (or the portable data-logger
// screen) with the group's "Char Group ID" line, and the data-logger results.
#include <optional>

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "context/Program.h"
#include "loggers/LoggerFile.h"
#include "loggers/frmDataLoggerResults.h"
#include "loggers/frmPortableDataLogger.h"
#include "records/Append.h"
#include "results/frmDataEntry.h"
#include "standalone/frmStandAlone.h"
#include "work/OutputFolders.h"
#include "work/Slices.h"

namespace rl {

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
        // The batch file is never made anew holding only this line.
        if (folder == kBatchFolder)
            records::appendLines(program.platform(), program.work(),
                                 {"Char Group ID," + groupId + ","});
        else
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

std::vector<std::string> frmCharacteristicGroup::groupRows() const
{
    std::vector<std::string> rows;
    for (int i = 0; !lstFinalOut.list(i).empty(); ++i)
        rows.push_back(lstFinalOut.list(i) + "\t" + lstDisplayName.list(i) + "\t" +
                       lstUnits.list(i));
    return rows;
}

void frmCharacteristicGroup::finishConnected()
{
    program.frmDataEntry().prepareForConnectedGroup(chkNoGroups.value() == 1,
                                                    program.frmResult().chkSTI.value() == 1);
    hideGroupFileDetails(false);
    if (base::held(program.work().output.created))
        program.platform().closeAll();
}

void frmCharacteristicGroup::cmdNext_Click()
{
    frmDataEntry& entry = program.frmDataEntry();
    entry.offerSaveWithGrid();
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

    // The bio group's type stays for its results: an individuals group is entered per
    // individual, and the questions after the results offer the activity's next group.
    const bool individuals = program.frmResult().chkSTI.value() == 1;
    if (standAlone) {
        program.document().context.groupFilesEntered.push_back(lblSelected.caption());
        const bool labSample = reflist::categoryValue(lblCommunity.caption()).empty() &&
                               reflist::categoryValue(lblActivity.caption()) == "Sample";
        entry.prepareForStandAloneGroup(individuals, labSample);
    } else {
        cmdBioView.setVisible(false);
        entry.emptyResultGrid();
        for (ui::ListBox* list : {&lstUnits, &lstDisplayName, &lstFinalOut})
            list->clear();
        if (portable) {
            work::takeGroup(program.document(), groupValues());
            hide();
            std::vector<std::string> rowIds;
            for (int i = 0; i < source.rows(); ++i)
                rowIds.push_back(source.textMatrix(i, 0));
            program.frmPortableDataLogger().openForGroup(groupLine ? id : std::string(), rowIds);
            return;
        }
        fillRowsFromGrid(source);
    }

    work::takeGroup(program.document(), groupValues());
    entry.layOutGroupRows(groupRows(), habitat);

    if (standAlone) {
        hide();
        entry.openForStandAloneGroupResults(individuals);
        return;
    }
    finishConnected();
    if (habitat) {
        hide();
        entry.show();
        return;
    }
    const bool choices = program.frmActivity().chkIndividual.value() == 1;
    hide();
    entry.openForGroupResults(choices);
}

void frmCharacteristicGroup::cmdLoggerNext_Click()
{
    const bool standAlone = work::standAlone(program.work());
    if (!standAlone) {
        // The group joins the run's installation and period; the file is written afresh with
        // them, so a group confirmed again after the way back is written once.
        work::LoggerRun& run = program.document().logger;
        run.group = lblCharacteristicGroup.caption();
        run.rowIds.clear();
        for (int r = 0; r < MSHFlexCharacteristics.rows(); ++r)
            run.rowIds.push_back(MSHFlexCharacteristics.textMatrix(r, 0));
        try {
            loggers::writeUnfinishedLoggerFile(program.platform(), program.document());
        } catch (const platform::FileError& e) {
            program.platform().closeAll();
            showMessage(fileMessage(e));
            return;
        }
    } else if (chkImported.value() != 1 && chkCreated.value() == 1 && rowCount() > 0 &&
               !writeGroupLine(kLoggerFolder, lblSelected.caption())) {
        // The file flags only tell how a stand-alone group was taken.
        return;
    }
    cmdLoggerNext.setVisible(false);

    frmDataLoggerResults& results = program.frmDataLoggerResults();
    hide();
    if (!standAlone) {
        const work::LoggerRun& run = program.document().logger;
        results.openForConnectedReadings(run.installation, run.operatingPeriod);
        lstFinalOut.clear();
        for (const std::string& id : run.rowIds)
            lstFinalOut.addItem(id);
        return;
    }
    // Stand-alone readings are saved under the group file as picked.
    program.document().logger.group = lblCharacteristicGroup.caption();
    program.document().logger.rowIds = lstFinalOut.items();

    const frmStandAlone& sa = program.frmStandAlone();
    const std::string installation = sa.lblSelectedInstallationId.caption();
    const std::string period = sa.lblSelectedOperatingPeriod.caption();
    std::optional<std::vector<std::string>> recordDates;
    try {
        if (!reflist::plainName(installation) || !reflist::plainName(period))
            throw platform::FileError("No operating period file \"" + period + "\"");
        const std::string org = program.work().standAloneOrganization.id();
        if (const std::string problem = reflist::organizationFolderProblem(org); !problem.empty())
            throw platform::FileError(problem);
        const std::string path =
            reflist::organizationFolder(org) + "\\datalogger\\" + installation + "\\" + period;
        recordDates = program.platform().files().readLines(path);
    } catch (const platform::FileError&) {
        // No record dates to offer: the frame goes away without a word.
    }
    results.openForStandAloneReadings(recordDates);
}

}  // namespace rl
