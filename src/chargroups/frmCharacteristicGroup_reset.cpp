/*
 * Clears the characteristic group screen before the next file, one reset step at a time. resetsAt
 * names the four steps this screen takes part in, and resetForNextFile does its share of each.
 * Some of the clearing is done only for passes in the non-logger variant or in the LY and LN
 * variants.
 */
#include "chargroups/frmCharacteristicGroup.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

// Lists the same four steps that resetForNextFile acts on; any other step gets false.
bool frmCharacteristicGroup::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::BackFlags:
        case Step::Context:
        case Step::Sample:
        case Step::Tail:
            return true;
        default:
            return false;
    }
}

void frmCharacteristicGroup::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::BackFlags:
            lblSelected.setCaption("");
            break;
        case Step::Context:
            for (ui::Label* l : {&lblTrip, &lblStation, &lblVisit, &lblSelectedActivity, &lblDate})
                l->setCaption("");
            lstHabitat.clear();
            // The bio view button, the characteristics frame and both grids are reset only for
            // non-logger passes.
            if (pass.in(v::notLogger)) {
                cmdBioView.setEnabled(true);
                frameCharacteristics.setVisible(false);
                MSHFlexCharacteristics.clear();
                MSHFlexHabitatCharacteristics.clear();
            }
            break;
        case Step::Sample:
            cmdNext.setVisible(false);
            break;
        case Step::Tail:
            // The group and result tail; the group boxes after the result-entry labels.
            MSFlexCharacteristics.clear();
            if (pass.in(v::notLogger))
                lblCharacteristicGroup.setCaption("");
            if (pass.in(v::LY | v::LN))
                lblCharacteristicGroup.setVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace rl
