/*
 * Takes part in the file-to-file reset at exactly one step, BioGear. resetsAt reports that step.
 * At that step, resetForNextFile empties every gear text box, clears the AC/DC choice and the
 * three orientation boxes, and reselects the default unit options; at any other step it does
 * nothing.
 */
#include "sample/frmBiological.h"

#include "reset/ResetPass.h"

namespace rl {

bool frmBiological::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::BioGear:
            // BioGear is the only step this form answers true for.
            return true;
        default:
            return false;
    }
}

void frmBiological::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::BioGear:
            // Gear details, the default units selected.
            for (ui::TextBox* t : {&txtVoltage,
                                   &txtAmperage,
                                   &txtPassCount,
                                   &txtPassLength,
                                   &txtPulseRate,
                                   &txtTotalEnergizedTime,
                                   &txtElectroshockComments,
                                   &txtSamplingDuration,
                                   &txtTrapNetCurrentDirection,
                                   &txtTrapNetWindDirection,
                                   &txtTrapNetComments,
                                   &txtTrawlStartALP,
                                   &txtTrawlStopALP,
                                   &txtStartDepth,
                                   &txtStopDepth,
                                   &txtTrawlStartComments,
                                   &txtTrawlStopComments,
                                   &txtFishedDuration,
                                   &txtFishedDistance,
                                   &txtBoatSpeed,
                                   &txtTrawlRelativeCurrentDirection,
                                   &txtTrawlRelativeWindDirection,
                                   &txtTrawlComments})
                t->setText("");
            // Clearing both options makes gearOnScreen report an empty current type.
            optAC.setValue(false);
            optDC.setValue(false);
            for (ui::CheckBox* c : {&chkCrossCurrent, &chkDownCurrent, &chkIntoCurrent})
                c->setValue(0);
            // Non-default units are cleared before the defaults are set. The total-energized-time
            // options appear in neither list, so they keep whatever state they had.
            for (ui::OptionButton* o :
                 {&optPassLengthMeters, &optSamplingDurationDays, &optSamplingDurationHours,
                  &optStartDepthMeters, &optStopDepthMeters, &optFishedDistanceMeters,
                  &optFishedDistanceKilometers, &optFishedDistanceMiles,
                  &optFishedDistanceNauticalMiles, &optFishedDurationHours, &optBoatSpeedKnots})
                o->setValue(false);
            for (ui::OptionButton* o :
                 {&optPassLengthFeet, &optSamplingDurationMinutes, &optStartDepthFeet,
                  &optStopDepthFeet, &optFishedDistanceFeet, &optFishedDurationMinutes,
                  &optBoatSpeedMph})
                o->setValue(true);
            break;
        default:
            break;
    }
}

}  // namespace rl
