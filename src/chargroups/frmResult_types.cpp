// The result types and the save page as the visit, sample and stand-alone screens leave them.
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/Visibility.h"

namespace rl {

void frmResult::presetResultType(const std::string& category, bool taxonAbundance)
{
    if (taxonAbundance)
        chooseResultType(ResultType::Biological);
    else if (isHabitat(category))
        chooseResultType(ResultType::Habitat);
    else if (isMeasurement(category))
        chooseResultType(ResultType::Field);
    else if (isSampleCategory(category))
        chooseResultType(ResultType::Samples);
}

void frmResult::clearResultTypes()
{
    // A habitat, individual or tissue type stays.
    if (m_resultType == ResultType::Samples || m_resultType == ResultType::Biological ||
        m_resultType == ResultType::Field)
        holdResultType(std::nullopt);
}

void frmResult::offerActivitySave()
{
    frameSave.setVisible(!program.document().detailsWritten);
    frameAreYouSure.setVisible(false);
}

void frmResult::offerActivitySaveAgain()
{
    frameAreYouSure.setVisible(false);
    frameSave.setVisible(true);
}

}  // namespace rl
