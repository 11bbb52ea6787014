#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::openFor(Page page)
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
        case Page::WithoutGroup:
            openWithoutGroup();
            show();
            break;
        case Page::MoreData:
            openForMoreData();
            break;
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmDataEntry::hears(Happening what)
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
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmDataEntry::hear(Happening what)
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
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
