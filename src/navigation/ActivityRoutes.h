#pragma once

namespace rl {

class Program;

// The steps of the activity and its sample: each screen commits its own step into the document
// and asks here where the person goes next.
namespace routes {

// The activity's "Continue =>" (committed): the group screen and the result page take the
// activity, result entry is readied for its type, the projects screen comes next.
void afterActivity(Program& program);
// The activity screen's "<= Go Back" (fullReset) or "Exit", whether its visit was chosen
// committed: back to the visit step.
void backFromActivity(Program& program, bool fullReset);
// The activity's "Taxon =>" (its way back committed): the subject-taxon list editor, for the
// file's organization.
void taxonListFromActivity(Program& program);
// The projects screen's "<= Go Back": the activity screen again, its "Continue =>" offered.
void backFromProjects(Program& program);
// The sample screen's "<= Go Back": the projects screen again.
void backFromSample(Program& program);
// The depth's "Next =>" of an activity without a sample description: on to the result page.
void afterDepth(Program& program);
// The depth's "Skip": the result page offers the activity's save; it shows unless a sample
// description follows on the sample screen.
void afterDepthSkipped(Program& program, bool sampleFollows);
// The sample screen's "Continue =>" (committed): the sample options, where the person left them.
void afterCollection(Program& program);
// The sample options' "Continue =>" (committed): the gear details of a gear type that has
// them, else the result page.
void afterSampleOptions(Program& program);
// The sample options' "<= Go Back" and "Exit": the sample screen again.
void backFromSampleOptions(Program& program);
// The gear details' "Continue =>" (committed): the result page, its types offered afresh.
void afterGear(Program& program);
// The gear details' "<= Go Back" (committed): the sample options' additional information.
void backFromGear(Program& program);

}  // namespace routes
}  // namespace rl
