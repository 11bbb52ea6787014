/*
 * Takes part in the next-file reset only at the FileInfo step of passes in v::newOrQuit, where it
 * blanks both labels, empties the work's file info and hides the screen.
 */
#include "startup/frmFileType.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmFileType::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::FileInfo:
            return pass.in(v::newOrQuit);
        default:
            return false;
    }
}

void frmFileType::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::FileInfo:
            // The same test as resetsAt, so the two answer alike for every pass.
            if (pass.in(v::newOrQuit)) {
                for (ui::Label* l : {&lblFileName, &lblFileType})
                    l->setCaption("");
                program.work().fileInfo = {};
                hide();
            }
            break;
        default:
            break;
    }
}

}  // namespace rl
