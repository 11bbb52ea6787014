#include "startup/frmNewTrip.h"

namespace rl {

frmNewTrip::frmNewTrip(Program& program) : Screen(program, "frmNewTrip", "New Trip")
{
    // Fields other screens write
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &frameProject, &frameDateTime, &frameTime, &frameDateDisplay, &frameTripDescription,
             &lblSelectedTimeZone})
        c->setVisible(false);
    txtStartHour.setMaxLength(2);
    txtStartMinute.setMaxLength(2);
    txtTripName.setMaxLength(60);
}

}  // namespace rl
