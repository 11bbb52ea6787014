#pragma once

#include <string>

#include "work/Work.h"

namespace rl::work {

// Where the work stands: the trip, station, visit and activity that the context labels of
// every screen show. Each value is set by the screen where the person chose it.
struct ActivityContext {
    std::string trip = {};        // the trip's ID, existing or typed
    std::string tripStart = {};   // the trip's start date as shown
    std::string tripStop = {};    // the trip's stop date as shown
    std::string tripNumber = {};  // the database's number of an existing trip
    std::string station = {}, stationName = {};
    std::string visit = {}, visitStart = {};
    std::string visitStop = {};  // the visit's departure date as shown
    std::string activity = {};
    // The activity's start date and time as its screen shows them; the activity screen commits
    // them with the activity's ID on its way on to the projects.
    std::string activityStartDate = {}, activityStartTime = {};
};

// The work in progress as one document: the screens load what they show from it and commit
// what the person chose on their own step; a new file starts from a fresh one, keeping only
// what the reset keeps on purpose.
struct Document : Work {
    ActivityContext context;
};

}  // namespace rl::work
