#include "chargroups/frmResult.h"

#include "context/Program.h"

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
        case Happening::StandAloneVisitContinued:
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

void frmResult::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::StandAloneVisitContinued:
            closeSubjectTaxon();
            // A new activity holds no sample, biological or field result type of the last.
            if (!program.document().sampleLeftBack)
                clearResultTypes();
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
