// The visit's arrival and departure: the question, the calendar, the times and zones.
#include "base/Date.h"
#include "common/TimeEntry.h"
#include "common/Visibility.h"
#include "standalone/frmStandAlone.h"

namespace rl {

void frmStandAlone::clearVisitEntry(bool withStartHour)
{
    // The visit ID box is emptied on both paths; only the arrival hour box depends on
    // `withStartHour`.
    txtVisit.setText("");
    if (withStartHour)
        txtStartHour.setText("");
    for (ui::TextBox* b : {&txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setText("");
    for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                         &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
    // The arrival hour and minute boxes and their labels are made visible again while their page,
    // frameTime, is hidden below, so that they are ready when the arrival-time page is next
    // opened.
    setShown({&txtStartHour, &txtStartMinute, &lblHourLabel, &lblMinuteLabel});
    if (withStartHour)
        setShown({&frameCalendar, &frameFiles}, false);
    setShown(
        {&frameChangeDate, &txtStopHour, &txtStopMinute, &lstStartTimeZone, &lstStopTimeZone,
         &frameAccept, &frameDelete, &frameOptions, &frameStopDate, &frameTime,
         &frameTimeDateDisplay, &lblTimeZone, &lblStopTimeZoneLabel, &lblStopDate, &lblStopTime,
         &lblStopTimeZone, &lblStopDateCaption, &lblStopTimeCaption, &lblStopTimeZoneCaption},
        false);
    // Only the path that keeps the arrival hour disables "Continue =>"; with `withStartHour` the
    // button keeps whatever state it had.
    if (!withStartHour)
        cmdSave.setEnabled(false);
}

// The six values and the four time boxes; the boxes' handlers recompute the times, so these
// are emptied once more after them.
void frmStandAlone::emptyTimeBoxesAndValues()
{
    for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                         &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setText("");
    lblStartTime.setCaption("");
    lblStopTime.setCaption("");
}

// ---- The question

void frmStandAlone::optChangeDateNo_Click()
{
    // Answering no returns to the project and station page with every visit date and time emptied,
    // so the visit takes the trip's date and time; "Continue =>" is enabled at once.
    frameDate.setVisible(false);
    frameProjectStation.setVisible(true);
    setShown({&frameTime, &frameTimeDateDisplay, &frameStopDate, &frameCalendar,
              &frameDateTimeOptions, &frameDateError},
             false);
    emptyTimeBoxesAndValues();
    // Emptying the hour boxes does not hide the zone lists, so they are hidden here.
    setShown({&lstStartTimeZone, &lstStopTimeZone}, false);
    optStopTime.setEnabled(false);
    cmdSave.setEnabled(true);
}

// Answering yes opens the calendar for the arrival date; "Continue =>" stays disabled until a
// calendar pick enables it.
void frmStandAlone::optChangeDateYes_Click()
{
    frameProjectStation.setVisible(false);
    frameDate.setVisible(true);
    frameCalendar.setCaption("Visit Start Date");
    setShown({&frameCalendar, &frameTimeDateDisplay});
    frameTime.setVisible(false);
    cmdSave.setEnabled(false);
    m_calendarSetsDeparture = false;
}

// ---- Dates

void frmStandAlone::calStandAlone_Click()
{
    setShown({&frameTimeDateDisplay, &lblStartDate, &lblStartDateCaption});
    frameCalendar.setVisible(false);
    frameDateTimeOptions.setVisible(true);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    cmdSave.setEnabled(true);

    // The flag set by the date options decides which label takes the pick; only a departure pick
    // reveals the departure labels and offers the departure time.
    const std::string picked = dateField(calStandAlone.value());
    if (!m_calendarSetsDeparture) {
        lblStartDate.setCaption(picked);
    } else {
        lblStopDate.setCaption(picked);
        setShown({&lblStopDate, &lblStopDateCaption});
        optStopTime.setEnabled(true);
        cmdDeleteStopDate.setEnabled(true);
    }

    // Dates only: an arrival and a departure on the same day pass whatever their times.
    const bool stopFirst = stopDateBeforeStart(lblStartDate.caption(), lblStopDate.caption());
    // When the departure day comes before the arrival day, the error shows, "Continue =>" is
    // disabled and the calendar reopens. The flag is unchanged, so the next pick replaces the same
    // date.
    frameDateError.setVisible(stopFirst);
    cmdSave.setEnabled(!stopFirst);
    frameCalendar.setVisible(stopFirst);
}

void frmStandAlone::optStartDate_Click()
{
    setShown({&frameTime, &frameStopDate}, false);
    frameCalendar.setCaption("Visit Start Date");
    frameCalendar.setVisible(true);
    m_calendarSetsDeparture = false;
    // The calendar starts on the arrival date already shown; a caption that does not parse, such
    // as an empty one, leaves the calendar where it was.
    if (const base::Date d = base::Date::parse(lblStartDate.caption()); d.valid())
        calStandAlone.setValue(d);
    cmdDeleteStopDate.setEnabled(false);
}

void frmStandAlone::optStopDate_Click()
{
    setShown({&frameTime, &frameStopDate}, false);
    frameCalendar.setCaption("Visit Stop Date");
    frameCalendar.setVisible(true);
    m_calendarSetsDeparture = true;
    cmdDeleteStopDate.setEnabled(true);
    if (const base::Date d = base::Date::parse(lblStopDate.caption()); d.valid())
        calStandAlone.setValue(d);
}

// ---- Arrival time

void frmStandAlone::optStartTime_Click()
{
    // Choosing the arrival time starts it over: the hour, minute and zone are emptied, and the
    // minute box and zone list stay hidden until an hour is typed.
    frameTime.setVisible(true);
    setShown({&frameStopDate, &frameCalendar}, false);
    setShown({&lblMinuteLabel, &txtStartMinute, &lblTimeZone, &lstStartTimeZone}, false);
    txtStartMinute.setText("");
    lblStartTimeZone.setCaption("");
    txtStartHour.setText("");
    txtStartHour.setVisible(true);
    txtStartHour.setFocus();
    lblStartTime.setCaption("");
}

// Every non-empty change of the hour resets the minute to "00". Typing hour 9 and minute 30, then
// changing the hour to 10, leaves 10 with minute 00.
void frmStandAlone::txtStartHour_Change()
{
    if (!txtStartHour.text().empty()) {
        // Refilled with no row chosen; the zone already chosen stays in its label.
        fillTimeZoneList(lstStartTimeZone);
        setShown({&lblTimeZone, &lblStartTime, &lblStartTimeCaption});
        // In the code shown, the departure time is enabled again only by a departure date picked
        // in the calendar.
        optStopTime.setEnabled(false);
        setShown({&lstStartTimeZone, &lblMinuteLabel, &txtStartMinute});
        txtStartMinute.setText("00");
    }
    // This runs for an empty hour too, so clearing the box also recomposes the shown time from the
    // empty hour.
    lblStartTime.setCaption(composeTime(txtStartHour.text(), txtStartMinute.text()));
}

void frmStandAlone::txtStartMinute_Change()
{
    lblStartTime.setCaption(composeTime(txtStartHour.text(), txtStartMinute.text()));
}

void frmStandAlone::lstStartTimeZone_Click()
{
    setShown({&lblStartTimeZoneCaption, &lblStartTimeZone});
    // Only the zone field of the chosen row is kept in the label, and it stays there when the list
    // is refilled.
    lblStartTimeZone.setCaption(timeZoneField(lstStartTimeZone.text()));
}

// ---- Departure time

void frmStandAlone::optStopTime_Click()
{
    // This mirrors the arrival-time page, with the departure boxes, zone list and labels.
    setShown({&frameTime, &frameCalendar}, false);
    frameStopDate.setVisible(true);
    setShown({&lblStopMinuteLabel, &txtStopMinute}, false);
    txtStopMinute.setText("");
    setShown({&lblStopTimeZoneLabel, &lstStopTimeZone}, false);
    lblStopTimeZone.setCaption("");
    txtStopHour.setVisible(true);
    txtStopHour.setText("");
    txtStopHour.setFocus();
    lblStopTime.setCaption("");
}

void frmStandAlone::txtStopHour_Change()
{
    // Unlike the arrival hour, a typed departure hour leaves the departure-time option enabled.
    if (!txtStopHour.text().empty()) {
        fillTimeZoneList(lstStopTimeZone);
        setShown({&lblStopTimeZoneLabel, &lblStopTime, &lblStopTimeCaption, &lstStopTimeZone,
                  &lblStopMinuteLabel, &txtStopMinute});
        txtStopMinute.setText("00");
    }
    lblStopTime.setCaption(composeTime(txtStopHour.text(), txtStopMinute.text()));
}

void frmStandAlone::txtStopMinute_Change()
{
    lblStopTime.setCaption(composeTime(txtStopHour.text(), txtStopMinute.text()));
}

void frmStandAlone::lstStopTimeZone_Click()
{
    setShown({&lblStopTimeZoneCaption, &lblStopTimeZone});
    lblStopTimeZone.setCaption(timeZoneField(lstStopTimeZone.text()));
}

// ---- Deleting

// Both times go: a departure time means nothing without the arrival time.
void frmStandAlone::cmdDeleteStartTime_Click()
{
    for (ui::Label* l : {&lblStartTime, &lblStartTimeZone, &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    for (ui::TextBox* b : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute})
        b->setText("");
    // These time labels are emptied again because emptying the boxes above runs their change
    // handlers, which recompose the times.
    lblStartTime.setCaption("");
    lblStopTime.setCaption("");
    optStopTime.setEnabled(false);
    frameTime.setVisible(false);
    optStartTime.setValue(false);
    lstStartTimeZone.setVisible(false);
}

// Deleting the departure date also empties the departure time and zone, since they belong to that
// date.
void frmStandAlone::cmdDeleteStopDate_Click()
{
    for (ui::Label* l : {&lblStopDate, &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    txtStopHour.setText("");
    txtStopMinute.setText("");
    lblStopTime.setCaption("");
    cmdDeleteStopDate.setEnabled(false);
    frameStopDate.setVisible(false);
    optStopDate.setValue(false);
    // Without a departure date the order can no longer be wrong.
    if (frameDateError.visible()) {
        frameDateError.setVisible(false);
        cmdSave.setEnabled(true);
    }
}

// Only the departure time and zone go; the departure date and any date-order error are left as
// they are.
void frmStandAlone::cmdDeleteStopTime_Click()
{
    lblStopTime.setCaption("");
    lblStopTimeZone.setCaption("");
    txtStopHour.setText("");
    txtStopMinute.setText("");
    lblStopTime.setCaption("");
    frameStopDate.setVisible(false);
    optStopTime.setValue(false);
    lstStopTimeZone.setVisible(false);
}

}  // namespace rl
