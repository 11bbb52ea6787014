// Leaving the visit screen: "Continue =>", the KAV "Next =>", and Quit.
#include "common/Visibility.h"
#include "navigation/VisitRoutes.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::commitVisit()
{
    work::Document& document = program.document();
    document.visit = visitValues();
    work::ActivityContext& context = document.context;
    if (!kavMode()) {
        // The trip and its dates are the document's already: the start-up screens committed
        // them.
        context.visit = lblVisitNumber.caption();
        context.visitStart = lblStartDate.caption();
        context.visitStop = lblStopDate.caption();
    }
    context.station = lblStationIDSelect.caption();
    context.stationName = lblStationIdSelectName.caption();
}

void frmStart::cmdSave_Click()
{
    if (m_pointForVisit) {
        // Another activity of the same visit: only its location point was chosen here.
        program.document().visit = visitValues();
        m_pointForVisit = false;
        frameLocation.setVisible(false);
        hide();
        routes::afterVisitSaved(program, true);
        return;
    }
    if (!kavMode())
        frameDate.setVisible(false);
    commitVisit();
    hide();
    if (!routes::afterVisitSaved(program, false))
        return;
    // The visit is handed on: its pages wait for the next visit.
    cmdSave.setEnabled(false);
    setShown({&frameDateTimeOptions, &frameCalendar, &frameTime, &frameStopDate}, false);
    m_pickingStop = false;
    frameStart.setVisible(false);
    frameVisit.setVisible(false);
}

void frmStart::cmdKavNext_Click()
{
    if (m_alpPoints >= 2 && !frameVisit.visible()) {
        frameLocation.setVisible(true);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(false);
        // The location point's "Next =>" leads on from here, once a point is picked; the
        // station's own is put away, so that one "Next =>" is drawn.
        cmdKavNext.setEnabled(false);
        cmdKavNext.setVisible(false);
    }
    if ((m_alpPoints == 1 && !frameVisit.visible()) || m_alpPoints == 0) {
        frameLocation.setVisible(false);
        frameChangeDate.setVisible(false);
        cmdSave.setEnabled(true);
        // The station is taken: "Continue =>" leads on, until another station is picked.
        cmdKavNext.setEnabled(false);
    }
}

void frmStart::comeBackFromActivity()
{
    const bool visitChosen = program.document().activityVisitKnown;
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

void frmStart::goBackFromActivity()
{
    const bool visitChosen = program.document().activityVisitKnown;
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
