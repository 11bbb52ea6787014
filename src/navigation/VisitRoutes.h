#pragma once

namespace rl {

class Program;

// Where the visit screen, the data-logger selection and the logger screens lead: each step's
// screen commits what the person chose into the document, then takes its routine here.
namespace routes {

// The visit screen's "Continue =>", its visit committed: the activity screen shown with the
// visit handed on. `pointOnly`: only the location point of another activity at the same visit
// was chosen. Returns false when an activity begun before "<= Go Back" goes on as it was (the visit's pages
// stay as they are), true when a new activity, or the same activity's result type, is offered.
bool afterVisitSaved(Program& program, bool pointOnly);

// The logger selection's "Continue", its installation, period and the organization's
// data-logger groups committed to the document's run: the group screen offers the groups, the
// screens that keep the run are told.
void afterLoggerChoice(Program& program);

// "<= Go Back" or "Exit" of the data-logger results: the selection offered again.
void backFromLoggerResults(Program& program);

// "More Data Options" of the portable data logger, its answers committed: on to the next
// station, visit or activity as navigation::afterLoggerBlock decides.
void nextAfterLoggerBlock(Program& program);
// "Exit" of the portable data logger: back to the group screen.
void exitFromPortableLogger(Program& program);

// "Exit" of the reference lists export, not on a taxon road: back to the start-up screen.
void exitFromReferenceLists(Program& program);

// The subject-taxon list written anew: the activity's and the result screen's lists take it;
// `back` returns to the screen whose "Taxon =>" opened the editor.
void subjectTaxaSaved(Program& program, bool back);

}  // namespace routes
}  // namespace rl
