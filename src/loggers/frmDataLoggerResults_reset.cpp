#include "loggers/frmDataLoggerResults.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmDataLoggerResults::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::BackFlags:
            return pass.in(v::LN);
        default:
            return false;
    }
}

void frmDataLoggerResults::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::BackFlags:
            // "No" to more logger data takes its screen away before the rest of the reset.
            if (pass.in(v::LN))
                hide();
            break;
        default:
            break;
    }
}

}  // namespace rl
