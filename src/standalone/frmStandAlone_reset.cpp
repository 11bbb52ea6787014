#include "standalone/frmStandAlone.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmStandAlone::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            return pass.in(v::SR);
        case Step::FinalScreen:
            return pass.clearsStandAloneSetUp();
        default:
            return false;
    }
}

void frmStandAlone::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            // The visit box of the new results file.
            if (pass.in(v::SR)) {
                setShown({&lblVisit, &txtVisit}, false);
                txtVisit.setText("");
            }
            break;
        case Step::FinalScreen:
            if (!pass.clearsStandAloneSetUp())
                break;
            // The start screen of stand-alone work; the end of a file from the results screen
            // shows it itself.
            if (pass.in(v::all & ~v::OD))
                show();
            cmdSave.setEnabled(false);
            setShown({&frameStart, &frameFiles, &frameAccept, &frameDelete, &frameOptions,
                      &frameChangeDate, &frameTime, &frameStopDate, &frameTimeDateDisplay,
                      &lstStartTimeZone, &lstStopTimeZone, &txtStartHour, &txtStartMinute,
                      &txtStopHour, &txtStopMinute},
                     false);
            // The end of a file from the results screen hides the trip frame after showing the
            // screen, in stand-alone work only.
            if (pass.in(v::notLogger & ~v::OD))
                frameTrip.setVisible(false);
            if (pass.in(v::notLogger))
                setShown({&frameDate, &frameProjectStation}, false);
            // Each hour before its minute, so that no "00" is left in the stop minute.
            for (ui::TextBox* t :
                 {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute, &txtVisit})
                t->setText("");
            if (pass.in(v::notLogger))
                txtTripID.setText("");
            // The organization goes with its label: the next file picks its own.
            lblOrganizationSelect.setCaption("");
            program.document().standAloneOrganization = {};
            if (pass.in(v::notLogger)) {
                lblStation.setCaption("");
                chkBatch.setValue(0);
                chkSaveKAV.setValue(0);
            }
            lstOrganization.clear();
            break;
        default:
            break;
    }
}

}  // namespace rl
