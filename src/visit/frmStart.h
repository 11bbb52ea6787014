#pragma once

#include <optional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Document.h"
#include "work/Visit.h"

namespace rl {

// The station visit: project, station, visit number, additional location point, and the
// visit's arrival and departure, then on to the activity screen.
// Handlers: frmStart.cpp (set-up, queries, what other screens ask), frmStart_station.cpp
// (project and station), frmStart_visit.cpp (visit number), frmStart_location.cpp (location
// point), frmStart_dates.cpp (arrival and departure), frmStart_save.cpp (leaving the screen),
// frmStart_loggers.cpp (the logger installation and operating period of a logger file),
// frmStart_next.cpp (the next station, visit or activity of the file), frmStart_files.cpp (what
// the start-up screen's file, organization and trip steps ask), frmStart_answers.cpp (what
// result entry's continuation answers set).
class frmStart : public Screen {
public:
    explicit frmStart(Program& program);

    // The ways the navigation opens this screen, each showing it (frmStart_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        KavFile,     // a KAV file's organization: its first visit, with no visit number
        PickedTrip,  // an existing trip picked: its first visit
        TripOfFile,  // Add To File: the first visit of the file's trip and organization
        NewTrip,     // a new trip made: its first visit
        // ---- the visit, the logger choice and the subject taxa
        // "Exit" of the data-logger results: the installation and period selection again.
        LoggerSelectionAgain,
        // ---- the activity, its projects, sample and gear
        // "<= Go Back" of the activity screen: the visit page anew.
        BackFromActivity,
        // "Exit" of the activity screen: the page as it was chosen.
        ActivityLeft,
        // ---- the next station, visit and activity
        // A new activity at the same visit of a station with location points: the station's
        // points and the visit's number; once one is picked, "Continue =>" leads to the activity.
        LocationOfVisit,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmStart_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmStart_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The visit as the file writers take it.
    work::Visit visitValues() const;

    // ---- main page: trip, project and station
    ui::Frame frameStart{*this, "frameStart", nullptr, "Trip Project and Station Selection"};
    // the organization and trip other screens write head the page
    ui::Label lblOrganizationIdDisplay{*this, "lblOrganizationIdDisplay", &frameStart};
    ui::Label lblOrganizationNameDisplay{*this, "lblOrganizationNameDisplay", &frameStart};
    ui::Label lblTrip{*this, "lblTrip", &frameStart};
    ui::Label lblTripSelect{*this, "lblTripSelect", &frameStart};
    ui::Label lblTripSelectName{*this, "lblTripSelectName", &frameStart};
    ui::DataControl AdodcProject{*this, "AdodcProject", &frameStart};
    ui::DataControl adodcTrip{*this, "adodcTrip", &frameStart};
    ui::BoundGrid MSHFlexProjects{*this, "MSHFlexProjects", &frameStart};
    ui::ListBox lstProjects{*this, "lstProjects", &frameStart};
    ui::Label lblProjectIDCaption{*this, "lblProjectIDCaption", &frameStart, "Project ID:"};
    ui::Label lblProjectID{*this, "lblProjectID", &frameStart};
    ui::Label lblProjectName{*this, "lblProjectName", &frameStart};
    ui::DataControl AdodcStation{*this, "AdodcStation", &frameStart};
    ui::BoundGrid MSHFlexStation{*this, "MSHFlexStation", &frameStart};
    ui::Label lblStation{*this, "lblStation", &frameStart, "Station ID:"};
    ui::Label lblStationIDSelect{*this, "lblStationIDSelect", &frameStart};
    ui::Label lblStationIdSelectName{*this, "lblStationIdSelectName", &frameStart};
    ui::Label lblVisit{*this, "lblVisit", &frameStart, "Visit Number:"};
    ui::TextBox txtVisitNumber{*this, "txtVisitNumber", &frameStart};
    ui::Label lblVisitNumber{*this, "lblVisitNumber", &frameStart};
    ui::CommandButton cmdVisitCheck{*this, "cmdVisitCheck", &frameStart, "Next =>"};
    ui::DataControl AdodcVisit{*this, "AdodcVisit", &frameStart};
    ui::Frame frameVisit{*this, "frameVisit", &frameStart};
    ui::Label lblVisitUsed{*this, "lblVisitUsed", &frameVisit,
                           "Visit number has already been used for the selected combination of "
                           "station and trip.  Please enter a different Visit Number"};
    ui::CommandButton cmdKavNext{*this, "cmdKavNext", &frameStart, "Next =>"};

    // the question whether the visit gets its own arrival date and time
    ui::Frame frameChangeDate{*this, "frameChangeDate", &frameStart};
    ui::Label lblChangeDate{*this, "lblChangeDate", &frameChangeDate,
                            "Do you want to change the station visit arrival date and time? "
                            "Default is the date/time the Trip began"};
    ui::Label lblCurrentDate{*this, "lblCurrentDate", &frameChangeDate, "Trip Start Date:"};
    ui::Label lblTripStartDate{*this, "lblTripStartDate", &frameChangeDate};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate,
                                     "Don't Change Date/Time"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate,
                                      "Change Date/Time"};

    // the quit question, seen only with the main page
    ui::Frame frameQuit{*this, "frameQuit", &frameStart, "Quit Reedlark"};
    ui::Label lblQuit{*this, "lblQuit", &frameQuit,
                      "Are You Sure You Want To Quit Reedlark?  Data Entered For Previous "
                      "Activities Will Still Be Saved."};
    ui::CommandButton cmdNo{*this, "cmdNo", &frameQuit, "No"};
    ui::CommandButton cmdYes{*this, "cmdYes", &frameQuit, "Yes"};

    // ---- additional location point
    ui::Frame frameLocation{*this, "frameLocation", nullptr, "Sampling Location"};
    ui::Label lblAlpTypeCaption{*this, "lblAlpTypeCaption", &frameLocation, "Type:"};
    ui::Label lblAlpNumberCaption{*this, "lblAlpNumberCaption", &frameLocation, "Number:"};
    ui::Label lblAlpNameCaption{*this, "lblAlpNameCaption", &frameLocation, "Name:"};
    ui::DataControl AdodcALP{*this, "AdodcALP", &frameLocation};
    ui::BoundGrid MSHFlexALP{*this, "MSHFlexALP", &frameLocation};
    ui::DataControl AdodcLocationPoint{*this, "AdodcLocationPoint", &frameLocation};
    ui::Label lblAlpCaption{*this, "lblAlpCaption", &frameLocation, "Location Type:"};
    ui::Label lblALP{*this, "lblALP", &frameLocation};
    ui::Label lblAlpPointCaption{*this, "lblAlpPointCaption", &frameLocation, "Location Point:"};
    ui::Label lblAlpPoint{*this, "lblAlpPoint", &frameLocation};
    ui::CommandButton cmdAlpNext{*this, "cmdAlpNext", &frameLocation, "Next =>"};
    ui::CommandButton cmdALPSkip{*this, "cmdALPSkip", &frameLocation, "Clear"};
    ui::DataControl AdodcWellhead{*this, "AdodcWellhead", &frameLocation};
    ui::DataControl AdodcPipe{*this, "AdodcPipe", &frameLocation};

    // ---- date page
    ui::Frame frameDate{*this, "frameDate", nullptr, "Visit Date And Time"};
    ui::Frame frameDateTimeOptions{*this, "frameDateTimeOptions", &frameDate, "Enter or Change:"};
    ui::OptionButton optStartDate{*this, "optStartDate", &frameDateTimeOptions, " Start Date =>"};
    ui::OptionButton optStartTime{*this, "optStartTime", &frameDateTimeOptions, " Start Time =>"};
    ui::OptionButton optStopDate{*this, "optStopDate", &frameDateTimeOptions, " Stop Date =>"};
    ui::OptionButton optStopTime{*this, "optStopTime", &frameDateTimeOptions, " Stop Time =>"};

    // Under the options, above the page they open: the frame ends with the page shown.
    ui::CommandButton cmdClose{*this, "cmdClose", &frameDate, "Close"};
    ui::Frame frameCalendar{*this, "frameCalendar", &frameDate, "Visit Start Date"};
    ui::Calendar VisitStartCalendar{*this, "VisitStartCalendar", &frameCalendar};
    ui::Frame frameTripStartDate{*this, "frameTripStartDate", &frameCalendar};
    ui::Label lblTripStartDateCaption{*this, "lblTripStartDateCaption", &frameTripStartDate,
                                      "Trip Start Date:"};
    ui::Label lblTripStartDateDisplay{*this, "lblTripStartDateDisplay", &frameTripStartDate};
    ui::Label lblTripStartTimeCaption{*this, "lblTripStartTimeCaption", &frameTripStartDate,
                                      " Trip StartTime:"};
    ui::Label lblTripStartTimeDisplay{*this, "lblTripStartTimeDisplay", &frameTripStartDate};
    ui::Frame frameTripStopDate{*this, "frameTripStopDate", &frameCalendar};
    ui::Label lblTripStopDateCaption{*this, "lblTripStopDateCaption", &frameTripStopDate,
                                     "Trip Stop Date:"};
    ui::Label lblTripStopDateDisplay{*this, "lblTripStopDateDisplay", &frameTripStopDate};
    ui::Label lblTripStopTimeCaption{*this, "lblTripStopTimeCaption", &frameTripStopDate,
                                     "Trip Stop Time:"};
    ui::Label lblTripStopTimeDisplay{*this, "lblTripStopTimeDisplay", &frameTripStopDate};
    ui::Label lblDeleteStopDate{*this, "lblDeleteStopDate", &frameCalendar, "Delete Stop Date?"};
    ui::CommandButton cmdDeleteStopDate{*this, "cmdDeleteStopDate", &frameCalendar, "Delete =>"};

    ui::Frame frameTime{*this, "frameTime", &frameDate};
    ui::Label lblTime{*this, "lblTime", &frameTime, "Visit Start Time"};
    ui::Label lblHourLabel{*this, "lblHourLabel", &frameTime, "Hour:"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::Label lblMinuteLabel{*this, "lblMinuteLabel", &frameTime, "Minute:"};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::Label lblTimeZone{*this, "lblTimeZone", &frameTime, "Time Zone"};
    ui::ListBox lstStartTimeZone{*this, "lstStartTimeZone", &frameTime};
    ui::Label lblClearStartTime{*this, "lblClearStartTime", &frameTime, "Clear Start Time?"};
    ui::CommandButton cmdClearVisitStartTime{*this, "cmdClearVisitStartTime", &frameTime,
                                             "Clear =>"};

    ui::Frame frameStopDate{*this, "frameStopDate", &frameDate};
    ui::Label lblStopTimeLabel{*this, "lblStopTimeLabel", &frameStopDate, "Visit Stop Date/Time"};
    ui::Label lblStopHourLabel{*this, "lblStopHourLabel", &frameStopDate, "Hour:"};
    ui::TextBox txtStopHour{*this, "txtStopHour", &frameStopDate};
    ui::Label lblStopMinuteLabel{*this, "lblStopMinuteLabel", &frameStopDate, "Minute:"};
    ui::TextBox txtStopMinute{*this, "txtStopMinute", &frameStopDate};
    ui::Label lblStopTimeZoneLabel{*this, "lblStopTimeZoneLabel", &frameStopDate, "Time Zone"};
    ui::ListBox lstStopTimeZone{*this, "lstStopTimeZone", &frameStopDate};
    ui::Label lblClearStopTime{*this, "lblClearStopTime", &frameStopDate, "Clear Stop Time?"};
    ui::CommandButton cmdStopTimeClear{*this, "cmdStopTimeClear", &frameStopDate, "Clear =>"};

    // ---- the visit's dates and times as entered
    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay"};
    ui::Label lblDayTimeDisplay{*this, "lblDayTimeDisplay", &frameTimeDateDisplay,
                                "New Visit Date and Time Display"};
    ui::Label lblStartDateCaption{*this, "lblStartDateCaption", &frameTimeDateDisplay,
                                  "Start Date:"};
    ui::Label lblStartDate{*this, "lblStartDate", &frameTimeDateDisplay};
    ui::Label lblStartTimeCaption{*this, "lblStartTimeCaption", &frameTimeDateDisplay,
                                  "Start Time:"};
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

    ui::Frame frameDateError{*this, "frameDateError"};
    ui::Label lblDateError{*this, "lblDateError", &frameDateError,
                           "Stop Date is earlier than Start Date, please change"};

    // A query the database refused: the values on the screen stay as they were.
    ui::Frame frameDatabaseError{*this, "frameDatabaseError", nullptr, "Database Error"};
    ui::Label lblDatabaseError{*this, "lblDatabaseError", &frameDatabaseError};
    ui::CommandButton cmdDatabaseErrorOK{*this, "cmdDatabaseErrorOK", &frameDatabaseError, "OK"};

    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Continue =>"};

    // Fields other screens write
    ui::Label lblOptions{*this, "lblOptions"};

    // ---- "Automatic Data Logger Selection": installation and operating period of a logger file
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger Selection"};
    ui::CommandButton cmdLoggerNext{*this, "cmdLoggerNext", &frameDataLogger, "Continue =>"};
    ui::Label lblInstallationID{*this, "lblInstallationID", &frameDataLogger, "Installation ID:"};
    ui::DataControl AdodcLogger{*this, "AdodcLogger", &frameDataLogger};
    ui::BoundGrid MSHFlexInstallationID{*this, "MSHFlexInstallationID", &frameDataLogger};
    ui::Label lblSelectedInstallationId{*this, "lblSelectedInstallationId", &frameDataLogger};
    ui::Label lblModel{*this, "lblModel", &frameDataLogger};
    ui::Label lblOperatingPeriod{*this, "lblOperatingPeriod", &frameDataLogger,
                                 "Operating Period Log:"};
    ui::DataControl AdodcOperatingPeriod{*this, "AdodcOperatingPeriod", &frameDataLogger};
    ui::BoundGrid MSHFlexOperatingPeriod{*this, "MSHFlexOperatingPeriod", &frameDataLogger};
    ui::Label lblSelectedOperatingPeriodLog{*this, "lblSelectedOperatingPeriodLog",
                                            &frameDataLogger};
    ui::CommandButton cmdDataLoggerContinue{*this, "cmdDataLoggerContinue", &frameDataLogger,
                                            "Continue"};
    ui::DataControl AdodcLoggerGroups{*this, "AdodcLoggerGroups", &frameDataLogger};

    ui::Menu mnuQuit{*this, "mnuQuit", nullptr, "Quit"};
    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // ---- what other screens ask of this screen
    // Empties the visit's arrival and departure: dates, times, zones, their hour, minute and
    // second parts and the hour and minute boxes; the shown values and their captions hidden.
    void clearVisitTimes();
    // Forgets the trip, station and visit shown: a newly picked organization starts afresh.
    void clearTripAndVisit();
    // Opens this screen for a trip's first visit: later frames hidden, the location point and
    // the station forgotten, the station captions waiting for a pick, the visit's times emptied
    // and the project grid offered.
    void openForTrip();
    // Another activity of the same file: "Don't Change Visit Date/Time" no longer counts as
    // answered.
    void continueFile();
    // (frmStart_answers.cpp) What the answers of result entry's "Enter More Data For:" show here.
    // More results for the file: Quit offered again, the date answers gone.
    void offerMoreData();
    // "Same Station?" No: the visit number hidden and emptied (its change handling runs).
    void answerNewStation();
    // "Same Station?" Yes taken back: the start page shown.
    void withdrawSameStation();
    // "Same Visit?" No: the visit page closed.
    void answerNewVisit();
    // "Same Visit?" No taken back: the visit page shown.
    void withdrawNewVisit();
    // "Same Visit?" Yes: the visit's number shown in place of the box.
    void answerSameVisit();
    // "Same Visit?" Yes taken back: the number box shown emptied (its change handling runs),
    // the visit page closed.
    void withdrawSameVisit();
    // "Same Activity?" No: the station ID shown.
    void answerNewActivity();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // ---- what the start-up, new-trip and stand-alone steps open or mend (frmStart_files.cpp)
    // Shows the trip ID label (a KAV file has it hidden).
    void showTripId();
    // Shows the organization picked: its ID and name.
    void showOrganization(const std::string& id, const std::string& name);
    // Files menu: no logger and no location point of an earlier file shown.
    void clearLoggerAndLocationPicks();
    // "Continue =>" placed where the page of a KAV or a batch file has it.
    void placeSaveButton(bool kav);
    // A new file after the reset: no data-logger work, the trip label shown with the
    // document's trip, no station shown.
    void openForNewFile();
    // A new batch file checks a typed visit number; a new KAV file has none: its "Next =>" is
    // the default.
    void prepareForFileFormat(bool kav);
    // A new data-logger file: logger work to convert, no installation or period picked, no
    // trip, station or more data of an earlier file.
    void openForNewLoggerFile();
    // A new file was named: no station, no station visits and no more data of an earlier file.
    void forgetFileStations();
    // An existing batch or KAV file is opened: no data-logger work, more data for a batch file,
    // no visit number, trip, station or visit shown.
    void openForExistingFile(bool kav);
    // An existing data-logger file is opened: logger work, no trip, station or visit shown.
    void openForExistingLoggerFile();
    // The organization of a data-logger file picked: the installation and period selection
    // offered (emptied first when the file is converted), its "Continue =>" waiting for a pick.
    void openLoggerSelection(bool convert);
    // A KAV file's organization picked: opened for its first visit, with no visit number.
    void openForKavFile();
    // "Next =>" on a picked trip: no visit or station left, the trip's times emptied, the
    // station grid's columns set, and the screen opened for the trip's first visit.
    void openForPickedTrip();
    // A new trip made: the visit number box only when it holds one, and the screen opened for
    // the trip's first visit.
    void openForNewTrip();
    // Add To File: `organization` shown, no station yet, more data for the file, and the screen
    // opened for the trip's first visit.
    void openForTripOfFile(const std::string& organization);
    // The new trip's projects offered in the project list.
    void offerTripProjects(const std::vector<std::string>& items);
    // No new trip's projects: the project list emptied and hidden.
    void dropTripProjects();

    // The next station, visit and activity (frmStart_next.cpp).
    // Empties the visit number (its change handling runs): a box to type it in a batch file,
    // "Next =>" in a KAV file.
    void clearVisitNumber();
    // A new activity at the same visit: the visit's times forgotten, its checked number shown
    // in place of the box, the date answers cleared.
    void keepVisitForNextActivity();
    // A new visit at the same station: the station kept, the number to type and check before
    // "Continue =>", the last visit's location point forgotten, the date pages closed and their
    // answers cleared.
    void openForNextVisit();
    // A new station: the station list offered; the station, its point and the visit forgotten.
    void openForNextStation();
    // A new activity at the same visit of a station with location points: the screen shown
    // with the station's points and the visit's number; once one is picked, "Continue =>" leads
    // to the activity.
    void offerLocationOfVisit();

    // (frmStart_loggers.cpp) "Exit" of the data-logger results: the installation and period
    // selection shown again, its "Continue =>" the way on while a period is picked.
    void offerLoggerSelectionAgain();
    // (frmStart_save.cpp) "Exit" of the activity screen: shown with the page as it was chosen,
    // "Continue =>" the way on while a station and visit are chosen.
    void comeBackFromActivity();
    // (frmStart_save.cpp) "<= Go Back" of the activity screen: shown on the visit page with the
    // date pages closed and their answers cleared, the visit number asked again in a batch
    // file, "Continue =>" offered in a KAV file; "Save" offered while a visit is chosen.
    void goBackFromActivity();
    // The trip the visits are for, as the document holds it: ID, name and start date.
    void drawTrip();
    // The departure's page closed while the document says the visit's lines are in the file
    // (frmStart.cpp).
    void drawVisitWritten();
    // project and station (frmStart_station.cpp)
    void MSHFlexProjects_Click();
    void lstProjects_Click();
    void MSHFlexStation_Click();
    bool runStationQuery();

    // visit number (frmStart_visit.cpp)
    void txtVisitNumber_Change();
    // No visit number, no location point, no visit times: what emptying the number leaves.
    void resetVisit();
    void txtVisitNumber_Click();
    void cmdVisitCheck_Click();

    // location point (frmStart_location.cpp)
    void MSHFlexALP_Click();
    void cmdAlpNext_Click();
    void cmdALPSkip_Click();
    // No point shown or kept: its type, number, sequence and the sample's location emptied.
    void forgetLocationPoint();
    bool lookUpPointId(ui::DataControl& data, const std::string& sql);
    bool loadLocationPoints();

    // dates and times (frmStart_dates.cpp)
    void optStartDate_Click();
    void optStopDate_Click();
    void VisitStartCalendar_Click();
    void optStartTime_Click();
    void txtStartHour_Change();
    void txtStartMinute_Change();
    void txtStartMinute_Click();
    void lstStartTimeZone_Click();
    void optStopTime_Click();
    void txtStopHour_Change();
    void txtStopMinute_Change();
    void txtStopMinute_Click();
    void lstStopTimeZone_Click();
    void cmdClearVisitStartTime_Click();
    void cmdStopTimeClear_Click();
    void cmdDeleteStopDate_Click();
    void optChangeDateNo_Click();
    void optChangeDateYes_Click();
    void cmdClose_Click();
    void checkDateOrder();
    void showCalendarOn(const std::string& dateField);

    // leaving the screen (frmStart_save.cpp)
    void cmdSave_Click();
    // Commits the visit to the document: the visit, its number and dates (not in KAV work) and
    // the station.
    void commitVisit();
    void cmdKavNext_Click();
    void mnuQuit_Click();
    void cmdNo_Click();
    void cmdYes_Click();

    bool batchMode();
    bool kavMode();
    // Runs a query of this screen into a data control; false (with the message shown) when the
    // database fails.
    bool runOrReport(ui::DataControl& data, const std::string& sql,
                     std::vector<std::string> params = {});
    void cmdDatabaseErrorOK_Click();

    // logger installation and operating period (frmStart_loggers.cpp)
    void setUpLoggerGrids();
    void cmdLoggerNext_Click();
    void MSHFlexInstallationID_Click();
    void MSHFlexOperatingPeriod_Click();
    void cmdDataLoggerContinue_Click();

    // The visit's start and stop dates as picked on the calendar, for the order check.
    std::string m_startPicked, m_stopPicked;
    // The operating period's start and stop as picked, shown for checking the instrument file.
    std::string m_periodStart, m_periodStop;
    // The database's number of the station picked.
    std::string m_stationNumber;
    // The calendar takes the visit's stop date, not its start date.
    bool m_pickingStop = false;
    // The location point picked: its number (a well's or pipe's internal number, or the
    // sequence), and the sequence number of a sequenced point type.
    std::string m_pointNumber, m_sequence;
    std::string m_locationListed;  // the picked point's type as its row holds it
    // Location points the last station pick found (0 after a failed lookup).
    std::size_t m_alpPoints = 0;
    // The location step is for a new activity at the same visit: no date question follows.
    bool m_pointForVisit = false;
    // The main page was shown only to ask "Quit" from the logger selection: "No" hides it again.
    bool m_pageForQuit = false;
};

}  // namespace rl
