/*
 * Sets up stand-alone work: the organization, the results file, the trip, the station and visit,
 * and the dates and times. The constructor sets input limits and guards, hides every page and
 * control that a later step shows, and wires each control's event to its handler. Form_Load points
 * the file lists at the batch folder and reads the organizations. The Results menu resets all
 * screens and begins a new file, while the Open Results menu only lists existing files.
 * m_openedExistingFiles records which of the two began the current work. visitValues gathers the
 * entered visit for the work.
 */
#include "standalone/frmStandAlone.h"

#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
#include "reset/ResetAllScreens.h"

namespace rl {

frmStandAlone::frmStandAlone(Program& program) : Screen(program, "frmStandAlone", "Stand Alone")
{
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    // The trip ID is limited to 15 characters, the visit to 3, and each hour and minute box to 2.
    txtTripID.setMaxLength(15);
    txtVisit.setMaxLength(3);
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setMaxLength(2);
    // The four time boxes and the trip and visit boxes are guarded against the work with different
    // options; the trip and visit pair passes an extra flag.
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        typed::guard(*b, {typed::InBatch::AsItStands}, this->program.work());
    for (ui::TextBox* b : {&txtTripID, &txtVisit})
        typed::guard(*b, {typed::InBatch::AsItStands, true}, this->program.work());
    // A prefilled "00" gives way to the minutes typed.
    for (ui::TextBox* b : {&txtStartMinute, &txtStopMinute})
        b->setTypedOver(true);

    // Every page is hidden until a step shows it.
    setShown({&FrameOrganization, &frameMessage, &FrameChoice, &frameFiles, &frameStart, &frameTrip,
              &frameProjectStation, &frameChangeDate, &frameDate, &frameAccept, &frameOptions,
              &frameDelete, &frameCalendar, &frameDateError, &frameDateTimeOptions, &frameTime,
              &frameStopDate, &frameTimeDateDisplay, &frameDataLogger},
             false);
    setShown({&cmdAccept, &fileListExisting, &fileLogger, &fileExistingLogger, &lblSelectedFileName,
              &lblSelectedFile, &lstFile, &lblOrganizationSelect, &lblVisit, &txtVisit,
              &lblTimeZone, &lstStartTimeZone, &lblStopMinuteLabel, &txtStopMinute,
              &lblStopTimeZoneLabel, &lstStopTimeZone},
             false);
    setShown({&lblStartDateCaption, &lblStartDate, &lblStartTimeCaption, &lblStartTime,
              &lblStartTimeZoneCaption, &lblStartTimeZone, &lblStopDateCaption, &lblStopDate,
              &lblStopTimeCaption, &lblStopTime, &lblStopTimeZoneCaption, &lblStopTimeZone},
             false);
    // These buttons and menu entries start disabled.
    setAllEnabled({&cmdOrganizationAccept, &cmdOptionNext, &cmdTripAccept, &cmdStationNext,
                   &cmdSave, &cmdDeleteStopDate, &optStopTime, &cmdDelete, &mnuSep},
                  false);
    // Stand-alone work writes no data-logger file.
    setAllEnabled({&mnuDataLogger, &mnuOpenDataLogger}, false);

    mnuResults.Click = [this] { mnuResults_Click(); };
    mnuOpenResults.Click = [this] { mnuOpenResults_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    // Help has no handler of its own and calls openHelp directly.
    mnuHelp.Click = [this] { openHelp(this->program); };
    cmdMessageOK.Click = [this] { cmdMessageOK_Click(); };

    // Every change of the new file's box is kept in the work at once.
    txtNewFile.Change = [this] {
        keepCreatedFile();
        txtNewFile_Change();
    };
    txtNewFile.Click = [this] { txtNewFile_Click(); };
    cmdAccept.Click = [this] { cmdAccept_Click(); };
    fileListExisting.Click = [this] { fileListExisting_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdYes.Click = [this] { cmdYes_Click(); };
    cmdNo.Click = [this] { cmdNo_Click(); };

    lstOrganization.Click = [this] { lstOrganization_Click(); };
    cmdOrganizationAccept.Click = [this] { cmdOrganizationAccept_Click(); };

    chkBatch.Click = [this] { chkBatch_Click(); };
    chkSaveKAV.Click = [this] { chkSaveKAV_Click(); };
    cmdOptionNext.Click = [this] { cmdOptionNext_Click(); };
    txtTripID.Change = [this] { txtTripID_Change(); };
    cmdTripAccept.Click = [this] { cmdTripAccept_Click(); };

    lstProject.Click = [this] { lstProject_Click(); };
    lstStations.Click = [this] { lstStations_Click(); };
    txtVisit.Change = [this] { txtVisit_Change(); };
    cmdStationNext.Click = [this] { cmdStationNext_Click(); };

    optChangeDateNo.Click = [this] { optChangeDateNo_Click(); };
    optChangeDateYes.Click = [this] { optChangeDateYes_Click(); };
    calStandAlone.Click = [this] { calStandAlone_Click(); };
    optStartDate.Click = [this] { optStartDate_Click(); };
    optStartTime.Click = [this] { optStartTime_Click(); };
    optStopDate.Click = [this] { optStopDate_Click(); };
    optStopTime.Click = [this] { optStopTime_Click(); };
    txtStartHour.Change = [this] { txtStartHour_Change(); };
    txtStartMinute.Change = [this] { txtStartMinute_Change(); };
    // Clicking a minute box empties it, so the minutes typed next replace whatever was shown.
    txtStartMinute.Click = [this] { txtStartMinute.setText(""); };
    txtStopHour.Change = [this] { txtStopHour_Change(); };
    txtStopMinute.Change = [this] { txtStopMinute_Change(); };
    txtStopMinute.Click = [this] { txtStopMinute.setText(""); };
    lstStartTimeZone.Click = [this] { lstStartTimeZone_Click(); };
    lstStopTimeZone.Click = [this] { lstStopTimeZone_Click(); };
    cmdDeleteStartTime.Click = [this] { cmdDeleteStartTime_Click(); };
    cmdDeleteStopDate.Click = [this] { cmdDeleteStopDate_Click(); };
    cmdDeleteStopTime.Click = [this] { cmdDeleteStopTime_Click(); };

    cmdSave.Click = [this] { cmdSave_Click(); };
}

void frmStandAlone::Form_Load()
{
    // Both file lists start in the same batch folder. mnuResults_Click sets the batch list's path
    // again, with a trailing backslash.
    fileListBatch.setPath("c:\\reedlark\\batchfile");
    fileListExisting.setPath("c:\\reedlark\\batchfile");
    // The calendar starts at today's date from the platform clock.
    calStandAlone.setValue(program.platform().clock().today());
    m_calendarSetsDeparture = false;
    frameChangeDate.setVisible(false);
    readOrganizations();
    // Without an organization nothing can be set up; only Exit and Help are left.
    const bool none = lstOrganization.list(0).empty();
    FrameOrganization.setVisible(none);
    mnuFiles.setEnabled(!none);
}

// ---- Menus

void frmStandAlone::mnuResults_Click()
{
    // Every screen is reset with the SR variant before a new file begins, so nothing from the last
    // file is carried over.
    ResetAllScreens(program, ResetVariant::SR);

    lstOrganization.setEnabled(true);
    // Nothing is picked yet: the organization's "Next =>" waits for a pick.
    cmdOrganizationAccept.setEnabled(false);
    // Marks this as new work; mnuOpenResults_Click sets the flag to true instead.
    m_openedExistingFiles = false;
    frameStart.setVisible(false);
    frameFiles.setVisible(false);
    txtTripID.setEnabled(true);
    routes::standAloneWorkBegun(program);
    txtNewFile.setText("");
    fileListBatch.refresh();
    fileListBatch.setPath("c:\\reedlark\\batchfile\\");
    FrameChoice.setVisible(true);
    fileListBatch.setVisible(true);
    // Only the batch list and the new-file box stay in view; the existing-file and logger lists
    // are hidden.
    setShown({&fileListExisting, &fileLogger, &fileExistingLogger}, false);
    setShown({&lblSelectedFileName, &lblSelectedFile}, false);
    showSelectedFile("");
    setShown({&lblNewFileName, &txtNewFile});
    lblExistingFiles.setVisible(true);
    lblExistingFiles.setCaption("Existing Sample and Field Results Files");
    lstFile.clear();
    lstFile.setVisible(false);
    setShown({&frameDelete, &frameAccept, &frameOptions, &frameDataLogger}, false);
    lblOrganizationSelect.setVisible(false);
    showOrganization("");
    lstOrganization.setVisible(true);
    txtVisit.setText("");
    cmdAccept.setVisible(false);
}

// Existing files: look and delete only; a stand-alone file cannot be continued.
void frmStandAlone::mnuOpenResults_Click()
{
    // Marks the work as looking at existing files before the route is taken.
    m_openedExistingFiles = true;
    routes::standAloneFilesOpened(program);

    setShown({&frameChangeDate, &frameStart}, false);
    frameFiles.setVisible(true);
    fileListExisting.refresh();
    fileListExisting.setVisible(true);
    lblExistingFiles.setCaption("Existing Sample and Field Results Files");
    setShown({&lblExistingFiles, &lblSelectedFileName, &lblSelectedFile});
    showSelectedFile("");
    txtNewFile.setText("");
    lstFile.clear();
    // The new-file box, the batch list and every set-up frame are hidden, so only the
    // existing-file list and the selected-file captions remain.
    setShown({&fileListBatch, &lblNewFileName, &txtNewFile, &lstFile, &frameDelete, &frameAccept,
              &frameOptions, &cmdAccept},
             false);
}

// Back to the mode choice; everything here stays as it is for the way back.
void frmStandAlone::mnuExit_Click()
{
    routes::leaveStandAlone(program);
}

// ---- Messages

void frmStandAlone::showMessage(const std::string& text)
{
    // A new message replaces the caption of any message already shown; the frame stays up until
    // cmdMessageOK_Click hides it.
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

void frmStandAlone::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
}

work::StandAloneVisit frmStandAlone::visitValues() const
{
    // The trip comes from its text box. The station and the arrival and departure date, time and
    // zone come from the captions the station and date steps fill. An empty caption gives an empty
    // field.
    return {.trip = txtTripID.text(),
            .station = lblStation.caption(),
            .arrival = {lblStartDate.caption(), lblStartTime.caption(), lblStartTimeZone.caption()},
            .departure = {lblStopDate.caption(), lblStopTime.caption(), lblStopTimeZone.caption()}};
}

}  // namespace rl
