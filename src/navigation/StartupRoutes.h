#pragma once

#include <optional>
#include <string>

namespace rl {

class Program;

// Where the start-up, new-trip and stand-alone set-up screens lead: each routine is one step the
// person takes there, after the screen has committed that step into the document. It decides
// from the document which screen comes next, prepares it and shows it. A routine that asks the
// database first returns its failure (nothing shown) for the screen to tell.
namespace routes {

// ---- The start-up screen (frmLogon)

// The mode question's "Continue =>": connected work stays on the start-up screen for the logon,
// stand-alone work goes to the stand-alone set-up.
void afterModeChosen(Program& program);
// A Files menu item is chosen: what the last task left on the other screens (the calendar, the
// logger and location picks, the file info) is dropped.
void fileTaskBegun(Program& program);
// "HALVEN Reference Files": the reference lists' organizations asked first, then that screen
// instead of the start-up screen.
std::optional<std::string> toReferenceLists(Program& program);
// A new batch or KAV file's name page opens (the format committed): the visit and group screens
// ready for a new file of that format.
void newFileBegun(Program& program);
// A new data-logger file's name page opens: the visit and group screens ready for it.
void newLoggerFileBegun(Program& program);
// The format boxes changed the document's format: the visit screen's "Save" placed for it.
void formatChosen(Program& program);
// A new output file's name is accepted: no station of an earlier file is offered.
void newFileAccepted(Program& program);
// The file info's name or kind committed (a new file made, a stand-alone format picked or file
// named): File Info, when open, shows it at once; it draws itself whenever it is opened.
void fileInfoCommitted(Program& program);
// The existing-files page opens for batch or KAV files (the format committed): the visit,
// activity, sample and group screens ready to continue one.
void existingFilesOpened(Program& program);
// The existing data-logger files page opens.
void existingLoggerFilesOpened(Program& program);
// An organization is picked (its name committed as listed): the visit screen shows it with no
// trip or visit; for a data-logger file the logger selection opens, on the visit screen when
// converting.
void afterOrganizationPicked(Program& program);
// KAV work's "Continue =>" beside the organization: the organization's projects asked, then the
// visit screen.
std::optional<std::string> afterKavOrganization(Program& program);
// A new trip ID is to be accepted: the organization's projects asked for the new-trip screen.
std::optional<std::string> askNewTripProjects(Program& program);
// The new trip ID accepted (the document's trip): the new-trip screen opens for it and the
// organization picked.
void afterNewTripAccepted(Program& program);
// The trip's projects asked for the visit screen, before the trip is taken.
std::optional<std::string> askTripProjects(Program& program, const std::string& organization,
                                           const std::string& tripNumber);
// An existing trip taken (the document's trip): the visit screen opens for it.
void afterExistingTrip(Program& program);
// Add To File took the file's trip and organization (the document's): the visit screen opens
// for them.
void afterTripOfFile(Program& program);

// ---- The new-trip screen (frmNewTrip)

// The chosen projects (the document's new trip) as the visit, projects and stand-alone screens
// offer them.
void newTripProjectsChosen(Program& program);
// Connected "Continue =>": the organization's projects asked for the visit screen.
std::optional<std::string> askNewTripVisitProjects(Program& program);
// "Continue =>" with the new trip committed: the visit screen (connected) or the stand-alone
// set-up's project page opens.
void afterNewTrip(Program& program);

// ---- The stand-alone set-up (frmStandAlone)

// A stand-alone results menu begins its work: no data logger, stand-alone mode, no group picked.
void standAloneWorkBegun(Program& program);
// Files > Open > Results begins stand-alone work too, with the activity's date pages and the
// sample's gear type forgotten.
void standAloneFilesOpened(Program& program);
// The stand-alone "Exit": back to the start-up screen's mode question.
void leaveStandAlone(Program& program);
// The stand-alone format page's "Next =>" (the document's format committed): the start-up
// screen's format boxes follow it.
void afterStandAloneFormat(Program& program);
// The stand-alone new file made (the document's): the start-up screen's new file is it.
void standAloneFileMade(Program& program);
// The stand-alone trip accepted (the document's typed trip and listed projects): the new-trip
// screen opens on them.
void afterStandAloneTrip(Program& program);
// A stand-alone project picked (the document's): the projects screen shows its ID.
void standAloneProjectPicked(Program& program);
// The stand-alone "Continue =>" with the visit committed: back to the activity begun when its
// sample was left by "<= Go Back", else on to a new activity with the document's context.
void afterStandAloneVisit(Program& program);

}  // namespace routes
}  // namespace rl
