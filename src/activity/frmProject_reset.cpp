/*
 * Clears the projects screen between files, one reset step at a time. resetsAt names the steps the
 * screen takes part in, and resetForNextFile does the clearing for each. Both test v::notLogger in
 * the same way for the Projects step, so the screen is cleared only in a step it signed up for.
 */
#include "activity/frmProject.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmProject::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Projects:
            return pass.in(v::notLogger);
        case Step::Sample:
            return true;
        default:
            return false;
    }
}

void frmProject::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Sample:
            lblProjectID.setCaption("");
            break;
        case Step::Projects:
            if (pass.in(v::notLogger)) {
                // Neither QC option is left set, so the next file starts with no answer and Next
                // disabled.
                optNo.setValue(false);
                optYes.setValue(false);
                frameOption.setVisible(false);
                lblMatrix.setCaption("");
                txtChainOfCustody.setText("");
                lblProjectID.setCaption("");
                cmdNext.setEnabled(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace rl
