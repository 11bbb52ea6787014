#include "chargroups/frmResult.h"

#include "common/Messages.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/Append.h"
#include "reset/ResetAllScreens.h"
#include "results/Transitions.h"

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
        frmStandAlone& sa = program.frmStandAlone();
        sa.show();
        sa.frameTrip.setVisible(false);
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
    entry.show();
    for (ui::Label* l :
         {&lblActivityType, &lblMedium, &lblIntent, &lblCommunityDisplay, &lblGroupTypeDisplay})
        l->setCaption("");
    entry.frameMoreData.setVisible(true);
    setShown({&entry.frameDefault, &entry.frameTaxonAbundance}, false);
    entry.MSFlexresult.clear();
    entry.MSFlexresult.setVisible(false);
    // The same activity cannot be chosen again on this road.
    entry.chkSameActivityYes.setEnabled(false);
    entry.cmdLabTest.setDefault(false);
    entry.frameSaveResults.setVisible(false);
    entry.clearDefaultBoxes();
    entry.cmdNext.setVisible(false);
    entry.clearRowsBelowStation();
    entry.chkSameStationNo.setValue(0);
    entry.chkSameStationNo.setVisible(true);
    entry.chkSameStationYes.setVisible(true);
    entry.chkSameStationYes.setValue(0);
    entry.lblSameStation.setVisible(true);
    setAllEnabled({&entry.cmdChoices, &entry.cmdLabTest}, false);

    frmActivity& act = program.frmActivity();
    for (ui::CheckBox* box : {&act.chkIndividual, &act.chkTaxonAbundance, &act.chkTissue})
        box->setValue(0);
    act.cmbSubjectTaxon.clear();
    act.cmbSubjectTaxon.setText("");
    act.txtSpeciesNumber.setText("");
    act.lblBioPart.setCaption("");
    act.txtReplicate.setText("");
    act.lblCommunity.setCaption("");
    if (act.lblSelectedMedium.caption() == "Biological") {
        act.frameTime.setVisible(false);
        act.cmdOK.setEnabled(true);
    }

    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP})
        box->setValue(0);
    transitions::beginActivity(program);
    // The file already holds its organization and trip lines.
    if (work::standAlone(program.work())) {
        program.frmStandAlone().chkMoreData.setValue(1);
        return;
    }
    frmStart& start = program.frmStart();
    start.chkMoreData.setValue(1);
    start.optChangeDateNo.setValue(false);
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    groups.cmdNext.setVisible(false);
    groups.lblSelected.setCaption("");
    program.frmSample().frameSampleCollection.setVisible(false);
    frmSampleOptions& options = program.frmSampleOptions();
    setShown({&options.frameContainer, &options.frameSampleTransportOption}, false);
    chkOtherData.setValue(0);
}

}  // namespace rl
