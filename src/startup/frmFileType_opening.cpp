#include "startup/frmFileType.h"

namespace rl {

bool frmFileType::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileInfoCommitted:
            return true;
        default:
            return false;
    }
}

void frmFileType::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileInfoCommitted:
            // Left open, it shows the file now in hand.
            if (visible())
                show();
            break;
        default:
            break;
    }
}

}  // namespace rl
