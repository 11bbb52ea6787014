// Activity start and stop: date, time and time zone.
#include "activity/frmActivity.h"
#include "common/TimeEntry.h"
#include "common/Visibility.h"

namespace rl {

// m_pickingStopDate tells calActivity_Click which date a calendar click sets. In start mode the
// button that clears the stop date is hidden.
void frmActivity::optStartDate_Click()
{
    m_pickingStopDate = false;
    frameCalendar.setCaption("Select Activity Start Date");
    frameCalendar.setVisible(true);
    setShown({&frameTime, &frameActStopDate, &lblClearStopDate, &cmdClearStopDate}, false);
    // In both modes the calendar is positioned at the start date when one exists, so a stop date
    // is picked starting from the start date.
    if (!lblActStartDate.caption().empty())
        calActivity.setValue(base::Date::parse(lblActStartDate.caption()));
}

void frmActivity::optStopDate_Click()
{
    m_pickingStopDate = true;
    frameCalendar.setCaption("Select Activity Stop Date");
    frameCalendar.setVisible(true);
    setShown({&frameTime, &frameActStopDate}, false);
    setShown({&lblClearStopDate, &cmdClearStopDate}, true);
    if (!lblActStartDate.caption().empty())
        calActivity.setValue(base::Date::parse(lblActStartDate.caption()));
}

// One handler serves both modes. In start mode it writes both start-date labels and unlocks the
// start time and stop date options. In stop mode it writes the stop date and unlocks the stop
// time. Continuing is allowed in either case.
void frmActivity::calActivity_Click()
{
    frameActTimeDateDisplay.setVisible(true);
    frameDateError.setVisible(false);
    const std::string date = dateField(calActivity.value());
    const bool stopMode = m_pickingStopDate;
    if (!stopMode) {
        lblActStartDate.setCaption(date);
        lblStartDate.setCaption(date);
        frameDateTimeOptions.setVisible(true);
        optStartTime.setEnabled(true);
        optStopDate.setEnabled(true);
    }
    allowContinue(true);
    if (stopMode) {
        lblActStopDateCaption.setVisible(true);
        lblActStopDate.setCaption(date);
        optStopTime.setEnabled(true);
    }
}

// Only the hour box is shown at first. The minute box and the zone list appear once an hour is
// typed, in txtActStartHour_Change.
void frmActivity::optStartTime_Click()
{
    setShown({&frameCalendar, &frameActStopDate}, false);
    setShown({&frameTime, &frameActivityStartTime, &txtActStartHour, &lblActStartHourLabel}, true);
    setShown({&lstActStartTimeZone, &txtActStartMinute, &lblActStartMinuteLabel,
              &lblActStartTimeZoneLabel},
             false);
    // The minute and hour go first, while the old zone is still held.
    txtActStartMinute.setText("");
    txtActStartHour.setText("");
    lblActStartTimeZone.setCaption("");
    txtActStartHour.setFocus();
    lblActStartTime.setCaption("");
}

void frmActivity::optStopTime_Click()
{
    setShown({&frameCalendar, &frameTime}, false);
    setShown({&frameActStopDate, &frameActivityStopTime, &txtActStopHour, &lblActStopHourLabel},
             true);
    setShown(
        {&lstActStopTimeZone, &txtActStopMinute, &lblActStopMinuteLabel, &lblStopTimeZoneLabel},
        false);
    txtActStopMinute.setText("");
    txtActStopHour.setText("");
    lblActStopTimeZone.setCaption("");
    txtActStopHour.setFocus();
    lblActStopTime.setCaption("");
}

// Each change to a non-empty hour refills the zone list and resets the minute to "00", so the
// minute is entered after the hour. Without a zone the date/time Next is turned off. Continuing is
// allowed only when both the time and the zone captions are set.
void frmActivity::txtActStartHour_Change()
{
    if (!txtActStartHour.text().empty()) {
        fillTimeZoneList(lstActStartTimeZone);
        setShown({&lblActStartTimeCaption, &lblActStartTimeZoneLabel, &txtActStartMinute,
                  &lstActStartTimeZone, &lblActStartHourLabel, &lblActStartMinuteLabel},
                 true);
        txtActStartMinute.setText("00");
    }
    lblActStartTime.setCaption(composeTime(txtActStartHour.text(), txtActStartMinute.text()));
    if (lblActStartTimeZone.caption().empty())
        cmdActDateTimeNext.setEnabled(false);
    if (!lblActStartTime.caption().empty() && !lblActStartTimeZone.caption().empty())
        allowContinue(true);
}

// Keeps the combined time caption in step and leaves the continue state as it is.
void frmActivity::txtActStartMinute_Change()
{
    lblActStartTime.setCaption(composeTime(txtActStartHour.text(), txtActStartMinute.text()));
}

// The no-zone row allows continuing without needing a time. Any other row allows it only when a
// start time is also present.
void frmActivity::lstActStartTimeZone_Click()
{
    lblActStartTimeZoneCaption.setVisible(true);
    const std::string row = lstActStartTimeZone.text();
    lblActStartTimeZone.setCaption(timeZoneField(row));
    if (row == kNoTimeZone)
        allowContinue(true);
    if (!lblActStartTime.caption().empty() && !lblActStartTimeZone.caption().empty())
        allowContinue(true);
}

// Works the same way as the start hour, on the stop controls.
void frmActivity::txtActStopHour_Change()
{
    if (!txtActStopHour.text().empty()) {
        fillTimeZoneList(lstActStopTimeZone);
        setShown({&lblStopTimeZoneLabel, &lstActStopTimeZone, &txtActStopMinute,
                  &lblActStopHourLabel, &lblActStopMinuteLabel},
                 true);
        txtActStopMinute.setText("00");
    }
    lblActStopTime.setCaption(composeTime(txtActStopHour.text(), txtActStopMinute.text()));
    if (lblActStopTimeZone.caption().empty())
        cmdActDateTimeNext.setEnabled(false);
    if (!lblActStopTime.caption().empty() && !lblActStopTimeZone.caption().empty())
        allowContinue(true);
}

void frmActivity::txtActStopMinute_Change()
{
    lblActStopTime.setCaption(composeTime(txtActStopHour.text(), txtActStopMinute.text()));
}

// Works the same way as the start zone pick, but no zone caption label is shown.
void frmActivity::lstActStopTimeZone_Click()
{
    const std::string row = lstActStopTimeZone.text();
    lblActStopTimeZone.setCaption(timeZoneField(row));
    if (row == kNoTimeZone)
        allowContinue(true);
    if (!lblActStopTime.caption().empty() && !lblActStopTimeZone.caption().empty())
        allowContinue(true);
}

// Clearing the start time also clears the stop time and disables its option, because cmdOK_Click
// enables the stop time only when a start time exists. Continuing is offered again only if a start
// date is set and Next is currently off.
void frmActivity::cmdClearStartTime_Click()
{
    lblActStartTime.setCaption("");
    lblActStartTimeZone.setCaption("");
    setShown({&lblActStartTimeZoneLabel, &lstActStartTimeZone}, false);
    txtActStartHour.setText("");
    txtActStartMinute.setText("");
    lblActStartTime.setCaption("");
    lblActStopTime.setCaption("");
    lblActStopTimeZone.setCaption("");
    setShown({&lblStopTimeZoneLabel, &lstActStopTimeZone}, false);
    txtActStopHour.setText("");
    txtActStopMinute.setText("");
    optStopTime.setEnabled(false);
    lblActStopTime.setCaption("");
    optStartTime.setValue(false);
    frameTime.setVisible(false);
    frameDateTimeOptions.setVisible(true);
    if (!lblActStartDate.caption().empty() && !cmdActDateTimeNext.enabled())
        allowContinue(true);
}

// Clears only the stop time and zone; the start values are left as they are.
void frmActivity::cmdClearStopTime_Click()
{
    lblActStopTime.setCaption("");
    lblActStopTimeZone.setCaption("");
    setShown({&lblStopTimeZoneLabel, &lstActStopTimeZone}, false);
    txtActStopHour.setText("");
    txtActStopMinute.setText("");
    lblActStopTime.setCaption("");
    optStopTime.setValue(false);
    frameActStopDate.setVisible(false);
    frameDateTimeOptions.setVisible(true);
}

// Clears the stop date together with its time and zone. The stop time option stays off until
// calActivity_Click in stop mode sets a new stop date.
void frmActivity::cmdClearStopDate_Click()
{
    setShown({&lblClearStopDate, &cmdClearStopDate}, false);
    lblActStopDate.setCaption("");
    lblActStopTime.setCaption("");
    lblActStopTimeZone.setCaption("");
    optStopTime.setEnabled(false);
    optStopDate.setValue(false);
    frameCalendar.setVisible(false);
    frameDateTimeOptions.setVisible(true);
}

}  // namespace rl
