#pragma once

#include <vector>

#include "navigation/Decision.h"
#include "work/Results.h"

namespace rl {

class Program;

// Where result entry's steps lead: each routine is one step the person takes on the result
// screen, after the screen committed what was chosen there; it decides from the document which
// screens take part, prepares them and shows the one where the work goes on.
namespace routes {

// "Next =>" of "Enter More Data For:", once result entry has put itself away: the screens of
// the next data prepared and `next` (navigation::afterResults) opened.
void nextFromResults(Program& program, const navigation::Destination& next);

// "Enter More Results?" Yes: "Enter More Data For:" asked (same activity offered while groups
// are left), the earlier screens set for more data of the file, and the bio questions of an
// individuals or taxon-abundance group in place of the station row.
void moreResults(Program& program);

// An answer of "Enter More Data For:" given or taken back.
enum class MoreDataAnswer {
    SameStationWithdrawn,
    NewStation,
    NewVisitWithdrawn,
    NewVisit,
    SameVisitWithdrawn,
    SameVisit,
    NewActivity,
};
// The visit screen set for where the answer leads; a new station, visit or activity also ends
// the individuals of the result page (and a new activity the activity's type pages).
void moreDataAnswered(Program& program, MoreDataAnswer answer);

// "Another Critter?" confirmed: the result page told whether its individuals go on.
void individualsConfirmed(Program& program, bool another);
// "More Taxon Abundance Data For This Activity?" confirmed: the result page's taxon abundance
// ended, or its group inputs closed and the activity's intent shown as taxon abundance.
void moreTaxaConfirmed(Program& program, bool more);

// "Continue =>" of the bio group page, the group committed: the individuals of an individuals
// group offered on the result screen.
void afterBioGroupDescribed(Program& program);

// "Add Lab Info =>", the results committed: the laboratory screen opened on the group's limits,
// or on those "<= Return" committed when `again`.
void toLabInfo(Program& program, bool again);
// "<= Return" of the laboratory screen: back to result entry.
void backFromLabInfo(Program& program);

}  // namespace routes
}  // namespace rl
