// The result type the activity presets, and the result types as the start-up screen leaves them.
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/Visibility.h"

namespace rl {

void frmResult::presetForActivity()
{
    const work::Activity& activity = program.document().activity;
    const std::string& category = activity.category;
    if (isHabitat(category))
        presetResultType(ResultType::Habitat, "Habitat Assessment");
    offerDetailsSave();
    if (category == kRoutineMsr || category == kReplicateMsr)
        presetResultType(ResultType::Field, "Field Measurement/Observation");
    if (category == kPortableLogger)
        presetResultType(ResultType::Field, "Portable Data Logger");
    if (isSampleCategory(category))
        presetResultType(ResultType::Samples, "Sample");
    if (activity.taxonAbundance)
        presetResultType(ResultType::Biological, "Taxon Abundance");
    if (activity.individual)
        presetResultType(ResultType::Individual, "Biological - Individual");
    if (activity.tissue)
        presetResultType(ResultType::Tissue, "Biological - Tissue");
}

void frmResult::clearResultTypes()
{
    // A habitat, individual or tissue type stays.
    if (m_resultType == ResultType::Samples || m_resultType == ResultType::Biological ||
        m_resultType == ResultType::Field)
        holdResultType(std::nullopt);
}

}  // namespace rl
