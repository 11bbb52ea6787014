/*
 * Decides which reset passes concern the new-trip screen, and what each pass clears before the
 * next file. resetsAt and resetForNextFile switch on the same steps with the same value test, so a
 * pass this screen claims is also one it acts on.
 */
#include "startup/frmNewTrip.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmNewTrip::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            // At result entry, only passes whose values include NB, NK or SR reach this screen.
            return pass.in(v::NB | v::NK | v::SR);
        case Step::NewTrip:
            return true;
        default:
            return false;
    }
}

void frmNewTrip::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::ResultEntry:
            // The new trip's step buttons.
            if (pass.in(v::NB | v::NK | v::SR))
                setAllEnabled({&cmdOption, &cmdContinue}, false);
            break;
        case Step::NewTrip:
            for (ui::Label* l :
                 {&lblTripId, &lblOrgID, &lblOrgName, &lblTripProjectID, &lblNewTripStartDate,
                  &lblNewTripStartTime, &lblNewTripStartTimeZone, &lblNewTripStopDate,
                  &lblNewTripStopTime, &lblNewTripStopTimeZone})
                l->setCaption("");
            // Cleared with the captions so that no start zone from the last trip carries over.
            m_startZone.clear();
            // setText fires Change on each box whose text was not already empty, so those handlers
            // run during the reset.
            for (ui::TextBox* t : {&txtStartHour, &txtStartMinute, &txtTripName, &txtTripLeader,
                                   &txtTripOrigin, &txtTripComments, &txtTripVehicle})
                t->setText("");
            break;
        default:
            break;
    }
}

}  // namespace rl
