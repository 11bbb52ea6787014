#include "visit/frmStart.h"

namespace rl {

frmStart::frmStart(Program& program) : Screen(program, "frmStart", "Station Visit")
{
    // Fields other screens write
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblTripNumber, &lblStationIsNumber, &MSHFlexStation, &lstStaVisit, &frameNoStations,
             &lblVisit, &txtVisitNumber, &lblVisitNumber, &cmdVisitCheck, &cmdKavNext,
             &frameVisit, &frameLocation, &frameChangeDate, &frameDate, &frameCalendar, &frameTime,
             &frameStopDate, &frameTimeDateDisplay, &frameDataLogger, &lstAdlIsNumber,
             &lstOpprdIsNumber, &lblAdlIsNumber, &chkDataLogger, &chkLoggerConvert, &chkMoreData,
             &chkSameActivity})
        c->setVisible(false);
    cmdSave.setEnabled(false);
    txtVisitNumber.setMaxLength(3);
    txtStartHour.setMaxLength(2);
    txtStartMinute.setMaxLength(2);
    txtStopHour.setMaxLength(2);
    txtStopMinute.setMaxLength(2);
    MSHFlexProjects.setColumns({"identification_cd", "name"});
    MSHFlexProjects.setColWidth(0, 1000);
    MSHFlexProjects.setColWidth(1, 4000);
    MSHFlexProjects.bind(AdodcProject);
}

}  // namespace rl
