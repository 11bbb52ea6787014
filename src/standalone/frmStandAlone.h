#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Document.h"
#include "work/Visit.h"

namespace rl {

// Sets up work without the database: the output file, the organization, the trip (batch) and
// the station visit, all from the reference lists exported earlier; then hands over to the
// activity screen. Handlers: frmStandAlone.cpp (start, menus, messages),
// frmStandAlone_files.cpp (new and existing files), frmStandAlone_organization.cpp,
// frmStandAlone_trip.cpp (format and trip), frmStandAlone_visit.cpp (project, station, visit
// ID), frmStandAlone_datetime.cpp (visit date and time), frmStandAlone_save.cpp ("Continue =>").
class frmStandAlone : public Screen {
public:
    explicit frmStandAlone(Program& program);

    // The ways the navigation opens this screen, each showing it (frmStandAlone_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        TripProjects,  // the new trip made: its projects offered
        // ---- the activity, its projects, sample and gear
        // "<= Go Back" of the activity screen: "Save" offered, the organization pick closed.
        BackFromActivity,
        // "Exit" of the activity screen: "Save" offered.
        ActivityLeft,
        // ---- the groups, result entry and the laboratory details
        // The next file's trip, after "Enter Other Types Of Data?" answered no.
        NextFile,
        // ---- result entry's continuations
        // More data of the file at a new visit, or at a new station.
        NextVisit,
        NextStation,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmStandAlone_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmStandAlone_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The visit as the file writers take it.
    work::StandAloneVisit visitValues() const;

    ui::Menu mnuFiles{*this, "mnuFiles", nullptr, "Files"};
    ui::Menu mnuNew{*this, "mnuNew", &mnuFiles, "New"};
    ui::Menu mnuResults{*this, "mnuResults", &mnuNew, "Results"};
    ui::Menu mnuDataLogger{*this, "mnuDataLogger", &mnuNew, "Automatic Data Logger"};
    ui::Menu mnuSep{*this, "mnuSep", &mnuFiles, "-"};
    ui::Menu mnuOpen{*this, "mnuOpen", &mnuFiles, "Open"};
    ui::Menu mnuOpenResults{*this, "mnuOpenResults", &mnuOpen, "Results"};
    ui::Menu mnuOpenDataLogger{*this, "mnuOpenDataLogger", &mnuOpen, "Automatic Data Logger"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};
    ui::Label lblBanner{*this, "lblBanner", nullptr, "Reedlark Stand Alone"};

    // No organization list yet
    ui::Frame FrameOrganization{*this, "FrameOrganization"};
    ui::Label lblNoOrganization{*this, "lblNoOrganization", &FrameOrganization,
                                "You must enter at least one Organization ID.  Click the "
                                "\"Organization\" option under \"Set Up\" to continue."};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Whether the visit gets a date and time of its own, and the date page. Asked last, they
    // stand first: what they show and hide below never moves the box being typed in.
    ui::Frame frameChangeDate{*this, "frameChangeDate"};
    ui::Label lblChangeDate{*this, "lblChangeDate", &frameChangeDate,
                            "Do you want to change the station visit arrival date and time? "
                            "Default is the date/time the Trip began"};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate,
                                     "Don't Change Visit Date/Time"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate,
                                      "Change Visit Date/Time"};

    // Visit date and time
    ui::Frame frameDate{*this, "frameDate", nullptr, "Select Visit Date and Time"};
    ui::Frame frameDateTimeOptions{*this, "frameDateTimeOptions", &frameDate};
    ui::Label lblEnterOrChange{*this, "lblEnterOrChange", &frameDateTimeOptions,
                               "Enter or Change:"};
    ui::OptionButton optStartDate{*this, "optStartDate", &frameDateTimeOptions, " Start Date =>"};
    ui::OptionButton optStartTime{*this, "optStartTime", &frameDateTimeOptions, " Start Time =>"};
    ui::OptionButton optStopDate{*this, "optStopDate", &frameDateTimeOptions, " Stop Date =>"};
    ui::OptionButton optStopTime{*this, "optStopTime", &frameDateTimeOptions, " Stop Time =>"};
    // The visit's values, read by the output writers. They and the date error stand above the
    // pages the options open, so that the frame ends with the page shown.
    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay", &frameDate,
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
    ui::Frame frameDateError{*this, "frameDateError", &frameDate};
    ui::Label lblDateError{*this, "lblDateError", &frameDateError,
                           "Stop Date is earlier than Start Date, please change"};
    ui::Frame frameCalendar{*this, "frameCalendar", &frameDate, "Visit Start Date"};
    ui::Calendar calStandAlone{*this, "calStandAlone", &frameCalendar};
    ui::Label lblDeleteStopDate{*this, "lblDeleteStopDate", &frameCalendar,
                                "Delete Visit Stop Time?"};
    ui::CommandButton cmdDeleteStopDate{*this, "cmdDeleteStopDate", &frameCalendar, "Delete =>"};
    ui::Frame frameTime{*this, "frameTime", &frameDate, "Visit Start Time"};
    ui::Label lblHourLabel{*this, "lblHourLabel", &frameTime, "Hour:"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::Label lblMinuteLabel{*this, "lblMinuteLabel", &frameTime, "Minute:"};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::Label lblTimeZone{*this, "lblTimeZone", &frameTime, "Time Zone"};
    ui::ListBox lstStartTimeZone{*this, "lstStartTimeZone", &frameTime};
    ui::Label lblDeleteStartTime{*this, "lblDeleteStartTime", &frameTime, "Delete Start Time"};
    ui::CommandButton cmdDeleteStartTime{*this, "cmdDeleteStartTime", &frameTime, "Delete =>"};
    ui::Frame frameStopDate{*this, "frameStopDate", &frameDate, "Visit Stop Time"};
    ui::Label lblStopHourLabel{*this, "lblStopHourLabel", &frameStopDate, "Hour:"};
    ui::TextBox txtStopHour{*this, "txtStopHour", &frameStopDate};
    ui::Label lblStopMinuteLabel{*this, "lblStopMinuteLabel", &frameStopDate, "Minute:"};
    ui::TextBox txtStopMinute{*this, "txtStopMinute", &frameStopDate};
    ui::Label lblStopTimeZoneLabel{*this, "lblStopTimeZoneLabel", &frameStopDate, "Time Zone"};
    ui::ListBox lstStopTimeZone{*this, "lstStopTimeZone", &frameStopDate};
    ui::Label lblDeleteStopTime{*this, "lblDeleteStopTime", &frameStopDate, "Delete Stop Time"};
    ui::CommandButton cmdDeleteStopTime{*this, "cmdDeleteStopTime", &frameStopDate, "Delete =>"};
    // Output format
    ui::Frame FrameChoice{*this, "FrameChoice", nullptr, "File Format Options"};
    ui::Label lblFormat{*this, "lblFormat", &FrameChoice,
                        "Select Format This File Will Be Saved In:"};
    ui::CheckBox chkBatch{*this, "chkBatch", &FrameChoice, "Batch File Format"};
    ui::CheckBox chkSaveKAV{*this, "chkSaveKAV", &FrameChoice, "KAV Format"};
    ui::CommandButton cmdOptionNext{*this, "cmdOptionNext", &FrameChoice, "Next =>"};

    // New file, existing files, preview and deletion
    ui::Frame frameFiles{*this, "frameFiles", nullptr, "File Management"};
    ui::Label lblNewFileName{*this, "lblNewFileName", &frameFiles, "New File Name"};
    // The new file's name: as typed, then with ".txt" from Accept on; the writers find the file
    // by it.
    ui::TextBox txtNewFile{*this, "txtNewFile", &frameFiles};
    ui::CommandButton cmdAccept{*this, "cmdAccept", &frameFiles, "Accept"};
    ui::Frame frameAccept{*this, "frameAccept", &frameFiles};
    ui::Label lblFileExists{*this, "lblFileExists", &frameAccept,
                            "File Already Exists - Please Enter A Different Name"};
    ui::Label lblExistingFiles{*this, "lblExistingFiles", &frameFiles,
                               "Existing Sample and Field Results Files"};
    ui::FileList fileListBatch{*this, "fileListBatch", &frameFiles};
    ui::FileList fileListExisting{*this, "fileListExisting", &frameFiles};
    ui::FileList fileLogger{*this, "fileLogger", &frameFiles};
    ui::FileList fileExistingLogger{*this, "fileExistingLogger", &frameFiles};
    ui::Label lblSelectedFileName{*this, "lblSelectedFileName", &frameFiles, "Selected File"};
    // The existing file picked; from "Continue =>" on, the output file of the work.
    ui::Label lblSelectedFile{*this, "lblSelectedFile", &frameFiles};
    ui::ListBox lstFile{*this, "lstFile", &frameFiles};
    ui::Frame frameOptions{*this, "frameOptions", &frameFiles};
    ui::Label lblFileOptions{*this, "lblFileOptions", &frameOptions, "File Options"};
    ui::CommandButton cmdDelete{*this, "cmdDelete", &frameOptions, "Delete"};
    ui::Frame frameDelete{*this, "frameDelete", &frameFiles};
    ui::Label lblDeleteQuestion{*this, "lblDeleteQuestion", &frameDelete,
                                "Are You Sure You Want To Delete This File?"};
    ui::CommandButton cmdYes{*this, "cmdYes", &frameDelete, "Yes"};
    ui::CommandButton cmdNo{*this, "cmdNo", &frameDelete, "No"};

    // Organization
    ui::Frame frameStart{*this, "frameStart", nullptr, "Organization Selection"};
    ui::Label lblOrganization{*this, "lblOrganization", &frameStart, "Organization ID:"};
    // The lines of organization.txt as they stand; the pick stays selected, the writers take
    // the organization line from it.
    ui::ListBox lstOrganization{*this, "lstOrganization", &frameStart};
    // The organization of stand-alone work, upper case, blanks kept; paths trim it.
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect", &frameStart};
    ui::CommandButton cmdOrganizationAccept{*this, "cmdOrganizationAccept", &frameStart, "Next =>"};

    // Trip (batch files)
    ui::Frame frameTrip{*this, "frameTrip", nullptr, "Create New Trip"};
    ui::Label lblTripID{*this, "lblTripID", &frameTrip, "Trip ID Code:"};
    ui::TextBox txtTripID{*this, "txtTripID", &frameTrip};
    ui::CommandButton cmdTripAccept{*this, "cmdTripAccept", &frameTrip, "Accept =>"};

    // Project, station and visit ID
    ui::Frame frameProjectStation{*this, "frameProjectStation", nullptr,
                                  "Project And Station Selection"};
    ui::Label lblProjectCaption{*this, "lblProjectCaption", &frameProjectStation,
                                "Select Trip Project ID:"};
    // Whole projects.txt lines.
    ui::ListBox lstProject{*this, "lstProject", &frameProjectStation};
    ui::Label lblProjectID{*this, "lblProjectID", &frameProjectStation};
    ui::Label lblStationsCaption{*this, "lblStationsCaption", &frameProjectStation,
                                 "Select Station:"};
    // Whole station list lines.
    ui::ListBox lstStations{*this, "lstStations", &frameProjectStation};
    // The station of the visit.
    ui::Label lblStation{*this, "lblStation", &frameProjectStation};
    ui::Label lblVisit{*this, "lblVisit", &frameProjectStation, "Visit ID:"};
    ui::TextBox txtVisit{*this, "txtVisit", &frameProjectStation};
    ui::CommandButton cmdStationNext{*this, "cmdStationNext", &frameProjectStation, "Next =>"};

    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Continue =>"};

    // Stand-alone work writes no data-logger file; the frame is only ever hidden.
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger"};

    // ---- the way back from the new-trip screen (frmStandAlone_trip.cpp)
    // Back from the new trip: the project and station page shown with the document's new trip
    // projects offered, none of them picked yet; the trip and organization fixed.
    void openForTripProjects();
    // ---- what result entry asks of this screen as the file goes on (frmStandAlone_next.cpp)
    // More data for the file: the date answers and the organization list forgotten, the date
    // question closed; the organization shown, and the station too unless the file was opened.
    void prepareForMoreData();
    // A new visit at the same station: the screen shown with the visit ID to type (its change
    // handling runs) and the visit no longer the same.
    void openForNextVisit();
    // A new activity at the same visit: the start frame kept with the organization, the date
    // pages, the organization list and the visit box closed.
    void keepVisitForNextActivity();
    // A new station: the screen shown with the station and the visit ID forgotten (its change
    // handling runs).
    void openForNextStation();
    // The file is ended: the screen shown for the next one, the trip page closed.
    void openForNextFile();
    // The calendar sets the visit's departure date (else its arrival date).
    bool calendarSetsDeparture() const { return m_calendarSetsDeparture; }
    // The last results menu was Files > Open > Results: existing files viewed, not a new one.
    bool openedExistingFiles() const { return m_openedExistingFiles; }

protected:
    void Form_Load() override;

private:
    // Back from the activity screen (frmStandAlone_save.cpp): shown with "Save" offered; by
    // "<= Go Back" (`fullReset`) with the organization pick closed and the visit box as the
    // format asks.
    void comeBackFromActivity(bool fullReset);
    bool m_calendarSetsDeparture = false;
    bool m_openedExistingFiles = false;
    void mnuResults_Click();
    void mnuExit_Click();
    void mnuOpenResults_Click();
    void cmdMessageOK_Click();
    void showMessage(const std::string& text);

    // frmStandAlone_files.cpp
    // The new file's name into the work; the box's every change calls it.
    void keepCreatedFile();
    // Shows the picked file (or none) and makes it the work's stand-alone picked file.
    void showSelectedFile(const std::string& name);
    void txtNewFile_Change();
    void txtNewFile_Click();
    void cmdAccept_Click();
    void fileListExisting_Click();
    void cmdDelete_Click();
    void cmdYes_Click();
    void cmdNo_Click();
    void refreshFileLists();

    // frmStandAlone_organization.cpp
    void readOrganizations();
    void lstOrganization_Click();
    // Shows the picked organization (or none) and makes it the work's stand-alone organization.
    void showOrganization(const std::string& caption);
    void cmdOrganizationAccept_Click();
    // The organization's projects.txt lines; a message and false when it cannot be read.
    bool readProjects(std::vector<std::string>& lines);

    // frmStandAlone_trip.cpp
    void chkBatch_Click();
    void chkSaveKAV_Click();
    void formatBoxClicked(ui::CheckBox& box, ui::CheckBox& other, const char* fileType);
    void cmdOptionNext_Click();
    void txtTripID_Change();
    void cmdTripAccept_Click();

    // frmStandAlone_visit.cpp
    // The project list is offered afresh: no project's ID, stations or station shown as picked.
    void forgetProjectPick();
    // "Next =>" of the page only for a picked station and, in a batch file, a typed visit.
    void offerStationNext();
    void lstProject_Click();
    void lstStations_Click();
    void txtVisit_Change();
    void cmdStationNext_Click();

    // frmStandAlone_datetime.cpp
    void optChangeDateNo_Click();
    void optChangeDateYes_Click();
    void calStandAlone_Click();
    void optStartDate_Click();
    void optStartTime_Click();
    void optStopDate_Click();
    void optStopTime_Click();
    void txtStartHour_Change();
    void txtStartMinute_Change();
    void txtStopHour_Change();
    void txtStopMinute_Change();
    void lstStartTimeZone_Click();
    void lstStopTimeZone_Click();
    void cmdDeleteStartTime_Click();
    void cmdDeleteStopDate_Click();
    void cmdDeleteStopTime_Click();
    // The visit entry back to its first state for a new organization (the arrival hour box
    // too when `withStartHour`).
    void clearVisitEntry(bool withStartHour);
    void emptyTimeBoxesAndValues();

    // frmStandAlone_save.cpp
    void cmdSave_Click();
    // The visit set up here as the document's context, the date entry afresh for the next visit
    // and the organization's folders made.
    void handOverNewVisit();
};

}  // namespace rl
