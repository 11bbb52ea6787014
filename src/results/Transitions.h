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

}  // namespace transitions
}  // namespace rl
