#include "loggers/frmPortableDataLogger.h"

namespace rl {

void frmPortableDataLogger::openFor(Page page)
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

bool frmPortableDataLogger::hears(Happening what)
{
    switch (what) {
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
        case Happening::ResultEntryLeft:
            return true;
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmPortableDataLogger::hear(Happening what)
{
    switch (what) {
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
        // Every activity's block begins anew.
        case Happening::ResultEntryLeft:
            clearBlock();
            break;
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
