#pragma once

#include <string>

namespace rl {

class Program;
class frmStart;

// Hides the visit screen's later frames and forgets the location point, so that the first
// visit of a trip starts from the project pick.
void hideVisitFrames(Program& program);

// Shows the station captions for the coming pick; the visit check waits for a station.
void showStationLabels(frmStart& start);

// Empties the visit's arrival and departure (captions, values, hour and minute boxes).
void emptyVisitDates(frmStart& start);

// A trip's start date as the database sends it ("2024-04-15", perhaps with a time after it)
// in the form every screen holds a date: "04-15-2024". Text that is no date stays as it is.
std::string tripStartDate(const std::string& databaseDate);

// An item of the new-trip project lists: the ID padded to 8 characters, two TABs, the name.
std::string projectListItem(const std::string& id, const std::string& name);

}  // namespace rl
