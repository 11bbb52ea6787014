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
    TripOptionsLeft,            // the trip options left for an existing trip
    ExistingTripTaken,          // an existing trip (picked, or the file's) taken
    NewTripProjectsChosen,      // the new trip's projects chosen
    StandAloneTripMade,         // the stand-alone new trip made
    StandAloneWorkBegun,        // stand-alone work begun
    StandAloneFilesOpened,      // Files > Open > Results in stand-alone work
    StandAloneFormatChosen,     // the stand-alone format page's "Next =>"
    StandAloneFileMade,         // the stand-alone new file made
    StandAloneProjectPicked,    // a stand-alone project picked
    StandAloneVisitContinued,   // the stand-alone visit's "Continue =>"
    //
    // ---- the visit, the logger choice and the subject taxa
    //
    // ---- the activity, its projects, sample and gear
    //
    // ---- the groups, result entry and the laboratory details
    //
    // ---- result entry's continuations
    //
    // ---- the next station, visit and activity
    //
};

}  // namespace rl
