/*
 * Clears the visit screen as each reset pass reaches it. resetsAt says which steps of a pass this
 * screen answers, and resetForNextFile does that step's clearing. Both test the same flags per
 * step, so a step is only handed to resetForNextFile when it will act. The steps split the screen
 * between them: buttons, the trip, the visit's number and times, and the location point.
 */
#include "visit/frmStart.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmStart::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    // Steps not listed leave this screen out of the pass, and resetForNextFile's default does
    // nothing for them.
    switch (pass.step) {
        case Step::ResultEntry:
            return pass.in(v::NB);
        case Step::Swap:
            return pass.in(v::newOrQuit | v::PD);
        case Step::FileAndTrip:
        case Step::Visit:
        case Step::Sample:
            return true;
        default:
            return false;
    }
}

void frmStart::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            if (pass.in(v::NB))
                cmdKavNext.setEnabled(false);
            break;
        case Step::Swap:
            if (pass.in(v::newOrQuit | v::PD))
                hide();
            break;
        case Step::FileAndTrip:
            // The trip step always closes the way on and the start page; the quit menu goes only
            // under newOrQuit.
            cmdSave.setEnabled(false);
            frameStart.setVisible(false);
            lblTripSelect.setCaption("");
            if (pass.in(v::newOrQuit))
                mnuQuit.setEnabled(false);
            break;
        case Step::Visit:
            // The visit. The visit number goes first: its Change clears the visit's times itself,
            // and the labels emptied after it hold.
            lblStation.setVisible(false);
            optChangeDateYes.setValue(false);
            optChangeDateNo.setValue(false);
            frameChangeDate.setVisible(false);
            txtVisitNumber.setText("");
            // Setting the text first lets the box's own Change handler run before its labels and
            // times are hidden and emptied below.
            setShown({&txtVisitNumber, &lblVisit}, false);
            for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                                 &lblStopTime, &lblStopTimeZone})
                l->setCaption("");
            setShown(
                {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate, &lblStopTime,
                 &lblStopTimeZone, &lblStartDateCaption, &lblStartTimeCaption, &lblStopDateCaption,
                 &lblStopTimeCaption, &lblStopTimeZoneCaption, &lblStopTimeZoneLabel},
                false);
            for (ui::Label* l : {&lblTripSelect, &lblTripSelectName})
                l->setCaption("");
            // The time boxes after all their labels, departure first.
            for (ui::TextBox* t : {&txtStopHour, &txtStopMinute, &txtStartHour, &txtStartMinute})
                t->setText("");
            setShown({&frameVisit, &frameTimeDateDisplay, &frameTime, &frameStopDate,
                      &lblStationIDSelect, &lblTrip},
                     false);
            // Under QR the visit's check and KAV buttons are also disabled; otherwise their
            // enabled state is left as it was.
            if (pass.in(v::QR))
                setAllEnabled({&cmdVisitCheck, &cmdKavNext}, false);
            break;
        case Step::Sample:
            // The data-logger question empties the location type before the point, the others
            // after it; neither has a handler.
            m_pointNumber.clear();
            m_locationListed.clear();
            if (pass.in(v::LY))
                lblALP.setCaption("");
            lblAlpPoint.setCaption("");
            if (pass.in(v::all & ~v::LY))
                lblALP.setCaption("");
            // The sequence is kept for logger work and cleared for every other pass.
            if (pass.in(v::notLogger))
                m_sequence.clear();
            break;
        default:
            break;
    }
}

}  // namespace rl
