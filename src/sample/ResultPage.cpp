/*
 * Offers the save frame only while chkSaved is unticked, and always hides the confirmation frame.
 */
#include "sample/ResultPage.h"

#include "chargroups/frmResult.h"
#include "context/Program.h"

namespace rl::sample {

void offerActivitySave(Program& program)
{
    frmResult& r = program.frmResult();
    r.frameSave.setVisible(r.chkSaved.value() == 0);
    r.frameAreYouSure.setVisible(false);
}

}  // namespace rl::sample
