#pragma once

#include <string>
#include <vector>

#include "base/Date.h"
#include "base/TimeZone.h"

namespace ui {
class ListBox;
}

namespace rl {

// The date, time and time-zone entry shared by the visit, trip, activity, laboratory and
// stand-alone screens. A date is held as "mm-dd-yyyy", a time as hour part then minute part
// (each padded to two characters, no range check), a zone as the chosen row or its code.

// The first row of every zone list but the laboratory's: it stands for no zone.
using base::kNoTimeZone;

// "< None >" then the 14 zone rows, in the order every list shows them.
const std::vector<std::string>& timeZoneRows();
// The 14 zone rows alone (the laboratory screen's list).
const std::vector<std::string>& timeZoneRowsWithoutNone();

// Empties the list and fills it with the rows above; nothing fires.
void fillTimeZoneList(ui::ListBox& list);
void fillTimeZoneListWithoutNone(ui::ListBox& list);

// What a zone field holds for a picked row: the whole row, or "" for "< None >".
std::string timeZoneField(const std::string& row);
// A zone's code (base/TimeZone.h): the one rule of the screens and the file writers.
using base::timeZoneCode;

// An hour or minute part as typed: "0" put in front of a one-character text; other texts
// (empty, two characters, longer) unchanged.
std::string padTimePart(const std::string& part);
// The minute part: "00" for an empty box, else padded.
std::string minutePart(const std::string& minuteBox);
// The time from an hour box and a minute box: padded hour then minute part ("7", "" gives
// "0700"). No hour, no time: an empty hour box gives "", so a cleared entry never leaves a
// lone "00" behind.
std::string composeTime(const std::string& hourBox, const std::string& minuteBox);

// A picked date as a date field ("03-07-2004").
std::string dateField(const base::Date& d);
// True when both fields hold dates and the stop date is a calendar day before the start date.
bool stopDateBeforeStart(const std::string& startDate, const std::string& stopDate);

}  // namespace rl
