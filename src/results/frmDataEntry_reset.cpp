/*
 * Takes this screen's part in a reset pass. resetsAt names the steps the screen acts on, and
 * resetForNextFile applies the same step and variant tests. The result-entry step clears the lab
 * flags, frames, default boxes and the document's typeMarks for passes other than the data-logger
 * one. The swap step hides the screen, and the tail step empties the header labels.
 */
#include "results/frmDataEntry.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmDataEntry::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            return pass.in(v::notLogger);
        case Step::Swap:
            // The test matches the one in resetForNextFile at Swap.
            return pass.in(v::newOrQuit | v::PD);
        case Step::Tail:
            return true;
        default:
            return false;
    }
}

void frmDataEntry::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            // The result-entry state; the data-logger question leaves it as it is.
            if (pass.in(v::newOrQuit))
                cmdSave.setEnabled(true);
            // This also empties program.document().typeMarks, so the reset reaches the document
            // and not only the screen.
            if (pass.in(v::notLogger)) {
                m_withLab = false;
                m_labBuilt = false;
                setShown({&frameConfirm, &frameMoreData, &frameEnterMoreData}, false);
                txtIndividual.setText("");
                for (ui::CheckBox* c : {&chkNotDetected, &chkNotQuantified, &chkAboveDetection,
                                        &chkNotReported, &chkBelowQuantification})
                    c->setValue(0);
                program.document().typeMarks = {};
            }
            break;
        case Step::Swap:
            if (pass.in(v::newOrQuit | v::PD))
                hide();
            break;
        case Step::Tail:
            // The tail step runs on every pass, so the header labels and the five default boxes
            // are cleared even when the result-entry step was skipped.
            for (ui::Label* l : {&lblTripId, &lblsite, &lblActivityID, &lblVisitNumber})
                l->setCaption("");
            for (ui::CheckBox* c : {&chkNotQuantified, &chkAboveDetection, &chkNotReported,
                                    &chkNotDetected, &chkBelowQuantification})
                c->setValue(0);
            break;
        default:
            break;
    }
}

}  // namespace rl
