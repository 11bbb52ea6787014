// Leaving the visit screen: "Continue =>", the KAV "Next =>", and Quit.
#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/Visibility.h"
#include "context/Program.h"
#include "results/frmDataEntry.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::handOverVisit()
{
    frmActivity& activity = program.frmActivity();
    frmDataEntry& dataEntry = program.frmDataEntry();
    // An activity begun before "<= Go Back" goes on at the visit chosen since.
    const bool changed = activity.lblStationID.caption() != lblStationIDSelect.caption() ||
                         (!kavMode() && activity.lblVisit.caption() != lblVisitNumber.caption());
    if (!kavMode()) {
        dataEntry.lblVisit.setCaption(lblVisitNumber.caption());
        if (!txtVisitNumber.text().empty())
            dataEntry.lblVisitNumber.setCaption(txtVisitNumber.text());
        activity.lblTripStartDate.setCaption(lblTripStartDateDisplay.caption());
        activity.lblTripStopDate.setCaption(lblTripStopDateDisplay.caption());
        activity.lblVisitStartDate.setCaption(lblStartDate.caption());
        activity.lblVisitStopDate.setCaption(lblStopDate.caption());
        activity.lblTripId.setCaption(lblTripSelect.caption());
        activity.lblVisit.setCaption(lblVisitNumber.caption());
    }
    if (activity.txtNewActivity.text().empty() || changed) {
        dataEntry.lblsite.setCaption(lblStationIDSelect.caption());
        activity.lblStationID.setCaption(lblStationIDSelect.caption());
        activity.lblStationName.setCaption(lblStationIdSelectName.caption());
    }
}

void frmStart::cmdSave_Click()
{
    if (m_pointForVisit) {
        // Another activity of the same visit: only its location point was chosen here.
        m_pointForVisit = false;
        frameLocation.setVisible(false);
        hide();
        program.frmActivity().show();
        return;
    }
    frmActivity& activity = program.frmActivity();
    frmDataEntry& dataEntry = program.frmDataEntry();
    if (!kavMode()) {
        frameDate.setVisible(false);
        activity.frameKav.setVisible(false);
    }
    handOverVisit();
    if (batchMode())
        activity.frameKav.setVisible(false);
    if (kavMode())
        activity.frameKav.setVisible(true);

    if (!activity.txtNewActivity.text().empty()) {
        hide();
        activity.show();
        return;
    }

    hide();
    activity.show();
    activity.txtNewActivity.setFocus();
    cmdSave.setEnabled(false);
    setShown({&frameDateTimeOptions, &frameCalendar, &frameTime, &frameStopDate}, false);
    lblStopDateCheck.setCaption("");
    frameStart.setVisible(false);
    frameVisit.setVisible(false);
    if (dataEntry.chkField.value() == 1)
        activity.optField.setValue(true);
    if (dataEntry.chkSample.value() == 1)
        activity.optSample.setValue(true);
    program.platform().closeAll();

    if (chkSameActivity.value() == 1) {
        // The same activity goes on with its result type preset.
        hide();
        frmResult& result = program.frmResult();
        result.show();
        setAllEnabled(
            {&result.chkSamples, &result.chkBiological, &result.chkField, &result.chkHabitat});
        const std::string category = activity.lblActivityCategory.caption();
        auto preset = [&](int samples, int field, int biological, int habitat) {
            result.chkSamples.setValue(samples);
            result.chkField.setValue(field);
            result.chkBiological.setValue(biological);
            result.chkHabitat.setValue(habitat);
        };
        if (activity.chkTaxonAbundance.value() == 1)
            preset(0, 0, 1, 0);
        else if (isHabitat(category)) {
            result.chkHabitat.setValue(1);
            result.chkField.setValue(0);
            result.chkBiological.setValue(0);
            result.chkSamples.setValue(0);
        } else if (isMeasurement(category)) {
            result.chkField.setValue(1);
            result.chkHabitat.setValue(0);
            result.chkBiological.setValue(0);
            result.chkSamples.setValue(0);
        } else if (isSampleCategory(category))
            preset(1, 0, 0, 0);
        return;
    }

    hide();
    activity.show();
    activity.txtNewActivity.setText("");
    activity.prepareForNewActivity();
}

void frmStart::cmdKavNext_Click()
{
    if (m_alpPoints >= 2 && !frameVisit.visible()) {
        frameLocation.setVisible(true);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(false);
    }
    if ((m_alpPoints == 1 && !frameVisit.visible()) || m_alpPoints == 0) {
        frameLocation.setVisible(false);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(true);
    }
    frmProject& project = program.frmProject();
    project.lblSelectedProjectId.setCaption(lblProjectID.caption());
    project.lblProjectName.setCaption(lblProjectName.caption());
}

void frmStart::comeBackFromActivity(bool visitChosen)
{
    show();
    if (visitChosen) {
        cmdSave.setEnabled(true);
        frameStart.setVisible(true);
    }
    if (optChangeDateYes.value()) {
        frameTimeDateDisplay.setVisible(true);
        frameDateTimeOptions.setVisible(true);
        for (ui::OptionButton* o : {&optStartDate, &optStopDate, &optStartTime, &optStopTime})
            o->setValue(false);
    }
    if (optChangeDateNo.value()) {
        frameTimeDateDisplay.setVisible(false);
        frameDateTimeOptions.setVisible(false);
    }
}

void frmStart::goBackFromActivity(bool visitChosen)
{
    show();
    if (visitChosen)
        cmdSave.setEnabled(true);
    frameTimeDateDisplay.setVisible(false);
    frameDateTimeOptions.setVisible(false);
    for (ui::OptionButton* o : {&optStartDate, &optStopDate, &optStartTime, &optStopTime,
                                &optChangeDateNo, &optChangeDateYes})
        o->setValue(false);
    frameStart.setVisible(true);
    if (work::batchChosen(program.work().format)) {
        lblVisitNumber.setVisible(true);
        txtVisitNumber.setVisible(true);
        lblVisit.setVisible(true);
        cmdVisitCheck.setEnabled(true);
        cmdKavNext.setEnabled(false);
    }
    if (work::kavChosen(program.work().format)) {
        lblVisitNumber.setVisible(false);
        txtVisitNumber.setVisible(false);
        lblVisit.setVisible(false);
        cmdVisitCheck.setEnabled(false);
        cmdKavNext.setEnabled(true);
    }
}

void frmStart::mnuQuit_Click()
{
    frameQuit.setVisible(true);
}

void frmStart::cmdNo_Click()
{
    frameQuit.setVisible(false);
}

void frmStart::cmdYes_Click()
{
    frameQuit.setVisible(false);
    program.platform().closeAll();
    program.end("Quit");
}

}  // namespace rl
