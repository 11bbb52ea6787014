/*
 * Builds the station visit screen and holds the helpers other screens call on it. The constructor
 * hides every later page, disables the ways on, limits and guards the time and visit-number boxes,
 * binds the grids to their data controls, and routes each control's event to its handler.
 * Form_Load sets column widths and puts today on the calendar. Each activation redraws the trip
 * from the document. clearTripAndVisit and openForTrip each end their reset through
 * clearVisitTimes. runOrReport turns a failed query into the database error frame instead of a
 * change on the screen.
 */
#include "visit/frmStart.h"

#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"

namespace rl {

frmStart::frmStart(Program& program) : Screen(program, "frmStart", "Trip and Station Selection")
{
    // Until a project is picked only the project choice is offered.
    setShown({&MSHFlexStation,
              &lblVisit,
              &txtVisitNumber,
              &lblVisitNumber,
              &cmdVisitCheck,
              &frameVisit,
              &cmdKavNext,
              &frameChangeDate,
              &frameQuit,
              &frameLocation,
              &frameDate,
              &frameTime,
              &frameStopDate,
              &frameTimeDateDisplay,
              &frameDateError,
              &frameDatabaseError,
              &frameDataLogger,
              &lblInstallationID,
              &MSHFlexInstallationID,
              &lblOperatingPeriod,
              &MSHFlexOperatingPeriod,
              &lblSelectedInstallationId,
              &lblModel,
              &lblSelectedOperatingPeriodLog},
             false);
    // These buttons start disabled, so nothing leads on before the picks that precede them.
    cmdDataLoggerContinue.setEnabled(false);
    cmdVisitCheck.setEnabled(false);
    cmdAlpNext.setEnabled(false);
    optStopTime.setEnabled(false);
    cmdSave.setEnabled(false);
    // A visit number is at most three characters and each hour or minute box at most two.
    txtVisitNumber.setMaxLength(3);
    for (ui::TextBox* box : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        box->setMaxLength(2);
    for (ui::TextBox* box : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        typed::guard(*box, {typed::InBatch::AsItStands}, this->program.work());
    // A biological KAV record carries the visit number too.
    typed::guard(txtVisitNumber, {typed::InBatch::AsItStands, true}, this->program.work());
    // A prefilled "00" gives way to the minutes typed.
    for (ui::TextBox* box : {&txtStartMinute, &txtStopMinute})
        box->setTypedOver(true);

    MSHFlexProjects.setColumns({"identification_cd", "name"});
    MSHFlexProjects.bind(AdodcProject);
    // The station's internal number is read from its row, never shown.
    MSHFlexStation.setColumns({"identification_cd", "name", "tsmstatn_is_number"}, 2);
    MSHFlexStation.bind(AdodcStation);
    MSHFlexALP.setColumns(
        {"type_code", "sequence_number", "tsmpipe_is_number", "tsmwell_is_number", "point_name"});
    MSHFlexALP.bind(AdodcALP);

    // Each handler captures `this`. The controls are members, so they are destroyed with the
    // screen and cannot call a handler after it is gone.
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
    // File Info and Help use the program-wide helpers rather than handlers of this screen.
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    cmdNo.Click = [this] { cmdNo_Click(); };
    cmdYes.Click = [this] { cmdYes_Click(); };
    cmdDatabaseErrorOK.Click = [this] { cmdDatabaseErrorOK_Click(); };
    setUpLoggerGrids();
}

void frmStart::Form_Load()
{
    // Widths are per column index. The five ALP widths follow the column order set in the
    // constructor: type_code 1800, sequence_number, tsmpipe_is_number and tsmwell_is_number 300
    // each, point_name 2000.
    MSHFlexProjects.setColWidth(0, 1000);
    MSHFlexProjects.setColWidth(1, 4000);
    MSHFlexStation.setColWidth(0, 1000);
    MSHFlexStation.setColWidth(1, 4000);
    const int alpWidths[] = {1800, 300, 300, 300, 2000};
    for (int c = 0; c < 5; ++c)
        MSHFlexALP.setColWidth(c, alpWidths[c]);
    // Today comes from the platform's clock, so whatever clock the platform supplies decides the
    // calendar's first date.
    VisitStartCalendar.setValue(program.platform().clock().today());
}

bool frmStart::batchMode()
{
    // The format is read from the program's work on every call, never kept, so a change of format
    // counts at once.
    return work::batchChosen(program.work().format);
}

bool frmStart::kavMode()
{
    return work::kavChosen(program.work().format);
}

bool frmStart::runOrReport(ui::DataControl& data, const std::string& sql,
                           std::vector<std::string> params)
{
    // A failure is a message. The screen leaves its busy state, the message is shown in the error
    // frame, and the caller gets false. On success the frame is left alone.
    if (auto failure = runQuery(program, data, sql, std::move(params))) {
        setBusy(false);
        lblDatabaseError.setCaption(*failure);
        frameDatabaseError.setVisible(true);
        return false;
    }
    return true;
}

// ---- what other screens ask of this screen

void frmStart::clearVisitTimes()
{
    // The boxes first, departure before arrival: their own handling composes the parts
    // emptied after them.
    for (ui::TextBox* t : {&txtStopHour, &txtStopMinute, &txtStartHour, &txtStartMinute})
        t->setText("");
    // The shown values are both emptied and hidden, so a later show of a label cannot bring back
    // an old value.
    for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                         &lblStopTime, &lblStopTimeZone}) {
        l->setCaption("");
        l->setVisible(false);
    }
    setShown({&lblStartDateCaption, &lblStartTimeCaption, &lblStartTimeZoneCaption,
              &lblStopDateCaption, &lblStopTimeCaption, &lblStopTimeZoneCaption},
             false);
    // A new entry starts from the start hour: the stop boxes and the zone lists wait for it.
    setShown({&lstStartTimeZone, &lstStopTimeZone, &txtStopHour, &txtStopMinute}, false);
    // With no second argument these are shown: the start boxes with their labels, and the stop
    // labels while the stop boxes stay hidden.
    setShown({&lblStopHourLabel, &lblStopMinuteLabel, &txtStartHour, &txtStartMinute, &lblHourLabel,
              &lblMinuteLabel});
    // Dates of an earlier visit take no part in this visit's order check.
    m_startPicked.clear();
    m_stopPicked.clear();
}

void frmStart::clearTripAndVisit()
{
    setCaption("Project And Station Selection");
    // Both options unset means the change-date question counts as unanswered.
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
    setShown({&frameChangeDate, &frameTime, &frameStopDate, &frameTimeDateDisplay, &frameVisit},
             false);
    txtVisitNumber.setText("");
    txtVisitNumber.setVisible(false);
    lblVisit.setVisible(false);
    for (ui::Label* l :
         {&lblTripSelect, &lblTripSelectName, &lblStationIDSelect, &lblStationIdSelectName})
        l->setCaption("");
    lblStationIDSelect.setVisible(false);
    lblStationIdSelectName.setVisible(false);
    MSHFlexStation.setVisible(false);
    for (ui::Label* l : {&lblTripStartDate, &lblTripStartDateDisplay, &lblTripStartTimeDisplay,
                         &lblTripStopDateDisplay, &lblTripStopTimeDisplay})
        l->setCaption("");
    lblStation.setVisible(false);
    // Runs after the station and visit controls are reset, so the times are emptied last.
    clearVisitTimes();
    lblVisitNumber.setVisible(false);
}

void frmStart::drawTrip()
{
    // The trip comes from the document's context, not from the screen, so another screen's change
    // shows on the next draw.
    const work::ActivityContext& context = program.document().context;
    lblTripSelect.setCaption(context.trip);
    lblTripSelectName.setCaption(context.tripName);
    // The start date goes to the change-date question's label.
    lblTripStartDate.setCaption(context.tripStart);
}

void frmStart::openForTrip()
{
    // The location step that follows is not the same-visit one.
    m_pointForVisit = false;
    // A file's first visit: no project is picked yet, so no station nor visit number is this
    // file's, whatever the last file's visit listed; the station grid waits for the project's.
    MSHFlexStation.clear();
    MSHFlexStation.setVisible(false);
    txtVisitNumber.setText("");
    lblVisitNumber.setCaption("");
    setShown({&frameTime, &frameStopDate, &frameVisit, &frameTimeDateDisplay, &frameLocation,
              &lblVisit, &frameChangeDate},
             false);
    m_locationListed.clear();
    // No station is picked yet: its captions wait for the pick, the visit check and the way on
    // for a station.
    cmdSave.setEnabled(false);
    // With the number cleared, visitValues() reports no station number until a new pick.
    m_stationNumber.clear();
    lblStationIDSelect.setCaption("");
    lblStationIdSelectName.setCaption("");
    // The station captions are shown, though blank, awaiting a pick.
    setShown({&lblStation, &lblStationIDSelect, &lblStationIdSelectName});
    cmdVisitCheck.setEnabled(false);
    // Nor is a project: an earlier file's project, its location points and its KAV way on are
    // not this trip's.
    lblProjectID.setCaption("");
    lblProjectName.setCaption("");
    // No points are known until a station is picked, and the KAV way on is both disabled and
    // hidden.
    m_alpPoints = 0;
    cmdKavNext.setEnabled(false);
    cmdKavNext.setVisible(false);
    clearVisitTimes();
    MSHFlexProjects.setVisible(true);
    show();
    setShown({&frameStart, &cmdSave});
}

void frmStart::cmdDatabaseErrorOK_Click()
{
    // The message is emptied too, so the next failure starts on a blank label.
    frameDatabaseError.setVisible(false);
    lblDatabaseError.setCaption("");
}

work::Visit frmStart::visitValues() const
{
    // Most parts are read from the labels, so the visit is exactly what the screen shows. The trip
    // number comes from the document; the station number, the point number, its listed type and
    // the sequence come from the members.
    return {.trip = lblTripSelect.caption(),
            .tripNumber = program.document().context.tripNumber,
            .station = lblStationIDSelect.caption(),
            .stationNumber = m_stationNumber,
            .arrival = {lblStartDate.caption(), lblStartTime.caption(), lblStartTimeZone.caption()},
            .departure = {lblStopDate.caption(), lblStopTime.caption(), lblStopTimeZone.caption()},
            .locationType = lblALP.caption(),
            .locationPoint = lblAlpPoint.caption(),
            .locationTyped = m_pointNumber,
            .locationListed = m_locationListed,
            .sequence = m_sequence,
            .installation = lblSelectedInstallationId.caption(),
            .operatingPeriod = lblSelectedOperatingPeriodLog.caption(),
            .projectId = lblProjectID.caption(),
            .projectName = lblProjectName.caption()};
}

void frmStart::Form_Activate()
{
    drawTrip();
    drawVisitWritten();
}

void frmStart::drawVisitWritten()
{
    const work::Document& document = program.document();
    const work::Answers& answers = document.answers;
    // The connected visit's lines are in the file once its activity goes on at the same visit:
    // a departure changed now would never reach it.
    const bool connectedBatch =
        !work::writesKav(document.format) && !work::standAloneBatch(document);
    // The frame is hidden only when both answers are Yes. Otherwise its visibility is left as it
    // was, not shown again.
    if (connectedBatch && answers.moreData == work::Answer::Yes &&
        answers.sameVisit == work::Answer::Yes)
        frameStopDate.setVisible(false);
}

}  // namespace rl
