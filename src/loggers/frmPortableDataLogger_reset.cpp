/*
 * Clears the portable logger's block as part of a reset pass: resetsAt says whether this screen
 * takes part (only at the PortableLogger step, for passes in v::notLogger), and resetForNextFile
 * applies the same test.
 */
#include "loggers/frmPortableDataLogger.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmPortableDataLogger::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::PortableLogger:
            return pass.in(v::notLogger);
        default:
            return false;
    }
}

void frmPortableDataLogger::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::PortableLogger:
            // Any other pass leaves the block's counts, grids and saved state as they stand.
            if (pass.in(v::notLogger)) {
                clearBlock();
            }
            break;
        default:
            break;
    }
}

}  // namespace rl
