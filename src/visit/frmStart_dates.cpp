// The visit's arrival and departure: the date question, the date page and the order check.
#include "base/Date.h"
#include "common/TimeEntry.h"
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

// Parses the caption shown for the field and moves the calendar to it only when the parse gives a
// valid date; otherwise the calendar keeps whatever date it last held.
void frmStart::showCalendarOn(const std::string& dateField)
{
    const base::Date d = base::Date::parse(dateField);
    if (d.valid())
        VisitStartCalendar.setValue(d);
}

// Opens the calendar in arrival mode. Clearing m_pickingStop sends the next
// VisitStartCalendar_Click to the start fields, and hiding the time and trip pages leaves the
// calendar as the only open page.
void frmStart::optStartDate_Click()
{
    frameTime.setVisible(false);
    frameStopDate.setVisible(false);
    frameCalendar.setVisible(true);
    frameCalendar.setCaption("Visit Start Date");
    m_pickingStop = false;
    showCalendarOn(lblStartDate.caption());
    frameTripStartDate.setVisible(false);
    frameTripStopDate.setVisible(false);
}

// Departure counterpart of optStartDate_Click. Setting m_pickingStop routes the next calendar pick
// to the stop fields, and the delete button is enabled so a departure can be removed while it is
// being picked.
void frmStart::optStopDate_Click()
{
    frameTime.setVisible(false);
    frameStopDate.setVisible(false);
    frameCalendar.setVisible(true);
    frameTripStartDate.setVisible(false);
    frameTripStopDate.setVisible(false);
    frameCalendar.setCaption("Visit Stop Date");
    m_pickingStop = true;
    cmdDeleteStopDate.setEnabled(true);
    showCalendarOn(lblStopDate.caption());
}

// Handles picks for both dates, and m_pickingStop chooses the target. The page closes back to the
// options, all four option buttons are unchecked, and Save is enabled before the order check,
// which may undo those last steps.
void frmStart::VisitStartCalendar_Click()
{
    frameTimeDateDisplay.setVisible(true);
    lblStartDate.setVisible(true);
    lblStartDateCaption.setVisible(true);
    frameCalendar.setVisible(false);
    frameDateTimeOptions.setVisible(true);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    cmdSave.setEnabled(true);

    const std::string picked = dateField(VisitStartCalendar.value());
    if (!m_pickingStop) {
        // An arrival pick turns the delete button off again, because optStopDate_Click is what
        // enables it.
        cmdDeleteStopDate.setEnabled(false);
        lblStartDate.setCaption(picked);
        m_startPicked = picked;
    } else {
        // A departure pick shows its labels and enables the departure time option, which
        // cmdDeleteStopDate_Click and optChangeDateNo_Click disable.
        lblStopDate.setCaption(picked);
        m_stopPicked = picked;
        lblStopDate.setVisible(true);
        lblStopDateCaption.setVisible(true);
        cmdDeleteStopDate.setEnabled(true);
        optStopTime.setEnabled(true);
        optStopTime.setValue(false);
    }
    // This must run last: on a failed order it reopens the calendar and disables Save, overriding
    // the steps above.
    checkDateOrder();
}

// Dates only: an arrival and a departure on the same day pass whatever their times.
void frmStart::checkDateOrder()
{
    // When the stored departure does not parse as a valid date, there is nothing to compare, so
    // any earlier error frame is hidden.
    if (!base::Date::parse(m_stopPicked).valid()) {
        frameDateError.setVisible(false);
        return;
    }
    // A departure before the arrival keeps Save disabled and reopens the calendar. m_pickingStop
    // is unchanged, so the next pick goes back to the same field.
    if (stopDateBeforeStart(m_startPicked, m_stopPicked)) {
        frameDateError.setVisible(true);
        cmdSave.setEnabled(false);
        frameCalendar.setVisible(true);
        frameDateTimeOptions.setVisible(false);
        return;
    }
    frameDateError.setVisible(false);
    cmdSave.setEnabled(true);
    frameCalendar.setVisible(false);
    frameDateTimeOptions.setVisible(true);
}

// ---- arrival time

void frmStart::optStartTime_Click()
{
    // Only the hour box is shown at first. The minute box and the zone list are shown by
    // txtStartHour_Change once an hour has been typed.
    frameTime.setVisible(true);
    frameStopDate.setVisible(false);
    frameCalendar.setVisible(false);
    txtStartHour.setVisible(true);
    lblStartTime.setVisible(true);
    lblStartTimeCaption.setVisible(true);
    lblTimeZone.setVisible(false);
    txtStartMinute.setVisible(false);
    lblMinuteLabel.setVisible(false);
    lstStartTimeZone.setVisible(false);
    lblStartTimeZone.setCaption("");
    txtStartHour.setText("");
    txtStartHour.setFocus();
    lblStartTime.setCaption("");
}

// Each change to a non-empty hour refills the zone list and resets the minute to "00", so a minute
// typed earlier is overwritten. The zone caption is cleared on every change, so the zone has to be
// picked again.
void frmStart::txtStartHour_Change()
{
    if (!txtStartHour.text().empty()) {
        fillTimeZoneList(lstStartTimeZone);
        setShown({&lblTimeZone, &lblStartTime, &lblStartTimeCaption, &txtStartMinute,
                  &lblMinuteLabel, &lstStartTimeZone});
        txtStartMinute.setText("00");
    }
    lblStartTimeZone.setCaption("");
    lblStartTime.setCaption(composeTime(txtStartHour.text(), txtStartMinute.text()));
}

void frmStart::txtStartMinute_Change()
{
    lblStartTime.setCaption(composeTime(txtStartHour.text(), txtStartMinute.text()));
}

void frmStart::txtStartMinute_Click()
{
    txtStartMinute.setText("");
}

// The caption holds the timeZoneField form of the list text, not the raw list entry.
void frmStart::lstStartTimeZone_Click()
{
    lblStartTimeZoneCaption.setVisible(true);
    lblStartTimeZone.setVisible(true);
    lblStartTimeZone.setCaption(timeZoneField(lstStartTimeZone.text()));
}

// ---- departure time

void frmStart::optStopTime_Click()
{
    // The departure time sits in frameStopDate, not frameTime. The minute box and zone list stay
    // hidden until an hour is typed.
    frameTime.setVisible(false);
    frameStopDate.setVisible(true);
    frameCalendar.setVisible(false);
    txtStopHour.setVisible(true);
    setShown({&lstStopTimeZone, &lblStopTimeZoneLabel, &txtStopMinute, &lblStopMinuteLabel}, false);
    txtStopHour.setText("");
    txtStopHour.setFocus();
    lblStopTime.setCaption("");
    lblStopTimeZone.setCaption("");
}

// Unlike the arrival, a minute is reset to "00" only when it is empty, so a typed minute survives
// hour edits. The zone caption is cleared only when the hour is emptied.
void frmStart::txtStopHour_Change()
{
    if (!txtStopHour.text().empty()) {
        fillTimeZoneList(lstStopTimeZone);
        setShown({&lblStopTimeZoneLabel, &lstStopTimeZone, &lblStopTime, &lblStopTimeCaption,
                  &txtStopMinute, &lblStopMinuteLabel});
    } else {
        lblStopTimeZone.setCaption("");
    }
    if (txtStopMinute.text().empty())
        txtStopMinute.setText("00");
    // Composed whatever date the calendar last took: a typed hour is never dropped.
    lblStopTime.setCaption(composeTime(txtStopHour.text(), txtStopMinute.text()));
}

void frmStart::txtStopMinute_Change()
{
    lblStopTime.setCaption(composeTime(txtStopHour.text(), txtStopMinute.text()));
}

void frmStart::txtStopMinute_Click()
{
    txtStopMinute.setText("");
}

void frmStart::lstStopTimeZone_Click()
{
    lblStopTimeZoneCaption.setVisible(true);
    lblStopTimeZone.setVisible(true);
    lblStopTimeZone.setCaption(timeZoneField(lstStopTimeZone.text()));
}

// ---- clearing

void frmStart::cmdClearVisitStartTime_Click()
{
    // Clears the arrival and the departure times together but unchecks only the arrival time
    // option.
    for (ui::Label* l : {&lblStartTime, &lblStartTimeZone, &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setText("");
    optStartTime.setValue(false);
    for (ui::Label* l : {&lblStartTime, &lblStartTimeZone, &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
}

void frmStart::cmdStopTimeClear_Click()
{
    lblStopTime.setCaption("");
    txtStopHour.setText("");
    txtStopMinute.setText("");
    lblStopTimeZone.setCaption("");
    optStopTime.setValue(false);
    lblStopTime.setCaption("");
}

// The departure time option stays disabled until a new departure is picked through the calendar.
void frmStart::cmdDeleteStopDate_Click()
{
    lblStopDate.setCaption("");
    lblStopTime.setCaption("");
    lblStopTimeZone.setCaption("");
    txtStopHour.setText("");
    txtStopMinute.setText("");
    optStopTime.setEnabled(false);
    optStopDate.setValue(false);
    lblStopTime.setCaption("");
    // A deleted departure takes no further part in the order check.
    m_stopPicked.clear();
}

// ---- the question and the page

void frmStart::optChangeDateNo_Click()
{
    // Answering No closes every date page and clears all captions, hours and stored picks, so
    // checkDateOrder finds no departure and Save stays enabled.
    setShown({&frameDate, &frameCalendar, &frameTime, &frameTimeDateDisplay, &frameStopDate},
             false);
    optStopTime.setEnabled(false);
    cmdSave.setEnabled(true);
    frameDateTimeOptions.setVisible(false);
    frameDateError.setVisible(false);
    for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                         &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setText("");
    lstStartTimeZone.setVisible(false);
    lstStopTimeZone.setVisible(false);
    lblStartTime.setCaption("");
    lblStopTime.setCaption("");
    m_startPicked.clear();
    m_stopPicked.clear();
    lblStationIdSelectName.setVisible(true);
}

// Answering Yes replaces the start page with the date page in arrival mode, and copies the trip's
// start date into its display label.
void frmStart::optChangeDateYes_Click()
{
    frameStart.setVisible(false);
    frameDate.setVisible(true);
    frameCalendar.setVisible(true);
    frameTripStartDate.setVisible(true);
    setShown({&frameTripStopDate, &frameTime, &frameTimeDateDisplay, &frameStopDate}, false);
    frameDateTimeOptions.setVisible(true);
    m_pickingStop = false;
    frameCalendar.setCaption("Visit Start Date");
    showCalendarOn(lblStartDate.caption());
    lblTripStartDateDisplay.setCaption(lblTripStartDate.caption());
}

void frmStart::cmdClose_Click()
{
    frameDate.setVisible(false);
    frameTimeDateDisplay.setVisible(false);
    // Unchecking Yes lets it be clicked again to reopen the date page.
    optChangeDateYes.setValue(false);
    frameStart.setVisible(true);
}

}  // namespace rl
