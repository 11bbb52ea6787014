/*
 * Routes between the activity and sample screens: each function opens the next screen on a chosen
 * page, some after announcing a happening to the program. Stand-alone work returns to the
 * stand-alone set-up instead of the visit screen, and the sample options lead to the gear details
 * only when the collection's gear type has them.
 */
#include "navigation/ActivityRoutes.h"

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "export/frmPreferencesExport.h"
#include "sample/frmBiological.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "visit/frmStart.h"

namespace rl::routes {

void afterActivity(Program& program)
{
    // The commit is announced before the projects screen opens, so every screen that hears it has
    // been told by the time the next one shows.
    program.announce(Happening::ActivityCommitted);
    program.open<frmProject>(frmProject::Page::ForActivity);
}

void backFromActivity(Program& program, bool fullReset)
{
    // Both screens get the same pair of pages: fullReset true gives BackFromActivity, false gives
    // ActivityLeft.
    if (work::standAlone(program.work())) {
        program.open<frmStandAlone>(fullReset ? frmStandAlone::Page::BackFromActivity
                                              : frmStandAlone::Page::ActivityLeft);
        return;
    }
    program.open<frmStart>(fullReset ? frmStart::Page::BackFromActivity
                                     : frmStart::Page::ActivityLeft);
}

void taxonListFromActivity(Program& program)
{
    program.open<frmPreferencesExport>(frmPreferencesExport::Page::SpeciesFromActivity);
}

void backFromProjects(Program& program)
{
    program.open<frmActivity>(frmActivity::Page::BackFromProjects);
}

void backFromSample(Program& program)
{
    // No page is given, so the projects screen opens on its default page, not ForActivity.
    program.open<frmProject>();
}

void afterDepth(Program& program)
{
    program.open<frmResult>(frmResult::Page::ActivitySave);
}

void afterDepthSkipped(Program& program, bool sampleFollows)
{
    // Announced either way; with sampleFollows true nothing opens here and the sample screen goes
    // on instead of the result page.
    program.announce(Happening::DepthSkipped);
    if (!sampleFollows)
        program.open<frmResult>();
}

void afterCollection(Program& program)
{
    program.open<frmSampleOptions>(frmSampleOptions::Page::Transport);
}

void afterSampleOptions(Program& program)
{
    program.announce(Happening::SampleOptionsCommitted);
    // Reads the gear type from the document's collection, so the sample screen's step must have
    // committed it first.
    if (frmBiological::hasDetails(program.document().collection.gearType))
        program.open<frmBiological>(frmBiological::Page::Gear);
    else
        program.open<frmResult>();
}

void backFromSampleOptions(Program& program)
{
    program.open<frmSample>();
}

void afterGear(Program& program)
{
    program.open<frmResult>(frmResult::Page::AfterGear);
}

void backFromGear(Program& program)
{
    program.open<frmSampleOptions>(frmSampleOptions::Page::AdditionalInformation);
}

}  // namespace rl::routes
