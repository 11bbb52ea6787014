#include "reset/ResetAllScreens.h"

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "loggers/frmDataLoggerResults.h"
#include "loggers/frmPortableDataLogger.h"
#include "reset/ResetPass.h"
#include "results/frmDataEntry.h"
#include "sample/frmBiological.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmFileType.h"
#include "startup/frmLogon.h"
#include "startup/frmNewTrip.h"
#include "visit/frmStart.h"
#include "work/Slices.h"

namespace rl {

namespace {

using reset::Step;

// The screens one step resets, in the order it goes through them: a write raises the field's
// handler, which may read or write another screen. A screen is touched (and so made) only by
// the variants that reset something of it in that step.
void resetStep(Program& program, const reset::Pass& pass)
{
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            if (pass.in(v::notLogger))
                program.frmDataEntry().resetForNextFile(pass);
            if (pass.in(v::NB | v::NK | v::SR))
                program.frmNewTrip().resetForNextFile(pass);
            if (pass.in(v::SR))
                program.frmStandAlone().resetForNextFile(pass);
            if (pass.in(v::NB))
                program.frmStart().resetForNextFile(pass);
            break;
        case Step::FileInfo:
            if (pass.in(v::newOrQuit))
                program.frmFileType().resetForNextFile(pass);
            break;
        case Step::Summary:
            if (pass.in(v::newOrQuit))
                program.frmResult().resetForNextFile(pass);
            break;
        case Step::Swap:
            if (pass.in(v::newOrQuit | v::PD)) {
                program.frmDataEntry().resetForNextFile(pass);
                program.frmStart().resetForNextFile(pass);
            }
            if (pass.in(v::SR))
                program.frmLogon().resetForNextFile(pass);
            break;
        case Step::BackFlags:
            program.frmSample().resetForNextFile(pass);
            program.frmActivity().resetForNextFile(pass);
            program.frmCharacteristicGroup().resetForNextFile(pass);
            // "No" to more logger data takes its screen away before the rest of the reset.
            if (pass.in(v::LN))
                program.frmDataLoggerResults().resetForNextFile(pass);
            break;
        case Step::FileAndTrip:
            // No answer of this file is the next one's: its first activity writes the
            // organization, trip, station and visit lines again.
            program.document().answers = {};
            program.frmLogon().resetForNextFile(pass);
            program.frmStart().resetForNextFile(pass);
            break;
        case Step::Visit:
            program.frmStart().resetForNextFile(pass);
            break;
        case Step::Context:
            program.frmSample().resetForNextFile(pass);
            program.frmResult().resetForNextFile(pass);
            program.frmCharacteristicGroup().resetForNextFile(pass);
            break;
        case Step::Activity:
            program.frmActivity().resetForNextFile(pass);
            break;
        case Step::Sample:
            program.frmSample().resetForNextFile(pass);
            program.frmSampleOptions().resetForNextFile(pass);
            program.frmProject().resetForNextFile(pass);
            program.frmStart().resetForNextFile(pass);
            program.frmCharacteristicGroup().resetForNextFile(pass);
            break;
        case Step::NewTrip:
            program.frmLogon().resetForNextFile(pass);
            program.frmNewTrip().resetForNextFile(pass);
            break;
        case Step::PortableLogger:
            if (pass.in(v::notLogger))
                program.frmPortableDataLogger().resetForNextFile(pass);
            break;
        case Step::BioGear:
            program.frmBiological().resetForNextFile(pass);
            break;
        case Step::Projects:
            if (pass.in(v::notLogger))
                program.frmProject().resetForNextFile(pass);
            break;
        case Step::FinalScreen:
            // The start screen of the mode; the end of a file from the results screen shows it
            // itself, after hiding that screen.
            if (!pass.standAlone && pass.in(v::all & ~v::OD))
                program.frmLogon().resetForNextFile(pass);
            if (pass.clearsStandAloneSetUp())
                program.frmStandAlone().resetForNextFile(pass);
            break;
        case Step::Tail:
            program.frmCharacteristicGroup().resetForNextFile(pass);
            program.frmDataEntry().resetForNextFile(pass);
            program.frmResult().resetForNextFile(pass);
            break;
    }
}

}  // namespace

void ResetAllScreens(Program& program, ResetVariant variant)
{
    // Every ending starts the next file afresh.
    work::beginFile(program.document());
    for (int s = 0; s <= static_cast<int>(Step::Tail); ++s) {
        // The mode is read at each step: the final screen follows it as it is then.
        const bool standAlone = work::standAlone(program.work());
        resetStep(program, {static_cast<Step>(s), variant, standAlone});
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
