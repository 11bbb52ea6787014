// The record-date page, the reading grid and its Save.
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/Program.h"
#include "loggers/LoggerConversion.h"
#include "loggers/LoggerFile.h"
#include "loggers/frmDataLoggerResults.h"
#include "results/GridCellEditor.h"

namespace rl {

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
    // This run's header and the typed readings as one record under the record date and time.
    std::vector<std::string> values{lblDate.caption(), lblTime.caption()};
    for (int r = 0; r < MSFlexresult.rows(); ++r)
        values.push_back(MSFlexresult.textMatrix(r, 3));
    const std::vector<std::string_view> fields(values.begin(), values.end());
    loggers::LoggerRecord record;
    loggers::convertFields(fields, record);
    try {
        const std::vector<std::string> header =
            loggers::headerLines(loggers::runHeader(program.document()));
        loggers::writeLoggerFile(program.platform(), program.work(),
                                 [&](const std::function<void(const std::string&)>& emit) {
                                     for (const std::string& line : header)
                                         emit(line);
                                     emit(record.dateLine);
                                     emit(record.resultLine);
                                 });
    } catch (const platform::FileError& e) {
        showMessage(fileMessage(e));
        return;
    }
    cmdSave.setVisible(false);
    frameEnterMoreData.setVisible(true);
    cmdContinue.setEnabled(true);
}

}  // namespace rl
