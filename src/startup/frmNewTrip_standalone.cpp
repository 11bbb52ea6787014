// The stand-alone set-up's new trip: its projects come from the organization's project list.
#include "startup/frmNewTrip.h"

namespace rl {

void frmNewTrip::offerStandAloneProjects(const std::vector<std::string>& projects)
{
    lstSelectedTripProjects.clear();
    lstTripProjects.clear();
    frameProject.setVisible(true);
    // The pages an earlier trip of the run left open are not this trip's.
    frameDateTime.setVisible(false);
    frameTripDescription.setVisible(false);
    for (const std::string& line : projects)
        lstTripProjects.addItem(line);
}

}  // namespace rl
