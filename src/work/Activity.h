#pragma once

#include <string>
#include <vector>

#include "work/Visit.h"

namespace rl::work {

// The activity as the activity screen holds it.
struct Activity {
    std::string id, replicate;
    bool sample = false;  // the activity type marks; both may be off
    bool field = false;
    std::string category;
    std::string medium;       // the medium picked
    std::string mediumShown;  // the medium's group as shown ("Biological", ...)
    std::string comment;
    Moment start, stop;
    std::string parent;                // the parent of an activity made from a sample
    std::vector<std::string> parents;  // the parents of a composite
    bool individual = false, taxonAbundance = false, tissue = false;  // the intents
    std::string community;
    std::string subjectTaxon, speciesNumber;
    std::string bioPart;
};

// The type of the last activity picked (field measurement, sample), which the next activity's
// and visit's set-up bring back; a result entry discarded within the activity forgets it.
struct TypeMarks {
    bool field = false, sample = false;
};

// A sample (the sample type and not the field type): the one kind of activity with a sample
// collection, its procedure, gear, transport and collector.
inline bool hasSampleCollection(const Activity& activity)
{
    return activity.sample && !activity.field;
}

// The activity's projects and quality control, as the projects screen holds them.
struct Projects {
    std::vector<std::string> chosen;  // the chosen projects' list items
    std::string picked;               // the project picked for an activity of a new trip
    std::string shown;                // the visit's project shown
    char qc = 0;                      // 'Y', 'N' or 0 when neither is chosen
    std::string matrix, chainOfCustody;
};

}  // namespace rl::work
