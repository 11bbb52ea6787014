#include "standalone/frmStandAlone.h"

#include "common/Visibility.h"

namespace rl {

frmStandAlone::frmStandAlone(Program& program)
    : Screen(program, "frmStandAlone", "Not Connected to HALVEN")
{
    // Fields other screens write
    frameProjectStation.setVisible(false);
    setShown({&txtNewFile, &lblSelectedFile, &chkMoreData, &chkSameStation, &chkSameVisit,
              &optChangeDateYes, &optChangeDateNo, &lblStartDate, &lblStartTime, &lblStartTimeZone,
              &lblStopDate, &lblStopTime, &lblStopTimeZone, &lstStaVisit},
             false);
}

}  // namespace rl
