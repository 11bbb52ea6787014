#include "startup/frmFileType.h"

namespace rl {

void frmFileType::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmFileType::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileInfoCommitted:
            return true;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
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
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
