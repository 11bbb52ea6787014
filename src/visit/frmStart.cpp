#include "visit/frmStart.h"

#include "context/Program.h"
#include "startup/Services.h"
#include "startup/frmLogon.h"

namespace rl {

frmStart::frmStart(Program& program) : Screen(program, "frmStart", "Trip and Station Selection")
{
    // Until a project is picked only the project choice is offered.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblTripNumber,
                                                              &MSHFlexStation,
                                                              &frameNoStations,
                                                              &lblStationIsNumber,
                                                              &lblVisit,
                                                              &txtVisitNumber,
                                                              &lblVisitNumber,
                                                              &cmdVisitCheck,
                                                              &MSHFlexVisit,
                                                              &frameVisit,
                                                              &cmdKavNext,
                                                              &frameChangeDate,
                                                              &frameQuit,
                                                              &frameLocation,
                                                              &txtALP,
                                                              &lblSequence,
                                                              &MSHFlexWell,
                                                              &MSHFlexPipe,
                                                              &frameDate,
                                                              &frameTime,
                                                              &frameStopDate,
                                                              &lblStopDateCheck,
                                                              &lblStartValidate,
                                                              &lblStopValidate,
                                                              &frameTimeDateDisplay,
                                                              &lblStartHour,
                                                              &lblStartMinute,
                                                              &lblStartSecond,
                                                              &lblStopHour,
                                                              &lblStopMinute,
                                                              &lblStopSecond,
                                                              &frameDateError,
                                                              &frameDatabaseError,
                                                              &chkMoreData,
                                                              &chkSameStation,
                                                              &chkSameVisit,
                                                              &chkSameActivity,
                                                              &chkDataLogger,
                                                              &chkLoggerConvert,
                                                              &lstStaVisit,
                                                              &frameDataLogger,
                                                              &lstAdlIsNumber,
                                                              &lstOpprdIsNumber,
                                                              &lblAdlIsNumber})
        c->setVisible(false);
    cmdVisitCheck.setEnabled(false);
    cmdAlpNext.setEnabled(false);
    optStopTime.setEnabled(false);
    cmdSave.setEnabled(false);
    txtVisitNumber.setMaxLength(3);
    for (ui::TextBox* box : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        box->setMaxLength(2);

    MSHFlexProjects.setColumns({"identification_cd", "name"});
    MSHFlexProjects.bind(AdodcProject);
    MSHFlexStation.setColumns({"identification_cd", "name", "tsmstatn_is_number"});
    MSHFlexStation.bind(AdodcStation);
    MSHFlexVisit.setColumns({"id_number"});
    MSHFlexVisit.bind(AdodcVisit);
    MSHFlexALP.setColumns(
        {"type_code", "sequence_number", "tsmpipe_is_number", "tsmwell_is_number", "point_name"});
    MSHFlexALP.bind(AdodcALP);
    MSHFlexWell.setColumns({"tsmwell_is_number", "id_number", "tsmwell_org_id"});
    MSHFlexWell.bind(AdodcWellhead);
    MSHFlexPipe.setColumns({"tsmpipe_is_number", "id_number", "tsmpipe_org_id"});
    MSHFlexPipe.bind(AdodcPipe);

    MSHFlexProjects.Click = [this] { MSHFlexProjects_Click(); };
    lstProjects.Click = [this] { lstProjects_Click(); };
    MSHFlexStation.Click = [this] { MSHFlexStation_Click(); };
    txtVisitNumber.Change = [this] { txtVisitNumber_Change(); };
    txtVisitNumber.Click = [this] { txtVisitNumber_Click(); };
    cmdVisitCheck.Click = [this] { cmdVisitCheck_Click(); };
    MSHFlexALP.Click = [this] { MSHFlexALP_Click(); };
    cmdAlpNext.Click = [this] { cmdAlpNext_Click(); };
    cmdALPSkip.Click = [this] { cmdALPSkip_Click(); };
    optStartDate.Click = [this] { optStartDate_Click(); };
    optStopDate.Click = [this] { optStopDate_Click(); };
    VisitStartCalendar.Click = [this] { VisitStartCalendar_Click(); };
    optStartTime.Click = [this] { optStartTime_Click(); };
    txtStartHour.Change = [this] { txtStartHour_Change(); };
    txtStartMinute.Change = [this] { txtStartMinute_Change(); };
    txtStartMinute.Click = [this] { txtStartMinute_Click(); };
    lstStartTimeZone.Click = [this] { lstStartTimeZone_Click(); };
    optStopTime.Click = [this] { optStopTime_Click(); };
    txtStopHour.Change = [this] { txtStopHour_Change(); };
    txtStopMinute.Change = [this] { txtStopMinute_Change(); };
    txtStopMinute.Click = [this] { txtStopMinute_Click(); };
    lstStopTimeZone.Click = [this] { lstStopTimeZone_Click(); };
    cmdClearVisitStartTime.Click = [this] { cmdClearVisitStartTime_Click(); };
    cmdStopTimeClear.Click = [this] { cmdStopTimeClear_Click(); };
    cmdDeleteStopDate.Click = [this] { cmdDeleteStopDate_Click(); };
    optChangeDateNo.Click = [this] { optChangeDateNo_Click(); };
    optChangeDateYes.Click = [this] { optChangeDateYes_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdKavNext.Click = [this] { cmdKavNext_Click(); };
    mnuQuit.Click = [this] { mnuQuit_Click(); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    cmdNo.Click = [this] { cmdNo_Click(); };
    cmdYes.Click = [this] { cmdYes_Click(); };
    cmdDatabaseErrorOK.Click = [this] { cmdDatabaseErrorOK_Click(); };
}

void frmStart::Form_Load()
{
    MSHFlexProjects.setColWidth(0, 1000);
    MSHFlexProjects.setColWidth(1, 4000);
    MSHFlexStation.setColWidth(0, 1000);
    MSHFlexStation.setColWidth(1, 4000);
    const int alpWidths[] = {1800, 300, 300, 300, 2000};
    for (int c = 0; c < 5; ++c)
        MSHFlexALP.setColWidth(c, alpWidths[c]);
    VisitStartCalendar.setValue(program.platform().clock().today());
}

bool frmStart::batchMode()
{
    return program.frmLogon().chkBatch.value() == 1;
}

bool frmStart::kavMode()
{
    return program.frmLogon().chkKav.value() == 1;
}

// The data source and the logon's credentials, as every query of this screen uses them.
void frmStart::connect(ui::DataControl& data)
{
    data.setConnectionString("halven");
    data.setUserName(program.frmLogon().txtOracleID.text());
    data.setPassword(program.frmLogon().txtOraclePassWord.text());
}

void frmStart::showDatabaseError(const std::exception& e)
{
    setBusy(false);
    lblDatabaseError.setCaption(std::string("The database could not be read: ") + e.what());
    frameDatabaseError.setVisible(true);
}

void frmStart::cmdDatabaseErrorOK_Click()
{
    frameDatabaseError.setVisible(false);
    lblDatabaseError.setCaption("");
}

}  // namespace rl
