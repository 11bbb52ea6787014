// The ways on from a chosen group: its rows on the result screen (or the portable data-logger
// screen) with the group's "Char Group ID" line, and the data-logger results.
#include <optional>

#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "common/CategoryNames.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "loggers/LoggerFile.h"
#include "navigation/GroupRoutes.h"
#include "records/Append.h"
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
    clearRows();
    for (int r = 0; r < grid.rows(); ++r)
        addRow(grid.textMatrix(r, 0), grid.textMatrix(r, 1), grid.textMatrix(r, 2));
}

void frmCharacteristicGroup::cmdNext_Click()
{
    if (commitChosenGroup())
        routes::afterGroupChosen(program);
}

bool frmCharacteristicGroup::commitChosenGroup()
{
    const work::Document& doc = program.document();
    const bool standAlone = work::standAlone(program.work());
    const bool habitat =
        !standAlone && !MSHFlexCharacteristics.visible() && MSHFlexHabitatCharacteristics.visible();
    const ui::FlexGrid& source = habitat ? MSHFlexHabitatCharacteristics : MSHFlexCharacteristics;
    const std::string id = groupId();
    // A group without rows gets no line: the import would find a group without results.
    const bool rows = standAlone ? rowCount() > 0 : !source.textMatrix(0, 0).empty();
    const bool groupLine = work::batchChosen(program.work().format) && rows;
    // A portable logger's group line goes with its block, written at its "Save".
    const bool portable = !standAlone && !habitat && doc.activity.category == kPortableLogger;
    if (groupLine && !portable && !writeGroupLine(kBatchFolder, id))
        return false;

    bool labSample = false;
    if (standAlone) {
        program.document().context.groupFilesEntered.push_back(lblSelected.caption());
        labSample = reflist::categoryValue(lblCommunity.caption()).empty() &&
                    reflist::categoryValue(lblActivity.caption()) == "Sample";
    } else {
        cmdBioView.setVisible(false);
        fillRowsFromGrid(source);
    }
    work::CharacteristicGroup group = groupValues();
    group.habitat = habitat;
    group.labSample = labSample;
    if (portable)
        group.lineId = groupLine ? id : std::string();
    work::takeGroup(program.document(), group);
    commitGroupsLeft();
    if (!standAlone && !portable) {
        hideGroupFileDetails(false);
        if (base::held(program.work().output.created))
            program.platform().closeAll();
    }
    return true;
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
    } else if (!m_fileImported && m_fileCreated && rowCount() > 0 &&
               !writeGroupLine(kLoggerFolder, lblSelected.caption())) {
        // The file flags only tell how a stand-alone group was taken.
        return;
    }
    cmdLoggerNext.setVisible(false);
    if (!standAlone) {
        // The logger's own row IDs; the names and units stay as the group gave them.
        m_rowIds = program.document().logger.rowIds;
    } else {
        // The rows the readings are typed for. Not takeGroup: the laboratory's limits of the
        // file stay as they are.
        program.document().group = groupValues();
    }
    routes::afterLoggerGroupChosen(program);
}

}  // namespace rl
