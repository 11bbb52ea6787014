// Leaving the visit screen: "Continue =>", the KAV "Next =>", and Quit.
#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmResult.h"
#include "common/Visibility.h"
#include "context/Program.h"
#include "results/frmDataEntry.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::handOverVisit()
{
    program.document().visit = visitValues();
    frmActivity& activity = program.frmActivity();
    frmDataEntry& dataEntry = program.frmDataEntry();
    work::ActivityContext& context = program.document().context;
    // An activity begun before "<= Go Back" goes on at the visit chosen since.
    const bool changed = activity.lblStationID.caption() != lblStationIDSelect.caption() ||
                         (!kavMode() && activity.lblVisit.caption() != lblVisitNumber.caption());
    if (!kavMode()) {
        // The trip is the document's already: the start-up screen committed it.
        context.tripStart = lblTripStartDateDisplay.caption();
        context.tripStop = lblTripStopDateDisplay.caption();
        context.visit = lblVisitNumber.caption();
        context.visitStart = lblStartDate.caption();
        context.visitStop = lblStopDate.caption();
        if (!txtVisitNumber.text().empty())
            dataEntry.showVisitNumber(txtVisitNumber.text());
        activity.showTripAndVisit(context);
    }
    if (activity.txtNewActivity.text().empty() || changed) {
        context.station = lblStationIDSelect.caption();
        context.stationName = lblStationIdSelectName.caption();
        dataEntry.showStation(context.station);
        activity.showStation(context);
    }
}

void frmStart::cmdSave_Click()
{
    if (m_pointForVisit) {
        // Another activity of the same visit: only its location point was chosen here.
        program.document().visit = visitValues();
        m_pointForVisit = false;
        frameLocation.setVisible(false);
        hide();
        program.frmActivity().show();
        return;
    }
    frmActivity& activity = program.frmActivity();
    if (!kavMode())
        frameDate.setVisible(false);
    handOverVisit();
    activity.showKavNote(kavMode());

    if (!activity.txtNewActivity.text().empty()) {
        hide();
        activity.show();
        return;
    }

    hide();
    activity.show();
    activity.focusActivityId();
    cmdSave.setEnabled(false);
    setShown({&frameDateTimeOptions, &frameCalendar, &frameTime, &frameStopDate}, false);
    lblStopDateCheck.setCaption("");
    frameStart.setVisible(false);
    frameVisit.setVisible(false);
    activity.pickMarkedType(program.document().typeMarks.field,
                            program.document().typeMarks.sample);
    program.platform().closeAll();

    if (program.document().answers.sameActivity == work::Answer::Yes) {
        // The same activity goes on with its result type preset.
        hide();
        frmResult& result = program.frmResult();
        result.show();
        result.presetResultType(activity.lblActivityCategory.caption(),
                                activity.chkTaxonAbundance.value() == 1);
        return;
    }

    hide();
    activity.show();
    activity.openForNewActivity();
}

void frmStart::cmdKavNext_Click()
{
    if (m_alpPoints >= 2 && !frameVisit.visible()) {
        frameLocation.setVisible(true);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(false);
        // The location point's "Next =>" leads on from here, once a point is picked.
        cmdKavNext.setEnabled(false);
    }
    if ((m_alpPoints == 1 && !frameVisit.visible()) || m_alpPoints == 0) {
        frameLocation.setVisible(false);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(true);
    }
    program.frmProject().showProject(lblProjectID.caption(), lblProjectName.caption());
}

void frmStart::comeBackFromActivity(bool visitChosen)
{
    show();
    // The point was taken on the way to the activity: "Continue =>" leads on again.
    cmdAlpNext.setEnabled(false);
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
    // The visit's own "Next =>" leads on again; the point is taken anew after it.
    cmdAlpNext.setEnabled(false);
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
    // The question stands on the main page. Back from the logger results the selection stands
    // without it, so the page comes with the question, as on a fresh selection.
    if (frameDataLogger.visible() && !frameStart.visible()) {
        m_pageForQuit = true;
        frameStart.setVisible(true);
    }
    frameQuit.setVisible(true);
}

void frmStart::cmdNo_Click()
{
    frameQuit.setVisible(false);
    if (m_pageForQuit)
        frameStart.setVisible(false);
    m_pageForQuit = false;
}

void frmStart::cmdYes_Click()
{
    frameQuit.setVisible(false);
    program.platform().closeAll();
    program.end("Quit");
}

}  // namespace rl
