#include "reset/ResetAllScreens.h"

#include "context/Program.h"
#include "reset/ResetPass.h"
#include "work/Slices.h"

namespace rl {

void ResetAllScreens(Program& program, ResetVariant variant)
{
    // Every ending starts the next file afresh.
    work::beginFile(program.document());
    for (int s = 0; s <= static_cast<int>(reset::Step::Tail); ++s) {
        // The mode is read at each step: the final screen follows it as it is then.
        const bool standAlone = work::standAlone(program.work());
        const reset::Pass pass{static_cast<reset::Step>(s), variant, standAlone};
        if (pass.step == reset::Step::FileAndTrip)
            // No answer of this file is the next one's: its first activity writes the
            // organization, trip, station and visit lines again.
            program.document().answers = {};
        program.resetScreens(pass);
    }
    // The screens' own resets may have taken back answers on their way.
    work::Document& document = program.document();
    document.answers = {};
    document.typedTrip.clear();
    document.newTrip = {};
    document.visit = {};
    document.standAloneVisit = {};
    document.activity = {};
    document.projects = {};
}

}  // namespace rl
