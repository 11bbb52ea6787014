/*
 * Clears the sample screen between files during the reset pass. It takes part in two steps. At
 * Context it empties the trip, station, visit, activity and date captions. At Sample it empties
 * the procedure, gear and depth entries, hides the lists and depth frames, and disables Continue.
 */
#include "sample/frmSample.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

// Only Context and Sample answer true; resetForNextFile ignores every other step.
bool frmSample::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::Context:
        case Step::Sample:
            return true;
        default:
            return false;
    }
}

void frmSample::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Context:
            for (ui::Label* l : {&lblTrip, &lblStation, &lblVisit, &lblActivityID, &lblDate})
                l->setCaption("");
            break;
        case Step::Sample:
            // Procedure, gear and depth; the gear captions shown again for the next pick.
            for (ui::Label* l : {&lblSampleCollectionProcedureID, &lblFieldGearID,
                                 &lblFieldGearIDSelected, &lblGearConfiguration, &lblCline,
                                 &lblClineIndicator, &lblRelativeDepth, &lblZoneType})
                l->setCaption("");
            for (ui::TextBox* t : {&txtGearDeploymentComments, &txtDepthMeasuredFrom, &txtDepth,
                                   &txtUpperDepth, &txtLowerDepth})
                t->setText("");
            for (ui::OptionButton* o :
                 {&optFeet, &optMeters, &optUpperDepthFeet, &optUpperDepthMeters,
                  &optLowerDepthFeet, &optLowerDepthMeters})
                o->setValue(false);
            // The gear captions are emptied but kept shown, so the labels are in place for the
            // next pick. The stand-alone lists, the collection frame and every depth frame are
            // hidden until a step shows them.
            setShown({&lblGearCaption, &lblFieldGearID, &lblFieldGearIDLabel,
                      &lblFieldGearIDSelected, &lblGearConfigurationLabel, &lblGearConfiguration},
                     true);
            setShown(
                {&lstStandFieldGear, &lstStandGearConfiguration, &lblGearConfigurationList,
                 &lblGearDeploymentComments, &txtGearDeploymentComments, &frameSampleCollection,
                 &frameDepth, &frameActualDepth, &frameDepthRange, &frameDepthOptions},
                false);
            // Only the notLogger variants also hide the connected gear grids and the error frame.
            // lblGearCaption, just shown above, is hidden again in those variants.
            if (pass.in(v::notLogger))
                setShown({&lblGearCaption, &MSHFlexGear, &MSHFlexGearConfiguration,
                          &frameGearConfigurationError},
                         false);
            // Continue stays disabled until a gear or configuration choice enables it.
            cmdContinue.setEnabled(false);
            break;
        default:
            break;
    }
}

}  // namespace rl
