#pragma once

#include <string>
#include <vector>

namespace rl {

class Program;

// Where the steps of the result-type page and the group screen lead: each routine decides from
// the document which screen comes next, prepares it and shows it. The screen whose step it is
// commits what the person chose before it asks.
namespace routes {

// The result-type page's "Continue =>": the groups that fit the activity listed and the group
// screen shown in place of the result screen (stand-alone, an only group file taken straight on
// to result entry). `fieldOrSamples`: field or sample results, with no individuals to enter.
// What went wrong when nothing could be listed (the result screen stays), else "".
std::string toCharacteristicGroups(Program& program, bool fieldOrSamples);
// The bio group page's "Save", its lines written and the group committed: result entry takes
// its way to save (`censusOrSummary`: saved at once), the groups must fit the group's type,
// then on as toCharacteristicGroups.
std::string afterBioGroupSaved(Program& program, bool censusOrSummary, bool fieldOrSamples);
// "Continue =>" after "Enter Other Types Of Data?" (the end line written when no more): another
// activity of the file from result entry, or the reset and the next file's first screen.
void afterOtherData(Program& program, bool otherData);
// The result screen's "<= Go Back": the sample's information (a sample activity) or the sample
// screen (a field activity) shown again.
void backFromResults(Program& program);
// The bio group page's "Taxon =>": the subject-taxon list editor of the file's organization,
// in place of the result screen.
void toSubjectTaxonList(Program& program);
// The group screen's "Continue =>", the picked group committed (its line written): the screen
// that takes the group's results opened on it (a portable logger's readings, else result entry).
void afterGroupChosen(Program& program);
// The group screen's logger "Continue =>", the group committed: the data-logger results shown
// for the run's readings (stand-alone, the record dates of the operating period).
void afterLoggerGroupChosen(Program& program);
// "Yes" to going on without a group: result entry shown with no group and no bio group type.
void withoutGroup(Program& program);
// "OK" to no group file: back to the stand-alone set-up.
void backFromNoGroupFile(Program& program);

}  // namespace routes
}  // namespace rl
