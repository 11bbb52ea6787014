#pragma once

namespace rl {

// What just happened on the person's road, as the navigation announces it. A screen that keeps
// state for it (a page to close, a pick to forget, a way of opening) hears it and mends its own
// state; the navigation never names the screens that do.
enum class Happening {
    // ---- start-up, new trip and stand-alone set-up
    //
    // ---- the visit, the logger choice and the subject taxa
    //
    // ---- the activity, its projects, sample and gear
    //
    // ---- the groups, result entry and the laboratory details
    //
    // The group screen's "Yes" to going on without a group.
    GoneOnWithoutGroup,
    // The result screen's "<= Go Back" to a field activity's sample screen.
    ResultsLeftForSample,
    // "Enter Other Types Of Data?" answered yes: another activity of the same file begins.
    OtherDataChosen,
    // Connected: that activity has begun, the file's organization and trip lines kept.
    FileContinuedWithActivity,
    // ---- result entry's continuations
    //
    // ---- the next station, visit and activity
    //
};

}  // namespace rl
