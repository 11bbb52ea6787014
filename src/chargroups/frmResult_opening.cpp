#include "chargroups/frmResult.h"

namespace rl {

void frmResult::openFor(Page page)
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

bool frmResult::hears(Happening what)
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
        case Happening::GoneOnWithoutGroup:
            return true;
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmResult::hear(Happening what)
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
        case Happening::GoneOnWithoutGroup:
            clearGroupType();
            break;
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
