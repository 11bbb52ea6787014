/*
 * Clears the sample-options screen between files during the reset pass. resetsAt reports that this
 * screen takes part only in the Sample step. resetForNextFile then empties the transport,
 * container, amount and collector fields and hides the transport pages. Only the notLogger
 * variants also drop the collectors picked and the three transport answers.
 */
#include "sample/frmSampleOptions.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

// Only Step::Sample answers true, so the reset pass skips this screen at every other step.
bool frmSampleOptions::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::Sample:
            return true;
        default:
            return false;
    }
}

void frmSampleOptions::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Sample:
            // Transport, containers, amounts and collectors.
            for (ui::Label* l :
                 {&lblSampleTransportID, &lblSelectedPerson, &lblActivityID, &lblVolumeUnits,
                  &lblWeightUnits, &lblDurationUnits, &lblContainerTypeName, &lblContainerColor,
                  &lblContainerSizeUnits, &lblTemperaturePreservation})
                l->setCaption("");
            for (ui::TextBox* t :
                 {&txtSampleVolume, &txtSampleWeight, &txtDuration, &txtDataFileNameLocation,
                  &txtChemicalPreservation, &txtContainerSize})
                t->setText("");
            // The last file's picks go with their captions, so that no unit shows as chosen.
            for (ui::ListBox* l : {&lstVolumeUnits, &lstWeightUnits, &lstDurationUnits,
                                   &lstContainerTypeName, &lstContainerColor,
                                   &lstContainerSizeUnits, &lstTemperaturePreservation})
                l->setListIndex(-1);
            // Emptied first, so that the empty text selects nothing.
            lstLastName.clear();
            lstLastName.setText("");
            // Only the notLogger variants lose the selected personnel and the three transport
            // answers; the other variants keep the collectors from the last file.
            if (pass.in(v::notLogger)) {
                lstSelectedPersonnel.clear();
                for (ui::CheckBox* c : {&chkSampleTransportHALVEN, &chkSampleTransportReedlark,
                                        &chkSkipSampleTransport})
                    c->setValue(0);
            }
            cmdSampleTransport.setEnabled(false);
            // The Reedlark answer is unchecked in every variant, so the container path is never
            // carried over even where the other answers stay.
            chkSampleTransportReedlark.setValue(0);
            // All four transport pages are hidden, and cmdSampleTransport stays disabled until
            // transportOption_Click checks an answer again.
            setShown({&frameSampleTransportOption, &frameSampleTransportID, &frameContainer,
                      &frameSampleSpecifications},
                     false);
            // Only the notLogger variants stop the continue box from being the default control.
            if (pass.in(v::notLogger))
                chkSampleTransportContinue.setDefault(false);
            break;
        default:
            break;
    }
}

}  // namespace rl
