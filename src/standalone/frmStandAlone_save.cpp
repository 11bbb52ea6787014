// "Continue =>": the visit set up here goes on to the activity screen.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "standalone/frmStandAlone.h"

namespace rl {

void frmStandAlone::cmdSave_Click()
{
    program.platform().closeAll();
    program.frmResult().frameSubjectTaxon.setVisible(false);
    // Back from the sample screen, with no new station or visit asked for: the activity
    // already begun goes on.
    auto& entry = program.frmDataEntry();
    const bool resume = program.frmSample().chkSampleBack.value() == 1 &&
                        entry.chkSameVisitNo.value() != 1 && entry.chkSameStationNo.value() != 1;
    if (resume)
        returnToActivity();
    else
        handOverNewVisit();
}

void frmStandAlone::returnToActivity()
{
    auto& act = program.frmActivity();
    act.txtNewActivity.setText(act.lblNewActivity.caption());
    setShown({&act.frameInfo, &act.frameActivityType, &act.frameDateTimeOptions});
    act.cmdActDateTimeNext.setEnabled(true);
    act.cmdViewBiological.setEnabled(act.lblMediumDisplay.caption() == "Biological");
    hide();
    act.show();
}

void frmStandAlone::comeBackFromActivity(bool fullReset)
{
    lblVisit.setVisible(true);
    show();
    if (fullReset) {
        lstOrganization.setEnabled(false);
        cmdOrganizationAccept.setEnabled(false);
    }
    cmdSave.setEnabled(true);
    if (fullReset) {
        if (work::batchChosen(program.work().format)) {
            txtVisit.setVisible(true);
            lblVisit.setVisible(true);
        }
        if (program.work().format.saveKav) {
            txtVisit.setVisible(false);
            lblVisit.setVisible(false);
        }
    }
}

void frmStandAlone::handOverNewVisit()
{
    cmdSave.setEnabled(false);

    // The date entry starts afresh for the next visit; the visit's values stay for the writers.
    calStandAlone.setValue(program.platform().clock().today());
    setShown({&frameCalendar, &frameTime}, false);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    lblStopDateCheck.setCaption("");
    frameDateTimeOptions.setVisible(false);

    if (base::held(txtNewFile.text()))
        showSelectedFile(txtNewFile.text());

    auto& act = program.frmActivity();
    act.lblVisitStartDate.setCaption(lblStartDate.caption());
    act.lblVisitStopDate.setCaption(lblStopDate.caption());
    frameChangeDate.setVisible(false);

    auto& entry = program.frmDataEntry();
    entry.lblTripId.setCaption(txtTripID.text());
    entry.lblVisitNumber.setCaption(txtVisit.text());
    entry.lblsite.setCaption(lblStation.caption());
    act.lblTripId.setCaption(txtTripID.text());
    act.lblStationID.setCaption(lblStation.caption());
    act.lblVisit.setCaption(txtVisit.text());
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);

    hide();
    act.show();
    act.txtNewActivity.setFocus();
    act.prepareForNewActivity();

    auto& result = program.frmResult();
    result.chkSamples.setValue(0);
    result.chkBiological.setValue(0);
    result.chkField.setValue(0);

    // The organization's own folders; one that exists already is fine, and an ID that is not a
    // plain folder name makes none.
    const std::string organization = base::toUpper(base::trim(lblOrganizationSelect.caption()));
    if (!reflist::plainName(organization))
        return;
    auto& files = program.platform().files();
    for (const char* parent :
         {"c:\\reedlark\\import\\", "c:\\reedlark\\charsample\\", "c:\\reedlark\\charfield\\"}) {
        try {
            if (!files.isDirectory(parent + organization))
                files.createDirectory(parent + organization);
        } catch (const platform::FileError&) {
            // Passed over: the next step that needs the folder says so.
        }
    }
}

}  // namespace rl
