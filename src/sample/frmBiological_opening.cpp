#include "sample/frmBiological.h"


namespace rl {

void frmBiological::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        case Page::Gear:
            openForGear(program.document().collection.gearType);
            return;
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmBiological::hears(Happening what)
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

void frmBiological::hear(Happening what)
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
