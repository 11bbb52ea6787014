// "Next =>" of the projects screen: the activity goes on to the sample or result screens.
#include "activity/ActivityLists.h"
#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "base/Text.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"

namespace rl {

using namespace activity;

void frmProject::cmdNext_Click()
{
    // The activity may have been changed since the QC answer was given.
    dropMatrixWhereNotTaken();
    program.document().projects = projectValues();
    hide();
    frmActivity& act = program.frmActivity();
    const std::string category = act.lblActivityCategory.caption();
    const work::ActivityContext& context = program.document().context;

    if (category == kPortableLogger) {
        // A batch file's project is a list item; the display wants its ID.
        program.frmPortableDataLogger().showActivityContext(
            context, base::trim(base::mid(lblProjectID.caption(), 1, 8)));
    }

    act.closeForLaterSteps();
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    if (act.optSample.value())
        cg.needActivityType("Sample");
    cg.needActivityMedium(base::trim(act.lblSelectedMedium.caption()));

    // The activity's context, as the later screens show it.
    program.frmSample().showActivityContext(context);
    program.frmSampleOptions().showActivityContext(context);
    program.frmResult().showActivityContext(context);
    cg.showActivityContext(context);
    program.frmDataEntry().showActivityContext(context);

    presetResultType();

    act.settleAfterResultType();

    arrangeSampleScreen();
}

void frmProject::presetResultType()
{
    using Type = frmResult::ResultType;
    frmActivity& act = program.frmActivity();
    frmResult& r = program.frmResult();
    const std::string category = act.lblActivityCategory.caption();

    if (isHabitat(category)) {
        r.presetResultType(Type::Habitat, "Habitat Assessment");
        program.frmCharacteristicGroup().needActivityType("Habitat");
    }
    r.offerDetailsSave();
    if (category == kRoutineMsr || category == kReplicateMsr)
        r.presetResultType(Type::Field, "Field Measurement/Observation");
    if (category == kPortableLogger)
        r.presetResultType(Type::Field, "Portable Data Logger");
    if (isSampleCategory(category))
        r.presetResultType(Type::Samples, "Sample");
    // A biological activity's intent decides over its category.
    if (act.chkTaxonAbundance.value() == 1) {
        r.presetResultType(Type::Biological, "Taxon Abundance");
        act.withholdContinue();
    }
    if (act.chkIndividual.value() == 1) {
        r.presetResultType(Type::Individual, "Biological - Individual");
        act.withholdContinue();
    }
    if (act.chkTissue.value() == 1) {
        r.presetResultType(Type::Tissue, "Biological - Tissue");
        act.withholdContinue();
    }
}

void frmProject::arrangeSampleScreen()
{
    const frmActivity& act = program.frmActivity();
    frmSample& s = program.frmSample();
    if (program.frmResult().chkHabitat.value() == 1)
        program.frmResult().show();
    else
        s.show();
    // The options screen opens afresh for every activity, on the page its way in chooses.
    program.frmSampleOptions().closeActivityPages();
    s.arrangeForActivity(act.optSample.value(), act.optField.value());
}

}  // namespace rl
