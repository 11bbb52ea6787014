// The result types and the save page as the visit, sample and stand-alone screens leave them.
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/Visibility.h"

namespace rl {

void frmResult::presetResultType(const std::string& category, bool taxonAbundance)
{
    setAllEnabled({&chkSamples, &chkBiological, &chkField, &chkHabitat});
    auto preset = [&](int samples, int field, int biological, int habitat) {
        chkSamples.setValue(samples);
        chkField.setValue(field);
        chkBiological.setValue(biological);
        chkHabitat.setValue(habitat);
    };
    if (taxonAbundance)
        preset(0, 0, 1, 0);
    else if (isHabitat(category)) {
        chkHabitat.setValue(1);
        chkField.setValue(0);
        chkBiological.setValue(0);
        chkSamples.setValue(0);
    } else if (isMeasurement(category)) {
        chkField.setValue(1);
        chkHabitat.setValue(0);
        chkBiological.setValue(0);
        chkSamples.setValue(0);
    } else if (isSampleCategory(category))
        preset(1, 0, 0, 0);
}

void frmResult::clearResultTypes()
{
    // Unchecking runs no handler's work, so the order does not matter.
    chkSamples.setValue(0);
    chkBiological.setValue(0);
    chkField.setValue(0);
}

void frmResult::offerActivitySave()
{
    frameSave.setVisible(chkSaved.value() == 0);
    frameAreYouSure.setVisible(false);
}

void frmResult::offerActivitySaveAgain()
{
    frameAreYouSure.setVisible(false);
    frameSave.setVisible(true);
}

}  // namespace rl
