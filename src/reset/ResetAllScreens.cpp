#include "reset/ResetAllScreens.h"

#include "context/Program.h"
#include "reset/ResetPass.h"
#include "work/Slices.h"

namespace rl {

namespace {

// What the last file chose of its trip, visit, activity and projects, and its answers: the next
// file chooses them again (the screens' own resets may have written some back on their way).
// Carried on purpose: the mode, the credentials, the files created in this run, the stand-alone
// picked file, the laboratory (offered to the same organization only) and the data-logger work;
// the organization, format, picked file and file information go with the screens' fields that
// show them.
void forgetTheLastFilesChoices(work::Document& document)
{
    document.answers = {};
    document.typedTrip.clear();
    document.newTrip = {};
    document.visit = {};
    document.standAloneVisit = {};
    document.activity = {};
    document.projects = {};
}

}  // namespace

void ResetAllScreens(Program& program, ResetVariant variant)
{
    work::Document& document = program.document();
    // A fresh file: no context, logger run or activity slices of the last.
    work::beginFile(document);
    for (int s = 0; s <= static_cast<int>(reset::Step::Tail); ++s) {
        // The mode is read at each step: the final screen follows it as it is then.
        const reset::Pass pass{static_cast<reset::Step>(s), variant, work::standAlone(document)};
        if (pass.step == reset::Step::FileAndTrip)
            // No answer of this file is the next one's: its first activity writes the
            // organization, trip, station and visit lines again.
            document.answers = {};
        program.resetScreens(pass);
    }
    forgetTheLastFilesChoices(document);
}

}  // namespace rl
