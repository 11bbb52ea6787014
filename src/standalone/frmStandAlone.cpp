#include "standalone/frmStandAlone.h"

#include "common/Visibility.h"

namespace rl {

frmStandAlone::frmStandAlone(Program& program)
    : Screen(program, "frmStandAlone", "Not Connected to HALVEN")
{
    // Fields other screens write
    frameProjectStation.setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &txtNewFile, &lblSelectedFile, &chkOpen, &frameChangeDate, &frameTime, &frameStopDate,
             &frameTimeDateDisplay, &frameDataLogger, &chkMoreData, &chkSameStation, &chkSameVisit,
             &chkSameActivity, &frameDate, &frameTrip, &frameFiles, &chkBatch, &chkSaveKAV})
        c->setVisible(false);
    setShown({&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate, &lblStopTime,
              &lblStopTimeZone, &lstStaVisit},
             false);
}

}  // namespace rl
