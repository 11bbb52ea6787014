#include "chargroups/frmResult.h"

#include "activity/frmActivity.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/Program.h"
#include "records/Append.h"
#include "reset/ResetAllScreens.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl {

// "Continue =>" after "Enter Other Types Of Data?": back to result entry for another activity of
// the same file, or the end of the file.
void frmResult::cmdOtherData_Click()
{
    const bool otherData = chkOtherData.value() != 0;
    // The end line first: when it cannot be written, the question and every screen stay as
    // they are and nothing is reset.
    if (!otherData && !work::writesKav(program.work().format)) {
        try {
            records::appendEndLine(program.platform(), program.work());
        } catch (const platform::FileError& e) {
            showMessage(fileMessage(e));
            return;
        }
    }
    cmdOtherData.setEnabled(false);
    setShown({&frameMore, &frameMoreData, &frameMoreNonTaxonData}, false);
    frameSave.setVisible(true);
    if (otherData) {
        backToResultEntry();
        return;
    }

    // The reset has hidden every set-up frame but the stand-alone trip frame.
    ResetAllScreens(program, ResetVariant::OD);
    hide();
    if (work::standAlone(program.work())) {
        program.frmStandAlone().openForNextFile();
    } else {
        program.frmLogon().show();
        chkOtherData.setValue(0);
    }
}

// The same file goes on with a new activity: result entry asks "Enter More Data For:" from its
// first answer, and the activity's biological details are gone.
void frmResult::backToResultEntry()
{
    hide();
    frmDataEntry& entry = program.frmDataEntry();
    for (ui::Label* l :
         {&lblActivityType, &lblMedium, &lblIntent, &lblCommunityDisplay, &lblGroupTypeDisplay})
        l->setCaption("");
    entry.openForMoreData();
    program.frmActivity().forgetBiologicalDetails();
    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP})
        box->setValue(0);
    transitions::beginActivity(program);
    // The file already holds its organization and trip lines.
    program.document().answers.moreData = work::Answer::Yes;
    if (work::standAlone(program.work()))
        return;
    program.frmStart().continueFile();
    program.frmCharacteristicGroup().forgetPickedGroup();
    program.frmSample().closeCollectionPage();
    program.frmSampleOptions().closeContainerPages();
    chkOtherData.setValue(0);
}

}  // namespace rl
