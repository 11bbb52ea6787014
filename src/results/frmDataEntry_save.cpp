// Saving the results and ending the file: "Save =>", "Are You Sure?", "Enter More Results?",
// "Are You Sure You Want To Quit?" and the Quit menu.
#include "common/Messages.h"
#include "records/Append.h"
#include "records/ResultWriter.h"
#include "reset/ResetAllScreens.h"
#include "results/WriteSteps.h"
#include "results/frmDataEntry.h"

namespace rl {

namespace {

constexpr const char* kNoOutputFile =
    "No output file is chosen, so nothing was saved. Choose or create the output file first.";

}  // namespace

void frmDataEntry::cmdSave_Click()
{
    frameConfirmSave.setVisible(true);
    cmdTempSave.setEnabled(true);
    cmdSave.setEnabled(false);
    cmdLabTest.setEnabled(false);
}

void frmDataEntry::cmdSaveNo_Click()
{
    frameConfirmSave.setVisible(false);
    cmdSave.setEnabled(true);
    cmdLabTest.setEnabled(true);
}

void frmDataEntry::cmdTempSave_Click()
{
    if (work::outputPath(program.work()).empty()) {
        showMessage(kNoOutputFile);
        return;
    }
    const bool choices = cmdChoices.enabled();
    setBusy(true);
    cmdSave.setEnabled(false);
    cmdChoices.setEnabled(false);
    program.platform().closeAll();
    program.document().entered = enteredResults();
    try {
        steps::writeEnteredResults(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        // Nothing counts as saved: the question stays for another try.
        program.platform().closeAll();
        cmdChoices.setEnabled(choices);
        showMessage(fileMessage(e));
        return;
    }

    frameMoreData.setVisible(false);
    frameDefault.setVisible(false);
    frameDefaultAll.setVisible(false);
    lblDefault.setCaption("");
    for (ui::CheckBox* b :
         {&chkSameStationYes, &chkSameStationNo, &chkSameVisitYes, &chkSameVisitNo,
          &chkSameActivityYes, &chkSameActivityNo, &chkTaxonYes, &chkTaxonNo})
        b->setValue(0);
    MSFlexresult.setVisible(false);
    frameConfirmSave.setVisible(false);
    frameEnterMoreData.setVisible(true);
    setBusy(false);
    frameSingleTaxonIndividual.setVisible(false);
}

void frmDataEntry::cmdEnterMoreDataNo_Click()
{
    // The end line waits for the quit to be confirmed, so no result can ever follow it.
    frameEnterMoreData.setVisible(false);
    frameConfirm.setVisible(true);
}

void frmDataEntry::cmdSureNo_Click()
{
    frameConfirm.setVisible(false);
    frameEnterMoreData.setVisible(true);
}

void frmDataEntry::cmdSureYes_Click()
{
    if (!work::writesKav(program.work().format)) {
        const std::string file = work::outputPath(program.work());
        if (file.empty()) {
            showMessage(kNoOutputFile);
            return;
        }
        try {
            records::appendEndLine(program.platform(), program.work());
        } catch (const platform::FileError& e) {
            // The question stays: the person can end the file again, or go back to it.
            showMessage(fileMessage(e));
            return;
        }
    }
    ResetAllScreens(program, ResetVariant::QR);
}

void frmDataEntry::cmdQuitYes_Click()
{
    frameQuit.setVisible(false);
    program.platform().closeAll();
    program.end("Quit");
}

}  // namespace rl
