#pragma once

#include <optional>
#include <string>
#include <vector>

#include "work/Activity.h"
#include "work/Logger.h"
#include "work/Results.h"
#include "work/Sample.h"
#include "work/Visit.h"
#include "work/Work.h"

namespace rl::work {

// Where the work stands: the trip, station, visit and activity that the context labels of
// every screen show. Each value is set by the screen where the person chose it.
struct ActivityContext {
    std::string trip = {};        // the trip's ID, existing or typed
    std::string tripName = {};    // the trip's name, as picked or typed
    std::string tripStart = {};   // the trip's start date as shown
    std::string tripStop = {};    // the trip's stop date as shown
    std::string tripNumber = {};  // the database's number of an existing trip
    std::string station = {}, stationName = {};
    // The visit number, the only copy: the connected visit screen's checked number or the
    // stand-alone set-up's, committed by its "Continue =>"; empty for a KAV file, which has no
    // visits of its own. Every writer and every screen that shows it reads it here.
    std::string visit = {};
    std::string visitStart = {};
    std::string visitStop = {};  // the visit's departure date as shown
    std::string activity = {};
    // The activity's start date and time as its screen shows them; the activity screen commits
    // them with the activity's ID on its way on to the projects.
    std::string activityStartDate = {}, activityStartTime = {};
    // Stand-alone: the group files whose results were entered for the activity, committed by
    // the group screen as it takes each; another group of the activity is one not among them.
    std::vector<std::string> groupFilesEntered = {};
};

// The data-logger run of a new logger file: the installation and operating period the
// selection's "Continue" confirms, then the group the group screen's "Continue =>" confirms for
// them. Until a conversion or a save writes the file whole, it holds what the run has confirmed.
struct LoggerRun {
    std::string installation = {};         // the installation's ID code
    std::string operatingPeriod = {};      // the operating period's log file name
    std::string group = {};                // "" until a group is confirmed
    std::vector<std::string> rowIds = {};  // the group's row IDs, in its order
    // The period's start and stop as the selection shows them, for checking the instrument file.
    std::string periodStart = {}, periodStop = {};
    // The organization's data-logger groups, one list item each, written by the visit screen's
    // logger choice for the group screen to offer.
    std::vector<std::string> groupItems = {};
};

// A question the person answers on the way on ("Same Station?", "Same Visit?", ...): asked and
// not yet answered, or answered.
enum class Answer { Unanswered, Yes, No };

// Yes when the first box is ticked, No when the second is, else unanswered.
inline Answer answerOf(bool yes, bool no)
{
    return yes ? Answer::Yes : no ? Answer::No : Answer::Unanswered;
}

// The continuation answers of the file, each kept once, by the screen that asks the question.
// "More data" is Yes once the file holds its organization and trip lines (a later activity of
// the file, or a file added to).
struct Answers {
    Answer sameStation = Answer::Unanswered;
    Answer sameVisit = Answer::Unanswered;
    Answer sameActivity = Answer::Unanswered;
    Answer moreData = Answer::Unanswered;
    // "More Taxon Abundance Data For This Activity?", as result entry's "Next =>" found it.
    Answer moreTaxa = Answer::Unanswered;
};

// The work in progress as one document: the screens load what they show from it and commit
// what the person chose on their own step; a new file starts from a fresh one, keeping only
// what the reset keeps on purpose. The file writers read nothing else.
struct Document : Work {
    ActivityContext context;

    // The trip, station and visit.
    std::string typedTrip;  // a new trip's ID typed at the start
    // The organization's name as its pick lists it: committed by the start-up screen's pick,
    // emptied by its Files menus and the reset; the visit and new-trip screens show it.
    std::string organizationName;
    // The stand-alone organization's listed projects, read by the stand-alone set-up's trip
    // "Accept"; the new-trip screen offers them.
    std::vector<std::string> standAloneProjects;
    // The project picked on the stand-alone set-up, committed by its pick; the projects
    // screen shows it.
    std::string standAloneProject;
    NewTrip newTrip;
    Visit visit;
    StandAloneVisit standAloneVisit;
    Answers answers;

    // The activity and its projects.
    Activity activity;
    // The activity ID as the activity screen's box holds it, typed or cleared, before its step
    // commits the activity: a visit saved after "<= Go Back" goes on with an activity begun.
    std::string typedActivity;
    // The result screen holds a habitat assessment's result type for the activity (its type
    // follows the activity's presets).
    bool habitatResultType = false;
    // The activity's details block is in the file, so its results may follow: the result
    // screen's "Yes" to saving them commits it; a new activity and a new file begin without it.
    bool detailsWritten = false;
    // The activity type's marks, committed by the activity screen's type pick.
    TypeMarks typeMarks;
    Projects projects;
    // The activity begun was left by "<= Go Back" from its sample screen: the stand-alone
    // set-up's "Continue =>" goes back to it rather than to a new activity. A new activity
    // begins without it.
    bool sampleLeftBack = false;
    // The species list was opened by the activity screen's "Taxon =>": closing it goes back
    // there. An abundance intent, the next activity and a new file forget it.
    bool taxaFromActivity = false;
    // The species list was opened by the result screen's "Taxon =>": closing it goes back there.
    // Only the reference-lists road forgets it.
    bool taxaFromResults = false;
    // The visit the activity screen shows was chosen (its organization, station, and trip and
    // visit unless KAV): written by the activity screen as it goes back to the visit step.
    bool activityVisitKnown = false;

    // The sample, its procedure and gear, the group and the results.
    Depth depth;
    Collection collection;
    Sample sample;
    Gear gear;
    Laboratory lab;
    CharacteristicGroup group;
    EnteredResults entered;
    BioGroup bioGroup;
    // The bio group type marked on the result screen is single-taxon individuals: its results
    // are entered per individual. Follows the mark as it changes.
    bool individualsMarked = false;
    // A bio group type counted by taxon or by individual (census, summary, frequency classes,
    // individuals) is marked on the result screen: its results end with the bio questions.
    // Follows the marks as they change.
    bool taxonCountsMarked = false;
    // Another group of the activity is left to enter once the chosen one is: committed by the
    // group screen as it takes the group (or goes on without one); result entry's "Enter More
    // Results?" Yes reads it.
    bool groupsLeft = false;
    // Stand-alone: how many group files the organization has, as the group screen listed them
    // on opening; the navigation decides from it whether they are offered for a pick.
    int groupFilesListed = 0;
    // Stand-alone: the group screen took the organization's only group file as picked (its
    // group committed) on opening at the file's first activity; its results are entered next.
    bool onlyGroupFileTaken = false;

    // The data-logger run.
    LoggerRun logger;
    // The portable data logger's block, committed by its "Save"; written from here.
    PortableBlock portableBlock;
    // The readings typed on the data-logger results screen, committed by its "Save"; written
    // from here.
    LoggerReadings loggerReadings;
    // Data-logger work: set by the start-up screen's logger menus (a new or an existing logger
    // file), cleared by its batch and KAV menus and by stand-alone work; the reset keeps it.
    bool loggerWork = false;
    // A new logger file was begun in this run: its organization's pick empties the selection
    // for a conversion. Set by the start-up screen's new logger file menu, never cleared.
    bool loggerConvert = false;

};

}  // namespace rl::work
