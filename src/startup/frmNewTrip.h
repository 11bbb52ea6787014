#pragma once

#include <optional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Document.h"
#include "work/Visit.h"

namespace rl {

// Defines a trip HALVEN does not know yet: its projects, start and stop, and description.
// Nothing is written here; the batch writer prints these fields with the file's first activity.
// Handlers: frmNewTrip.cpp (projects, dates and times, description), frmNewTrip_leave.cpp
// (on to the visit or stand-alone screen).
class frmNewTrip : public Screen {
public:
    explicit frmNewTrip(Program& program);

    // The ways the navigation opens this screen, each showing it (frmNewTrip_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        NewTrip,         // a new trip ID accepted: its projects offered for the organization
        StandAloneTrip,  // the stand-alone trip accepted: the organization's listed projects
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmNewTrip_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The new trip as the file writers take it.
    work::NewTrip tripValues() const;
    // Opened for the document's trip ID, of the organization shown: the projects the grid
    // read offered, none chosen yet, the project page first.
    void openForNewTrip(const work::Document& document, const std::string& organizationId,
                        const std::string& organizationName);

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // Header
    ui::Frame frameTripName{*this, "frameTripName"};
    ui::Label lblOrgIDCaption{*this, "lblOrgIDCaption", &frameTripName, "Organization ID:"};
    ui::Label lblOrgID{*this, "lblOrgID", &frameTripName};
    ui::Label lblOrgName{*this, "lblOrgName", &frameTripName};
    ui::Label lblTripIdCaption{*this, "lblTripIdCaption", &frameTripName, "Trip ID:"};
    ui::Label lblTripId{*this, "lblTripId", &frameTripName};

    // Project page
    ui::Frame frameProject{*this, "frameProject", nullptr, "Select Trip Project"};
    ui::Label lblAvailableCaption{*this, "lblAvailableCaption", &frameProject,
                                  "Available Trip Project ID's:"};
    ui::ListBox lstTripProjects{*this, "lstTripProjects", &frameProject};
    ui::DataControl AdodcProjects{*this, "AdodcProjects", &frameProject};
    ui::Label lblTripProjectID{*this, "lblTripProjectID", &frameProject};
    ui::Label lblProjectName{*this, "lblProjectName", &frameProject};
    ui::Label lblSelectedCaption{*this, "lblSelectedCaption", &frameProject,
                                 "Selected Trip Project ID's:"};
    ui::ListBox lstSelectedTripProjects{*this, "lstSelectedTripProjects", &frameProject};
    ui::Label lblTripProjectDelete{*this, "lblTripProjectDelete", &frameProject};
    ui::CommandButton cmdDelete{*this, "cmdDelete", &frameProject, "<= Delete"};
    ui::CommandButton cmdTripDate{*this, "cmdTripDate", &frameProject, "Continue =>"};

    // Date and time page
    ui::Frame frameDateTime{*this, "frameDateTime", nullptr, "Select New Trip Date/Time"};
    ui::Frame frameDateTimeOptions{*this, "frameDateTimeOptions", &frameDateTime};
    ui::Label lblEnterOrChange{*this, "lblEnterOrChange", &frameDateTimeOptions,
                               "Enter or Change:"};
    ui::OptionButton optStartDate{*this, "optStartDate", &frameDateTimeOptions, " Start Date =>"};
    ui::OptionButton optStartTime{*this, "optStartTime", &frameDateTimeOptions, " Start Time =>"};
    ui::OptionButton optStopDate{*this, "optStopDate", &frameDateTimeOptions, " Stop Date =>"};
    ui::OptionButton optStopTime{*this, "optStopTime", &frameDateTimeOptions, " Stop Time =>"};
    ui::Frame frameDates{*this, "frameDates", &frameDateTime, "New Trip Dates"};
    ui::Calendar Calendar1{*this, "Calendar1", &frameDates};
    ui::Frame frameTime{*this, "frameTime", &frameDateTime, "New Trip Time"};
    ui::Label lblStartHourCaption{*this, "lblStartHourCaption", &frameTime, "Hour:"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::Label lblStartMinuteCaption{*this, "lblStartMinuteCaption", &frameTime, "Minute:"};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::Label lblTimeZone{*this, "lblTimeZone", &frameTime, "Time Zone:"};
    ui::ListBox lstTimeZone{*this, "lstTimeZone", &frameTime};
    ui::CommandButton cmdTimeAccept{*this, "cmdTimeAccept", &frameTime, "Accept"};
    ui::CommandButton cmdStartTimeClear{*this, "cmdStartTimeClear", &frameTime, "Cancel"};
    ui::Frame frameTripStopTime{*this, "frameTripStopTime", &frameDateTime, "New Trip Stop Time"};
    ui::Label lblStopHourCaption{*this, "lblStopHourCaption", &frameTripStopTime, "Hour:"};
    ui::TextBox txtStopHour{*this, "txtStopHour", &frameTripStopTime};
    ui::Label lblStopMinuteCaption{*this, "lblStopMinuteCaption", &frameTripStopTime, "Minute:"};
    ui::TextBox txtStopMinute{*this, "txtStopMinute", &frameTripStopTime};
    ui::Label lblStopTimeZone{*this, "lblStopTimeZone", &frameTripStopTime, "Time Zone:"};
    ui::ListBox lstStopTimeZone{*this, "lstStopTimeZone", &frameTripStopTime};
    ui::CommandButton cmdStopTime{*this, "cmdStopTime", &frameTripStopTime, "Accept"};
    ui::CommandButton cmdStopTimeClear{*this, "cmdStopTimeClear", &frameTripStopTime, "Cancel"};
    ui::CommandButton cmdBack{*this, "cmdBack", &frameDateTime, "<= Back To"};
    ui::Label lblBackCaption{*this, "lblBackCaption", &frameDateTime, "Trip Project"};
    ui::CommandButton cmdOption{*this, "cmdOption", &frameDateTime, "Continue =>"};

    // Summary of what was entered
    ui::Frame frameDateDisplay{*this, "frameDateDisplay"};
    ui::Label lblStartDateCaption{*this, "lblStartDateCaption", &frameDateDisplay,
                                  "New Trip Start Date:"};
    ui::Label lblNewTripStartDate{*this, "lblNewTripStartDate", &frameDateDisplay};
    ui::Label lblStartTimeCaption{*this, "lblStartTimeCaption", &frameDateDisplay,
                                  "New Trip Start Time:"};
    ui::Label lblNewTripStartTime{*this, "lblNewTripStartTime", &frameDateDisplay};
    ui::Label lblStartZoneCaption{*this, "lblStartZoneCaption", &frameDateDisplay,
                                  "New Trip Start Time Zone:"};
    ui::Label lblNewTripStartTimeZone{*this, "lblNewTripStartTimeZone", &frameDateDisplay};
    ui::Label lblStopDateCaption{*this, "lblStopDateCaption", &frameDateDisplay,
                                 "New Trip Stop Date:"};
    ui::Label lblNewTripStopDate{*this, "lblNewTripStopDate", &frameDateDisplay};
    ui::Label lblStopTimeCaption{*this, "lblStopTimeCaption", &frameDateDisplay,
                                 "New Trip Stop Time:"};
    ui::Label lblNewTripStopTime{*this, "lblNewTripStopTime", &frameDateDisplay};
    ui::Label lblStopZoneCaption{*this, "lblStopZoneCaption", &frameDateDisplay,
                                 "New Trip Stop Time Zone:"};
    ui::Label lblNewTripStopTimeZone{*this, "lblNewTripStopTimeZone", &frameDateDisplay};

    // Description page
    ui::Frame frameTripDescription{*this, "frameTripDescription", nullptr,
                                   "Additional Trip Description"};
    ui::Label lblTripNameCaption{*this, "lblTripNameCaption", &frameTripDescription, "Trip Name:"};
    ui::TextBox txtTripName{*this, "txtTripName", &frameTripDescription};
    ui::Label lblVehicleCaption{*this, "lblVehicleCaption", &frameTripDescription,
                                "Trip Vehicle/Ship:"};
    ui::TextBox txtTripVehicle{*this, "txtTripVehicle", &frameTripDescription};
    ui::Label lblLeaderCaption{*this, "lblLeaderCaption", &frameTripDescription, "Trip Leader:"};
    ui::TextBox txtTripLeader{*this, "txtTripLeader", &frameTripDescription};
    ui::Label lblCommentsCaption{*this, "lblCommentsCaption", &frameTripDescription,
                                 "Trip Comments:"};
    ui::TextBox txtTripComments{*this, "txtTripComments", &frameTripDescription};
    ui::Label lblOriginCaption{*this, "lblOriginCaption", &frameTripDescription,
                               "Trip Origin/Plan Summary:"};
    ui::TextBox txtTripOrigin{*this, "txtTripOrigin", &frameTripDescription};
    ui::CommandButton cmdTripDescriptionBack{*this, "cmdTripDescriptionBack", &frameTripDescription,
                                             "<= Back"};
    ui::Label lblDescriptionBackCaption{*this, "lblDescriptionBackCaption", &frameTripDescription,
                                        "Date/Time"};
    ui::CommandButton cmdTripContinue{*this, "cmdTripContinue", &frameTripDescription,
                                      "Continue =>"};

    ui::CommandButton cmdContinue{*this, "cmdContinue", nullptr, "Next =>"};

    // A step that could not be done (the database), told on this screen.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Whether a row of each zone list was chosen: "< None >" is a choice with an empty code. A
    // start zone whose code was emptied since (the reset between files) is no longer chosen.
    bool startZoneChosen() const { return m_startZoneChosen && m_startZone == m_startZoneCode; }

    // The project ID of a project list item, cut as the current road writes it.
    std::string projectIdOf(const std::string& item) const;
    // Opened for the stand-alone set-up's new trip: the document's stand-alone organization and
    // typed trip shown, `projects` offered, none chosen yet.
    void openForStandAloneTrip(const work::Document& document,
                               const std::vector<std::string>& projects);

protected:
    void Form_Load() override;

private:
    void lstTripProjects_Click();
    void lstSelectedTripProjects_Click();
    void cmdDelete_Click();
    void cmdTripDate_Click();
    // The chosen projects, as the visit, projects and stand-alone screens offer them.
    void handProjectsOn();
    // A new trip opens on its projects page alone, nothing chosen; `projects` offered.
    void openOnProjects(const std::vector<std::string>& projects);

    // The calendar on `date` as this trip's page holds it, else on `otherwise`'s, else today.
    void showOnCalendar(const ui::Label& date, const ui::Label* otherwise = nullptr);
    void optStartDate_Click();
    void optStartTime_Click();
    void optStopDate_Click();
    void optStopTime_Click();
    void Calendar1_Click();
    void txtStartHour_Change();
    void txtStartMinute_Change();
    void lstTimeZone_Click();
    void cmdTimeAccept_Click();
    void cmdStartTimeClear_Click();
    void txtStopHour_Change();
    void txtStopMinute_Change();
    void lstStopTimeZone_Click();
    void cmdStopTime_Click();
    void cmdStopTimeClear_Click();
    void cmdBack_Click();
    void cmdOption_Click();

    void txtTripName_Change();
    void cmdTripDescriptionBack_Click();
    void cmdTripContinue_Click();
    void cmdContinue_Click();
    void cmdMessageOK_Click();

    void startTimeGate();
    void stopTimeGate();
    void setStartZone(bool chosen, const std::string& code);
    void setStopZone(bool chosen, const std::string& code);
    bool standAlone() const;

    bool m_startZoneChosen = false;
    std::string m_startZoneCode;
    bool m_stopZoneChosen = false;
    // The zone codes chosen for the start and the stop; the reset between files empties the
    // start's.
    std::string m_startZone, m_stopZone;
};

}  // namespace rl
