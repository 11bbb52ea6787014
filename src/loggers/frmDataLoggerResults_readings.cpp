// The record-date page, the reading grid and its Save.
#include "common/Messages.h"
#include "common/Visibility.h"
#include "loggers/LoggerFile.h"
#include "loggers/frmDataLoggerResults.h"
#include "results/GridCellEditor.h"

namespace rl {

void frmDataLoggerResults::Form_Activate()
{
    // The screen is shown only by the group screen's "Continue =>": a connected run lists no
    // characteristics to type readings for.
    if (work::standAlone(program.work()))
        drawGroupRows(program.document().group);
}

void frmDataLoggerResults::drawGroupRows(const work::CharacteristicGroup& group)
{
    MSFlexresult.clear();
    MSFlexresult.setRows(0);
    for (const work::GroupRow& row : group.rows) {
        if (row.rowId.empty())
            break;
        MSFlexresult.addItem(row.rowId + "\t" + row.name);
    }
    if (MSFlexresult.rows() == 0)
        return;
    MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    for (int c = 0; c < 4; ++c)
        MSFlexresult.setColAlignment(c, 1);
}

void frmDataLoggerResults::cmdContinue_Click()
{
    frameLogDateTime.setVisible(false);
    cmdContinue.setEnabled(false);
    program.platform().closeAll();
    setShown({&lblRowID, &lblDisplayName, &lblUnits, &lblResult, &cmdSave, &MSFlexresult});
    MSFlexresult.setColWidth(1, 3300);
    if (MSFlexresult.rows() > 0)
        MSFlexresult.setCurrent(0, 3);
    MSFlexresult.setFocus();
    frameEnterMoreData.setVisible(false);

    // The logger file is made when it is missing; one that is there is left as it is.
    const std::string path = work::loggerPath(program.work());
    platform::Files& files = program.platform().files();
    try {
        if (!path.empty() && !files.exists(path))
            files.createEmpty(path);
    } catch (const platform::FileError& e) {
        showMessage(fileMessage(e));
    }
}

void frmDataLoggerResults::AdvanceResultRow()
{
    GridCellEditor::advanceRow(MSFlexresult, 3);
}

void frmDataLoggerResults::cmdSave_Click()
{
    // The record date and time and the typed readings, committed; the writer makes the lines.
    work::LoggerReadings& typed = program.document().loggerReadings;
    typed = {lblDate.caption(), lblTime.caption(), {}};
    for (int r = 0; r < MSFlexresult.rows(); ++r)
        typed.readings.push_back(MSFlexresult.textMatrix(r, 3));
    try {
        loggers::writeLoggerReadings(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        showMessage(fileMessage(e));
        return;
    }
    cmdSave.setVisible(false);
    frameEnterMoreData.setVisible(true);
    cmdContinue.setEnabled(true);
}

}  // namespace rl
