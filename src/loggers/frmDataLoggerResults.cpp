/*
 * Sets up the data logger results screen and handles leaving it, the two answers to "Enter More
 * Data?" and the message frame. The constructor hides the conversion outcome, the record date, the
 * reading grid, Save, the question and the message parts, and disables View, Convert and Continue.
 * It also lays out the grid and wires each control's event to its handler. Form_Load sets the
 * column widths and starts the drive list at c:. Both answers first clear the conversion, then run
 * a reset of their own variant around hiding the screen.
 */
#include "loggers/frmDataLoggerResults.h"

#include "common/Colours.h"
#include "common/HelpAndFileInfo.h"
#include "common/Visibility.h"
#include "navigation/VisitRoutes.h"
#include "reset/ResetAllScreens.h"
#include "results/GridCellEditor.h"

namespace rl {

frmDataLoggerResults::frmDataLoggerResults(Program& program)
    : Screen(program, "frmDataLoggerResults", "Data Logger Results Import")
{
    // The conversion page waits for the organization of a new logger file.
    setShown({&frameLoggerFiles, &lblSelectedFileConverted, &lblConvertedFile, &frameLogDateTime,
              &lblRowID, &lblDisplayName, &lblUnits, &lblResult, &MSFlexresult, &cmdSave,
              &frameEnterMoreData, &frameMessage},
             false);
    setAllEnabled({&cmdView, &cmdConvert, &cmdContinue}, false);
    fileLogger.setPattern("*.txt*");
    // The grid has four columns with the first three fixed, matching the row ID, display name and
    // units labels; the fourth holds the result. It starts with no rows.
    MSFlexresult.setCols(4);
    MSFlexresult.setFixedRows(0);
    MSFlexresult.setRows(0);
    MSFlexresult.setFixedCols(3);
    MSFlexresult.setBackColorFixed(colours::kLightYellow);
    setBackColor({&lblDate, &lblTime, &lblInstallationID, &lblOperatingPeriodLog},
                 colours::kLightYellow);
    setBackColor({&frameLogDateTime, &frameEnterMoreData}, colours::kLightBlue);

    Drive1.Change = [this] { Drive1_Change(); };
    dirLoggerFile.Change = [this] { dirLoggerFile_Change(); };
    dirLoggerFile.Click = [this] { dirLoggerFile_Click(); };
    fileLogger.Click = [this] { fileLogger_Click(); };
    cmdView.Click = [this] { cmdView_Click(); };
    cmdConvert.Click = [this] { cmdConvert_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    // The cell editor calls AdvanceResultRow to move on and shows each refusal in the message
    // frame.
    GridCellEditor::attach(MSFlexresult,
                           {.advance = [this] { AdvanceResultRow(); },
                            .refused = [this](const std::string& why) { showMessage(why); }});
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdEnterMoreDataYes.Click = [this] { cmdEnterMoreDataYes_Click(); };
    cmdEnterMoreDataNo.Click = [this] { cmdEnterMoreDataNo_Click(); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdMessageOK.Click = [this] { cmdMessageOK_Click(); };
    // Exit leaves the screen the same way Go Back does.
    mnuExit.Click = [this] { cmdGoBack_Click(); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
}

void frmDataLoggerResults::Form_Load()
{
    MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    Drive1.refresh();
    Drive1.setDrive("c:");
}

// ---- leaving

void frmDataLoggerResults::cmdGoBack_Click()
{
    hide();
    routes::backFromLoggerResults(program);
}

// ---- "Enter More Data?": both answers end the logger work; the file was finished before.

void frmDataLoggerResults::clearConversion()
{
    lblSelectedFile.setCaption("");
    cmdView.setEnabled(false);
    for (ui::Label* l :
         {&lblInstallationID, &lblOperatingPeriodLogConvert, &lblStartDateTime, &lblStopDateTime})
        l->setCaption("");
    lstLoggerFile.clear();
    setShown({&lblSelectedFileConverted, &lblConvertedFile}, false);
    lblSelectedFileConverted.setCaption("");
    cmdConvert.setEnabled(false);
    frameEnterMoreData.setVisible(false);
}

void frmDataLoggerResults::cmdEnterMoreDataYes_Click()
{
    clearConversion();
    // Yes resets with the LY variant before hiding, while No hides first and then resets with LN.
    ResetAllScreens(program, ResetVariant::LY);
    hide();
}

void frmDataLoggerResults::cmdEnterMoreDataNo_Click()
{
    clearConversion();
    hide();
    ResetAllScreens(program, ResetVariant::LN);
}

// ---- messages

void frmDataLoggerResults::showMessage(const std::string& text)
{
    // Clears the busy state before the failure is shown.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

void frmDataLoggerResults::cmdMessageOK_Click()
{
    // OK hides the frame and empties its text, so the next message starts blank.
    frameMessage.setVisible(false);
    lblMessage.setCaption("");
}

}  // namespace rl
