#pragma once

namespace rl {

// What just happened on the person's road, as the navigation announces it. A screen that keeps
// state for it (a page to close, a pick to forget, a way of opening) hears it and mends its own
// state; the navigation never names the screens that do.
enum class Happening {
    // ---- start-up, new trip and stand-alone set-up
    FileTaskBegun,              // a Files menu item chosen
    FileInfoCommitted,          // the file's name or kind committed
    NewFileBegun,               // a new batch or KAV file's name page opened
    NewLoggerFileBegun,         // a new data-logger file's name page opened
    FormatChosen,               // the start-up screen's format boxes changed the format
    NewFileAccepted,            // a new output file's name accepted
    ExistingFilesOpened,        // the existing batch or KAV files page opened
    ExistingLoggerFilesOpened,  // the existing data-logger files page opened
    OrganizationPicked,         // an organization picked on the start-up screen
    LoggerOrganizationPicked,   // ... for data-logger work
    ExistingTripTaken,          // an existing trip (picked, or the file's) taken
    NewTripProjectsChosen,      // the new trip's projects chosen
    StandAloneTripMade,         // the stand-alone new trip made
    StandAloneWorkBegun,        // stand-alone work begun
    StandAloneFilesOpened,      // Files > Open > Results in stand-alone work
    StandAloneFormatChosen,     // the stand-alone format page's "Next =>"
    StandAloneFileMade,         // the stand-alone new file made
    StandAloneProjectPicked,    // a stand-alone project picked
    StandAloneVisitContinued,   // the stand-alone visit's "Continue =>"
    // ---- the visit, the logger choice and the subject taxa
    // An installation and operating period were chosen for a data-logger file (document.logger).
    LoggerChosen,
    // The subject-taxon list file was written anew.
    SubjectTaxaSaved,
    // ---- the activity, its projects, sample and gear
    // The activity was committed on its "Continue =>" (document.activity).
    ActivityCommitted,
    // The depth was skipped: the activity's details can be saved.
    DepthSkipped,
    // The sample options were committed: the activity's details can be saved, and "<= Go Back"
    // leads to the sample.
    SampleOptionsCommitted,
    // ---- the groups, result entry and the laboratory details
    // The result-type page's "Continue =>": the groups that fit the activity are sought.
    GroupsSought,
    // Connected: the groups are sought in HALVEN (the lists emptied before the query).
    DatabaseGroupsSought,
    // The bio group page's "Save" of an individuals group: saved per individual.
    IndividualsBioGroupSaved,
    // The bio group page's "Save" of a census or summary: saved at once.
    CountedBioGroupSaved,
    // Stand-alone: the group files offered for a pick for field or sample results, with no
    // individuals to enter.
    GroupFilesOfferedForFieldOrSamples,
    // The group screen's "Yes" to going on without a group.
    GoneOnWithoutGroup,
    // The result screen's "<= Go Back" to a field activity's sample screen.
    ResultsLeftForSample,
    // "Enter Other Types Of Data?" answered yes: another activity of the same file begins.
    OtherDataChosen,
    // Connected: that activity has begun, the file's organization and trip lines kept.
    FileContinuedWithActivity,
    // ---- result entry's continuations
    // Result entry's "Next =>" put it away: the pages of the data just entered close.
    ResultEntryLeft,
    // The same activity goes on with more taxon abundance: the group entered is forgotten.
    MoreTaxonAbundanceBegun,
    // Result entry leads to a new station, visit or activity: the group entered is put away.
    ResultsLeftForNextData,
    // Stand-alone work goes on to more data of the file.
    StandAloneDataGoesOn,
    // Stand-alone: a new visit, the next activity of the visit, or a new station begun.
    StandAloneVisitBegun,
    StandAloneActivityBegun,
    StandAloneStationBegun,
    // "Enter More Results?" Yes: "Enter More Data For:" asked, the earlier screens set for more
    // data of the file.
    MoreResultsAsked,
    // The answers of "Enter More Data For:", given or taken back.
    SameStationWithdrawn,
    NewStationAnswered,
    NewVisitWithdrawn,
    NewVisitAnswered,
    SameVisitWithdrawn,
    SameVisitAnswered,
    NewActivityAnswered,
    // "Another Critter?" confirmed: Yes, or No.
    AnotherIndividualConfirmed,
    IndividualsEnded,
    // "More Taxon Abundance Data For This Activity?" confirmed: No, or Yes.
    TaxonAbundanceEnded,
    MoreTaxonAbundanceConfirmed,
    // A bio group of individuals described: its individuals are to be entered.
    IndividualsGroupDescribed,
    // ---- the next station, visit and activity
    // A new activity begins in either mode: its comment, depth and written details are not the
    // last one's.
    ActivityBegun,
    // "Next =>" of the projects: the activity is handed on to the sample or result screens.
    ProjectsChosen,
    // The result type the activity presets is chosen; only a biological activity keeps intents.
    ResultTypePreset,
    // Connected: a new activity at the same visit.
    NextActivityBegun,
    // Connected: a new visit at the same station.
    NextVisitBegun,
    // Connected: a new station.
    NextStationBegun,
};

}  // namespace rl
