#pragma once

#include "context/Screen.h"
#include "ui/Data.h"

namespace rl {

class frmStart : public Screen {
public:
    explicit frmStart(Program& program);

    // Fields other screens write
    ui::Frame frameStart{*this, "frameStart", nullptr, "Trip Project and Station Selection"};
    ui::Label lblOrganizationIdDisplay{*this, "lblOrganizationIdDisplay", &frameStart};
    ui::Label lblOrganizationNameDisplay{*this, "lblOrganizationNameDisplay", &frameStart};
    ui::Label lblTrip{*this, "lblTrip", &frameStart};
    ui::Label lblTripSelect{*this, "lblTripSelect", &frameStart};
    ui::Label lblTripSelectName{*this, "lblTripSelectName", &frameStart};
    ui::Label lblTripNumber{*this, "lblTripNumber", &frameStart};
    ui::DataControl AdodcProject{*this, "AdodcProject", &frameStart};
    ui::BoundGrid MSHFlexProjects{*this, "MSHFlexProjects", &frameStart};
    ui::Label lblStation{*this, "lblStation", &frameStart};
    ui::Label lblStationIDSelect{*this, "lblStationIDSelect", &frameStart};
    ui::Label lblStationIdSelectName{*this, "lblStationIdSelectName", &frameStart};
    ui::Label lblStationIsNumber{*this, "lblStationIsNumber", &frameStart};
    ui::BoundGrid MSHFlexStation{*this, "MSHFlexStation", &frameStart};
    ui::ListBox lstStaVisit{*this, "lstStaVisit", &frameStart};
    ui::Frame frameNoStations{*this, "frameNoStations", &frameStart};
    ui::Label lblVisit{*this, "lblVisit", &frameStart, "Visit Number:"};
    ui::TextBox txtVisitNumber{*this, "txtVisitNumber", &frameStart};
    ui::Label lblVisitNumber{*this, "lblVisitNumber", &frameStart};
    ui::CommandButton cmdVisitCheck{*this, "cmdVisitCheck", &frameStart, "Next =>"};
    ui::CommandButton cmdKavNext{*this, "cmdKavNext", &frameStart, "Next =>"};
    ui::Frame frameVisit{*this, "frameVisit", &frameStart};
    ui::Frame frameLocation{*this, "frameLocation", &frameStart, "Sampling Location"};
    ui::Label lblALP{*this, "lblALP", &frameLocation};
    ui::Label lblAlpPoint{*this, "lblAlpPoint", &frameLocation};
    ui::Frame frameChangeDate{*this, "frameChangeDate", &frameStart};
    ui::Label lblTripStartDate{*this, "lblTripStartDate", &frameChangeDate};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate,
                                     "Don't Change Date/Time"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate,
                                      "Change Date/Time"};
    ui::Label lblOptions{*this, "lblOptions"};

    ui::Frame frameDate{*this, "frameDate", nullptr, "Visit Date And Time"};
    ui::Frame frameCalendar{*this, "frameCalendar", &frameDate};
    ui::Label lblTripStartDateDisplay{*this, "lblTripStartDateDisplay", &frameCalendar};
    ui::Label lblTripStartTimeDisplay{*this, "lblTripStartTimeDisplay", &frameCalendar};
    ui::Label lblTripStopDateDisplay{*this, "lblTripStopDateDisplay", &frameCalendar};
    ui::Label lblTripStopTimeDisplay{*this, "lblTripStopTimeDisplay", &frameCalendar};
    ui::Frame frameTime{*this, "frameTime", &frameDate};
    ui::Label lblHourLabel{*this, "lblHourLabel", &frameTime, "Hour:"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::Label lblMinuteLabel{*this, "lblMinuteLabel", &frameTime, "Minute:"};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::ListBox lstStartTimeZone{*this, "lstStartTimeZone", &frameTime};
    ui::Frame frameStopDate{*this, "frameStopDate", &frameDate};
    ui::Label lblStopHourLabel{*this, "lblStopHourLabel", &frameStopDate, "Hour:"};
    ui::TextBox txtStopHour{*this, "txtStopHour", &frameStopDate};
    ui::Label lblStopMinuteLabel{*this, "lblStopMinuteLabel", &frameStopDate, "Minute:"};
    ui::TextBox txtStopMinute{*this, "txtStopMinute", &frameStopDate};
    ui::ListBox lstStopTimeZone{*this, "lstStopTimeZone", &frameStopDate};

    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay"};
    ui::Label lblStartDateCaption{*this, "lblStartDateCaption", &frameTimeDateDisplay, "Start Date:"};
    ui::Label lblStartDate{*this, "lblStartDate", &frameTimeDateDisplay};
    ui::Label lblStartTimeCaption{*this, "lblStartTimeCaption", &frameTimeDateDisplay, "Start Time:"};
    ui::Label lblStartTime{*this, "lblStartTime", &frameTimeDateDisplay};
    ui::Label lblStartTimeZoneCaption{*this, "lblStartTimeZoneCaption", &frameTimeDateDisplay,
                                      "Start Time Zone:"};
    ui::Label lblStartTimeZone{*this, "lblStartTimeZone", &frameTimeDateDisplay};
    ui::Label lblStopDateCaption{*this, "lblStopDateCaption", &frameTimeDateDisplay, "Stop Date:"};
    ui::Label lblStopDate{*this, "lblStopDate", &frameTimeDateDisplay};
    ui::Label lblStopTimeCaption{*this, "lblStopTimeCaption", &frameTimeDateDisplay, "Stop Time:"};
    ui::Label lblStopTime{*this, "lblStopTime", &frameTimeDateDisplay};
    ui::Label lblStopTimeZoneCaption{*this, "lblStopTimeZoneCaption", &frameTimeDateDisplay,
                                     "Stop Time Zone:"};
    ui::Label lblStopTimeZone{*this, "lblStopTimeZone", &frameTimeDateDisplay};
    ui::Label lblStartHour{*this, "lblStartHour", &frameTimeDateDisplay};
    ui::Label lblStartMinute{*this, "lblStartMinute", &frameTimeDateDisplay};
    ui::Label lblStartSecond{*this, "lblStartSecond", &frameTimeDateDisplay};
    ui::Label lblStopHour{*this, "lblStopHour", &frameTimeDateDisplay};
    ui::Label lblStopMinute{*this, "lblStopMinute", &frameTimeDateDisplay};
    ui::Label lblStopSecond{*this, "lblStopSecond", &frameTimeDateDisplay};

    ui::Frame frameDataLogger{*this, "frameDataLogger"};
    ui::Label lblInstallationID{*this, "lblInstallationID", &frameDataLogger};
    ui::Label lblOperatingPeriod{*this, "lblOperatingPeriod", &frameDataLogger};
    ui::Label lblSelectedInstallationId{*this, "lblSelectedInstallationId", &frameDataLogger};
    ui::Label lblSelectedOperatingPeriodLog{*this, "lblSelectedOperatingPeriodLog", &frameDataLogger};
    ui::ListBox lstInstallationID{*this, "lstInstallationID", &frameDataLogger};
    ui::ListBox lstOperatingPeriod{*this, "lstOperatingPeriod", &frameDataLogger};
    ui::ListBox lstAdlIsNumber{*this, "lstAdlIsNumber", &frameDataLogger};
    ui::ListBox lstOpprdIsNumber{*this, "lstOpprdIsNumber", &frameDataLogger};
    ui::Label lblAdlIsNumber{*this, "lblAdlIsNumber", &frameDataLogger};
    ui::CommandButton cmdLoggerNext{*this, "cmdLoggerNext", &frameDataLogger, "Next"};
    ui::CommandButton cmdDataLoggerContinue{*this, "cmdDataLoggerContinue", &frameDataLogger,
                                            "Continue =>"};

    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Continue =>"};
    ui::CheckBox chkDataLogger{*this, "chkDataLogger"};
    ui::CheckBox chkLoggerConvert{*this, "chkLoggerConvert"};
    ui::CheckBox chkMoreData{*this, "chkMoreData"};
    ui::CheckBox chkSameActivity{*this, "chkSameActivity"};
};

}  // namespace rl
