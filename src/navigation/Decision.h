#pragma once

#include "work/Document.h"

namespace rl::navigation {

// The screens the work goes on to from result entry.
enum class Screen {
    frmDataEntry,
    frmResult,
    frmStandAlone,
    frmActivity,
    frmCharacteristicGroup,
    frmStart
};

// The page a screen opens on: each belongs to one screen.
enum class Page {
    Stay,                    // result entry: no answer leads on
    MoreTaxonAbundance,      // result page: more taxa of the same activity
    StandAloneNextVisit,     // stand-alone set-up: a new visit at the same station
    StandAloneNextStation,   // stand-alone set-up: a new station (also with no answer)
    StandAloneNextActivity,  // activity screen: the next stand-alone activity of the visit
    AnotherGroupFile,        // group screen: another group file of the stand-alone activity
    NextGroupOfActivity,     // group screen: another group of the same activity
    NextStation,             // visit screen: the station list
    LocationOfVisit,         // visit screen: the visit's location point for its next activity
    NextActivity,            // activity screen: a new activity at the same visit
    NextVisit,               // visit screen: a new visit's number
};

// Where the work goes on, and how it leaves result entry on its way.
struct Destination {
    Screen screen = Screen::frmDataEntry;
    Page page = Page::Stay;
    // KAV: the visit is kept as "Same Visit" on the way to another group or activity.
    bool keepSameVisit = false;
    bool operator==(const Destination&) const = default;
};

// Where result entry's "Next =>" of "Enter More Data For:" leads, from the document alone: its
// continuation answers (more taxon abundance first), the file's format and mode, and whether
// the visit has a location point.
Destination afterResults(const work::Document& document);

// The stand-alone ways on: the set-up's next visit or station, its next activity, another
// group file.
bool standAloneWay(Page page);
// Result entry is left as it stands (no default step cleared, no answer changed): more taxa,
// the stand-alone ways and another group of the activity without keeping the visit.
bool leavesResultsAsTheyStand(const Destination& next);
// The visit's next activity begins on its location point: the visit has one, as its step
// committed it.
bool nextActivityAtPoint(const work::Document& document);
// The projects' "Next =>" goes straight to the result screen: the activity, as its step committed
// it, is a habitat assessment (its category, with no biological intent); otherwise the sample.
bool habitatAssessment(const work::Document& document);

// Where the portable data logger's "More Data Options" leads, once its answers are committed: a
// new station, a new visit, or the visit's next activity (on its location point when it has one).
Destination afterLoggerBlock(const work::Document& document);

}  // namespace rl::navigation
