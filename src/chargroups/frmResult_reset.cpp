/*
 * Clears the result page between files, one step of a reset pass at a time: resetsAt says which
 * steps the page takes part in, and resetForNextFile does the clearing for that step. The two
 * switches must agree, so a step added to one needs the same case in the other.
 */
#include "chargroups/frmResult.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmResult::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Summary:
            return pass.in(v::newOrQuit);
        case Step::Context:
        case Step::Tail:
            return true;
        default:
            return false;
    }
}

void frmResult::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Summary:
            // The activity summary the writers read.
            if (pass.in(v::newOrQuit)) {
                for (ui::Label* l : {&lblActivityType, &lblMedium})
                    l->setCaption("");
                m_shown = {};
            }
            break;
        case Step::Context:
            for (ui::Label* l : {&lblTrip, &lblStation, &lblVisit, &lblActivityID, &lblDate})
                l->setCaption("");
            break;
        case Step::Tail:
            for (ui::CheckBox* c : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP, &chkSTI})
                c->setValue(0);
            // The flag goes back before it is redrawn, so the display shows that no details are
            // written.
            program.document().detailsWritten = false;
            showDetailsWritten();
            break;
        default:
            break;
    }
}

}  // namespace rl
