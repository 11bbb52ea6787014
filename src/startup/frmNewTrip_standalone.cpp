// The stand-alone set-up's new trip: its projects come from the organization's project list.
#include "startup/frmNewTrip.h"

namespace rl {

void frmNewTrip::openForStandAloneTrip(const work::Document& document,
                                       const std::vector<std::string>& projects)
{
    lblOrgID.setCaption(document.standAloneOrganization.id());
    lblTripId.setCaption(document.typedTrip);
    openOnProjects(projects);
}

}  // namespace rl
