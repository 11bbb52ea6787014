#pragma once

#include <string>

#include "work/Work.h"

namespace rl::work {

// The person's answers to the continuation questions ("Enter More Results?", "Same Station?",
// "Same Visit?", "Same Activity?"): what the next activity of this file shares with the last.
struct Continuation {
    bool moreData = false;      // a later activity of the same file
    bool sameStation = false;   // same station: no station line
    bool sameVisit = false;     // same visit: no visit line
    bool sameActivity = false;  // same activity: another group of it
};

// Where the work stands: the trip, station, visit and activity that the context labels of
// every screen show. Each value is set by the screen where the person chose it.
struct ActivityContext {
    std::string trip;       // the trip's ID, existing or typed
    std::string tripStart;  // the trip's start date as shown
    std::string tripStop;   // the trip's stop date as shown
    // The database's number of an existing trip.
    std::string tripNumber;
    std::string station, stationName;
    std::string visit, visitStart;
    std::string visitStop;  // the visit's departure date as shown
    std::string activity;
    // The activity's start date and time as its screen shows them; the activity screen commits
    // them with the activity's ID on its way on to the projects.
    std::string activityStartDate, activityStartTime;
};

// The work in progress as one document: the screens load what they show from it and commit
// what the person chose on their own step; a new file starts from a fresh one, keeping only
// what the reset keeps on purpose.
struct Document : Work {
    Continuation continuation;
    ActivityContext context;
};

}  // namespace rl::work
