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
    // ---- result entry's continuations
    //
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
    //
};

}  // namespace rl
