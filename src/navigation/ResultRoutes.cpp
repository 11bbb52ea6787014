/*
 * Carries out the Destinations that navigation decides. nextFromResults announces ResultEntryLeft,
 * then handles more taxa, the stand-alone ways and the pages left as they stand. It then announces
 * ResultsLeftForNextData and hands the remaining pages to the transitions. The other routes turn
 * result entry's answers and confirmations into happenings, or open the lab details or result
 * entry again.
 */
#include "navigation/ResultRoutes.h"

#include "activity/frmActivity.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "context/Happening.h"
#include "context/Program.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "results/frmLabInfo.h"
#include "standalone/frmStandAlone.h"

namespace rl::routes {

namespace {

// Stand-alone: a new visit, the next activity, another group file or a new station.
void standAlone(Program& program, navigation::Page page)
{
    using navigation::Page;
    // Announced before any branch, so every stand-alone way is preceded by it, the new station
    // included.
    program.announce(Happening::StandAloneDataGoesOn);
    switch (page) {
        case Page::StandAloneNextVisit:
            // Only this way unloads result entry; the next activity and the new station begin the
            // activity but keep result entry loaded.
            transitions::beginActivity(program);
            program.unloadDataEntry();
            program.open<frmStandAlone>(frmStandAlone::Page::NextVisit);
            program.announce(Happening::StandAloneVisitBegun);
            return;
        case Page::StandAloneNextActivity:
            transitions::beginActivity(program);
            program.announce(Happening::StandAloneActivityBegun);
            program.open<frmActivity>(frmActivity::Page::NextStandAloneActivity);
            return;
        case Page::AnotherGroupFile:
            // Another group file keeps the activity: it is not begun afresh and nothing more is
            // announced.
            program.open<frmCharacteristicGroup>(frmCharacteristicGroup::Page::AnotherGroupFile);
            return;
        default:
            break;
    }
    // A new station, also when no answer was given.
    transitions::beginActivity(program);
    program.open<frmStandAlone>(frmStandAlone::Page::NextStation);
    program.announce(Happening::StandAloneStationBegun);
}

}  // namespace

void nextFromResults(Program& program, const navigation::Destination& next)
{
    using navigation::Page;
    // Announced before every branch, the default that opens nothing included. The portable logger
    // screen hears it and empties its block.
    program.announce(Happening::ResultEntryLeft);

    if (next.page == Page::MoreTaxonAbundance) {
        // Result entry is discarded; the result page goes on.
        program.announce(Happening::MoreTaxonAbundanceBegun);
        // The result page opens before result entry is unloaded.
        program.open<frmResult>(frmResult::Page::MoreTaxonAbundance);
        program.unloadDataEntry();
        return;
    }
    if (navigation::standAloneWay(next.page)) {
        standAlone(program, next.page);
        return;
    }
    // Shared by the as-they-stand branch and the KAV NextGroupOfActivity case, which differ only
    // in the announcement between them.
    const auto sameActivity = [&program] {
        program.open<frmCharacteristicGroup>(frmCharacteristicGroup::Page::NextGroupOfActivity);
    };
    // Only NextGroupOfActivity without keepSameVisit gets here, since more taxa and the
    // stand-alone ways have returned; it skips ResultsLeftForNextData.
    if (navigation::leavesResultsAsTheyStand(next)) {
        sameActivity();
        return;
    }
    program.announce(Happening::ResultsLeftForNextData);
    switch (next.page) {
        case Page::NextStation:
            transitions::nextStation(program);
            return;
        case Page::NextGroupOfActivity:
            sameActivity();
            return;
        // Both pages run the same transition; which of the two it was is not passed on.
        case Page::LocationOfVisit:
        case Page::NextActivity:
            transitions::nextActivity(program);
            return;
        case Page::NextVisit:
            transitions::nextVisit(program);
            return;
        // Stay: ResultEntryLeft and ResultsLeftForNextData have still been announced.
        default:  // no answer leads on
            return;
    }
}

void moreResults(Program& program)
{
    program.announce(Happening::MoreResultsAsked);
}

void moreDataAnswered(Program& program, MoreDataAnswer answer)
{
    // A lambda called at once picks the happening; NewActivity breaks to the shared return, which
    // also gives every path a value.
    program.announce([answer] {
        switch (answer) {
            case MoreDataAnswer::SameStationWithdrawn:
                return Happening::SameStationWithdrawn;
            case MoreDataAnswer::NewStation:
                return Happening::NewStationAnswered;
            case MoreDataAnswer::NewVisitWithdrawn:
                return Happening::NewVisitWithdrawn;
            case MoreDataAnswer::NewVisit:
                return Happening::NewVisitAnswered;
            case MoreDataAnswer::SameVisitWithdrawn:
                return Happening::SameVisitWithdrawn;
            case MoreDataAnswer::SameVisit:
                return Happening::SameVisitAnswered;
            case MoreDataAnswer::NewActivity:
                break;
        }
        return Happening::NewActivityAnswered;
    }());
}

void individualsConfirmed(Program& program, bool another)
{
    program.announce(another ? Happening::AnotherIndividualConfirmed
                             : Happening::IndividualsEnded);
}

void moreTaxaConfirmed(Program& program, bool more)
{
    program.announce(more ? Happening::MoreTaxonAbundanceConfirmed
                          : Happening::TaxonAbundanceEnded);
}

void afterBioGroupDescribed(Program& program)
{
    // Bio groups without individuals announce nothing here.
    if (program.document().bioGroup.individuals)
        program.announce(Happening::IndividualsGroupDescribed);
}

void toLabInfo(Program& program, bool again)
{
    // again picks LimitsAgain, otherwise GroupLimits.
    program.open<frmLabInfo>(again ? frmLabInfo::Page::LimitsAgain : frmLabInfo::Page::GroupLimits);
}

void backFromLabInfo(Program& program)
{
    // Opened without a page argument, so result entry shows its default page.
    program.open<frmDataEntry>();
}

}  // namespace rl::routes
