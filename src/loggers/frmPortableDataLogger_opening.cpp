#include "loggers/frmPortableDataLogger.h"

namespace rl {

bool frmPortableDataLogger::hears(Happening what)
{
    switch (what) {
        // ---- result entry's continuations
        case Happening::ResultEntryLeft:
            return true;
        default:
            return false;
    }
}

void frmPortableDataLogger::hear(Happening what)
{
    switch (what) {
        // ---- result entry's continuations
        // Every activity's block begins anew.
        case Happening::ResultEntryLeft:
            clearBlock();
            break;
        default:
            break;
    }
}

}  // namespace rl
