#include "reset/ResetAllScreens.h"

#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"

namespace rl {

namespace {

void resetLogon(frmLogon& logon)
{
    for (ui::Label* l : {&logon.lblTripSelect, &logon.lblTripSelectName, &logon.lblTripNumber,
                         &logon.lblOrganizationSelect, &logon.lblSelectedFile})
        l->setCaption("");
    logon.txtNewFile.setText("");
    logon.txtTrip.setText("");
    logon.FrameExistingTrip.setVisible(false);
}

void resetStart(frmStart& start)
{
    start.lblTripSelect.setCaption("");
    start.lblTripSelectName.setCaption("");
    start.clearVisitTimes();
    setShown({&start.frameCalendar, &start.frameTime, &start.frameStopDate,
              &start.frameTimeDateDisplay, &start.frameChangeDate},
             false);
    start.optChangeDateYes.setValue(false);
    start.optChangeDateNo.setValue(false);
    start.chkMoreData.setValue(0);
    start.chkSameActivity.setValue(0);
}

void resetNewTrip(frmNewTrip& trip)
{
    for (ui::Label* l :
         {&trip.lblTripId, &trip.lblOrgID, &trip.lblOrgName, &trip.lblNewTripStartDate,
          &trip.lblNewTripStartTime, &trip.lblNewTripStartTimeZone, &trip.lblNewTripStopDate,
          &trip.lblNewTripStopTime, &trip.lblNewTripStopTimeZone, &trip.lblTripProjectID})
        l->setCaption("");
    trip.clearStartZone();
    for (ui::TextBox* t :
         {&trip.txtStartHour, &trip.txtStartMinute, &trip.txtTripName, &trip.txtTripVehicle,
          &trip.txtTripLeader, &trip.txtTripComments, &trip.txtTripOrigin})
        t->setText("");
}

void resetActivity(frmActivity& act)
{
    for (ui::Label* l : {&act.lblActStartDate, &act.lblActStartTime, &act.lblActStartTimeZone,
                         &act.lblActStopDate, &act.lblActStopTime, &act.lblActStopTimeZone})
        l->setCaption("");
    act.chkIndividual.setValue(0);
    act.chkTaxonAbundance.setValue(0);
    act.chkTissue.setValue(0);
    for (ui::Label* l :
         {&act.lblCommunity, &act.lblBioPart, &act.lblIntentDisplay, &act.lblCommunityView,
          &act.lblSubjectTaxonView, &act.lblSpeciesNumberView, &act.lblBioPartView})
        l->setCaption("");
    act.cmbSubjectTaxon.setText("");
    act.txtSpeciesNumber.setText("");
    act.chkSubjectTaxon.setValue(0);
}

void resetProject(frmProject& proj)
{
    proj.optYes.setValue(false);
    proj.optNo.setValue(false);
    proj.lblMatrix.setCaption("");
    proj.txtChainOfCustody.setText("");
    proj.lblProjectID.setCaption("");
    proj.frameOption.setVisible(false);
    proj.cmdNext.setEnabled(false);
}

}  // namespace

void ResetAllScreens(Program& program, ResetVariant /*variant*/)
{
    resetLogon(program.frmLogon());
    resetStart(program.frmStart());
    resetNewTrip(program.frmNewTrip());
    resetActivity(program.frmActivity());
    resetProject(program.frmProject());
    program.frmSample().resetForNewFile();
    program.frmSampleOptions().resetForNewFile();
    program.frmBiological().resetForNewFile();
    program.frmResult().resetForNewFile();
    program.frmCharacteristicGroup().resetForNewFile();
    program.frmDataEntry().resetForNewFile();
    program.frmStart().mnuQuit.setEnabled(false);
    program.frmStart().hide();
    program.frmFileType().lblFileName.setCaption("");
    program.frmFileType().lblFileType.setCaption("");

    if (program.frmLogon().chkStandAlone.value() == 1)
        program.frmStandAlone().show();
    else
        program.frmLogon().show();
}

}  // namespace rl
