#pragma once

#include <string>

#include "work/Document.h"

namespace rl::work {

// What the file writers read of the work on the screens, taken when a step writes. A step
// fills the parts its lines need; the others stay empty.
struct Entry {
    Work work;
    ActivityContext context;  // the visit number of every line and record
    std::string typedTrip;    // a new trip's ID typed at the start
    NewTrip newTrip;
    Visit visit;
    StandAloneVisit standAloneVisit;
    Activity activity;
    Projects projects;
    Depth depth;
    Collection collection;
    Sample sample;
    Gear gear;
    Laboratory lab;
    CharacteristicGroup group;
    EnteredResults entered;
    BioGroup bioGroup;
};

}  // namespace rl::work
