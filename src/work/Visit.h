#pragma once

#include <string>
#include <vector>

namespace rl::work {

// A date, time and time zone as the screens show them (the zone by its name).
struct Moment {
    std::string date, time, zone;
};

// A trip made in this run, as the new-trip screen holds it.
struct NewTrip {
    std::string id;  // the ID the trip is added under
    Moment start, stop;
    std::string name, vehicle, leader, comments, origin;
    std::string projectShown;           // the project shown; projects count only while one is
    std::vector<std::string> projects;  // the chosen projects' list items
};

// The visit as the connected visit screen holds it. Its number is the context's (`visit`).
struct Visit {
    std::string trip;  // the existing trip picked
    std::string tripNumber;
    std::string station;
    std::string stationNumber;  // the database's number of the station picked
    Moment arrival, departure;
    std::string locationType, locationPoint;  // the location point picked, by type and point
    std::string locationTyped;                // the location point typed
    std::string
        locationListed;  // the point's type as its list row holds it: the sample's "Location"
    std::string sequence;
    // The installation and operating period of a data logger.
    std::string installation, operatingPeriod;
    // The project picked for the visit, which an activity of a new trip or a KAV file takes.
    std::string projectId, projectName;
};

// The visit as the stand-alone set-up screen holds it; its number is the context's.
struct StandAloneVisit {
    std::string trip;  // the new trip's ID typed there
    std::string station;
    Moment arrival, departure;
};

}  // namespace rl::work
