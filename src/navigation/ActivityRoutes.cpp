#include "navigation/ActivityRoutes.h"

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "context/Program.h"
#include "export/frmPreferencesExport.h"
#include "results/frmDataEntry.h"
#include "sample/frmBiological.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "visit/frmStart.h"

namespace rl::routes {

namespace {

// The result page's summary, as the committed activity gives it.
void showActivityOnLaterScreens(Program& program, const work::Activity& activity)
{
    frmResult& result = program.frmResult();
    if (activity.field || activity.sample)
        result.showActivityType(activity.field ? kFieldType : kSampleType);
    if (!activity.medium.empty())
        result.showMedium(activity.medium);
    result.showActivityMedium(isHabitat(activity.category) ? "" : activity.medium);
    if (activity.medium != kBiological)
        return;
    const char* intent = activity.individual       ? "Individual"
                         : activity.taxonAbundance ? "Taxon Abundance"
                         : activity.tissue         ? "Tissue"
                                                   : nullptr;
    if (intent)
        result.takeIntent(intent, activity.individual, activity.tissue);
    if (!activity.community.empty())
        result.showCommunity(activity.community);
}

}  // namespace

void afterActivity(Program& program)
{
    const work::Activity& activity = program.document().activity;
    showActivityOnLaterScreens(program, activity);
    frmDataEntry& entry = program.frmDataEntry();
    entry.prepareGrid();
    entry.offerStepsForActivityType(activity.field, activity.sample);
    program.frmProject().openForActivity();
}

void backFromActivity(Program& program, bool fullReset, bool visitKnown)
{
    if (work::standAlone(program.work())) {
        program.frmStandAlone().comeBackFromActivity(fullReset);
        return;
    }
    if (fullReset)
        program.frmStart().goBackFromActivity(visitKnown);
    else
        program.frmStart().comeBackFromActivity(visitKnown);
}

void taxonListFromActivity(Program& program)
{
    program.frmPreferencesExport().openForSpecies(program.work().organization.id());
}

void backFromProjects(Program& program)
{
    program.frmActivity().reopenFromProjects();
}

void backFromSample(Program& program)
{
    program.frmProject().show();
}

void afterDepth(Program& program)
{
    frmResult& result = program.frmResult();
    result.show();
    result.offerActivitySave();
}

void afterDepthSkipped(Program& program, bool sampleFollows)
{
    if (!sampleFollows)
        program.frmResult().show();
    program.frmResult().offerActivitySave();
}

void afterCollection(Program& program)
{
    program.frmSampleOptions().openAtTransport();
}

void afterSampleOptions(Program& program)
{
    frmResult& result = program.frmResult();
    result.allowGoBack();
    const std::string& gearType = program.document().collection.gearType;
    if (frmBiological::hasDetails(gearType))
        program.frmBiological().openFor(gearType);
    else
        result.show();
    result.offerActivitySave();
}

void backFromSampleOptions(Program& program)
{
    program.frmSample().show();
}

void afterGear(Program& program)
{
    frmResult& result = program.frmResult();
    result.show();
    result.clearResultTypes();
    result.offerActivitySaveAgain();
}

void backFromGear(Program& program)
{
    program.frmSampleOptions().openAtAdditionalInformation();
}

}  // namespace rl::routes
