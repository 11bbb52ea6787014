#pragma once

#include "work/Document.h"

namespace rl {

class Program;

// The transitions of the road that begin the next activity, visit or station. Every route
// takes them through these routines (the result screen's "Next =>", the portable data logger's
// "More Data Options", the stand-alone route), so that no route forgets a field.
namespace transitions {

// What every new activity starts without, in both modes: its details still to be written, no
// depth and no comment.
void beginActivity(Program& program);
// The projects are chosen: the activity's context shown on the later screens, its result type
// preset from the activity as committed, and the sample (or, for a habitat assessment, the
// result) screen shown.
void afterProjects(Program& program);
// Connected: a new activity at the same visit. The activity screen shows with the last
// activity's type preset, or the visit screen with the visit's location step when the visit
// has a location point.
void nextActivity(Program& program);
// Connected: a new visit at the same station, on the visit screen with its number to type.
void nextVisit(Program& program);
// Connected: a new station, on the visit screen with the station list.
void nextStation(Program& program);

// Where "Next =>" of "Enter More Data For:" leads.
enum class Next {
    MoreTaxa,         // the taxon abundance page again, for the same activity
    StandAlone,       // the stand-alone route (standAloneNext says where)
    SameActivity,     // another group of the same activity
    NewStation,       // a new station
    Stay,             // no answer leads on: the screen stays
    KavNextActivity,  // KAV: a new activity at the same visit, the visit kept as "Same Visit"
    KavSameActivity,  // KAV: another group of the same activity, the visit kept likewise
    NextActivity,     // a new activity at the same visit
    NextVisit,        // a new visit (batch), and every other combination
};
// The one rule of where the document's answers lead (or more taxon abundance for the
// activity), by the file's format and the mode.
Next next(const work::Answers& answers, bool moreTaxa, const work::Format& format, bool standAlone);

// Where the stand-alone route leads.
enum class StandAloneNext { NewVisit, NextActivity, AnotherGroup, NewStation };
// A new station also when no answer was given.
StandAloneNext standAloneNext(const work::Answers& answers);

}  // namespace transitions
}  // namespace rl
