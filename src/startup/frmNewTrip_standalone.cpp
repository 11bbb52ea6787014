// The stand-alone set-up's new trip: its projects come from the organization's project list.
#include "startup/frmNewTrip.h"

namespace rl {

void frmNewTrip::offerStandAloneProjects(const std::vector<std::string>& projects)
{
    openOnProjects(projects);
}

}  // namespace rl
