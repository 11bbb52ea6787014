#include "loggers/frmPortableDataLogger.h"

namespace rl {

void frmPortableDataLogger::openFor(Page page)
{
    switch (page) {
        // ---- the groups, result entry and the laboratory details
        case Page::GroupReadings:
            // Every end of a block empties the count: a count typed means the block is this one's.
            if (txtLines.text().empty())
                showOpeningPage();
            show();
            drawGroupHeads();
            break;
    }
}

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
