/*
 * Decides from the document alone where the work goes after result entry and after a portable
 * logger block, as a Destination of screen and page. A default Destination (frmDataEntry, Stay)
 * means no answer leads on. The helpers classify pages for the result routes, and read the visit's
 * location type and the activity's category.
 */
#include "navigation/Decision.h"

#include "base/Text.h"
#include "common/CategoryNames.h"

namespace rl::navigation {

namespace {

using work::Answer;

// The tests run in order and the first match wins; any station answer but No counts as the same.
// For example, station Unanswered with visit No gives the next visit, and station No always falls
// through to the next station.
Destination standAlone(const work::Answers& a)
{
    if (a.sameStation != Answer::No && a.sameVisit == Answer::No)
        return {Screen::frmStandAlone, Page::StandAloneNextVisit};
    if (a.sameStation != Answer::No && a.sameActivity == Answer::No)
        return {Screen::frmActivity, Page::StandAloneNextActivity};
    if (a.sameStation != Answer::No && a.sameActivity == Answer::Yes)
        return {Screen::frmCharacteristicGroup, Page::AnotherGroupFile};
    return {Screen::frmStandAlone, Page::StandAloneNextStation};
}

// The next activity at the same visit begins on the visit's location point when it has one.
Destination nextActivity(const work::Document& document)
{
    if (nextActivityAtPoint(document))
        return {Screen::frmStart, Page::LocationOfVisit};
    return {Screen::frmActivity, Page::NextActivity};
}

}  // namespace

Destination afterResults(const work::Document& document)
{
    const work::Answers& a = document.answers;
    // More taxa outranks every other answer, stand-alone ones included.
    if (a.moreTaxa == Answer::Yes)
        return {Screen::frmResult, Page::MoreTaxonAbundance};
    if (work::standAlone(document))
        return standAlone(a);
    // All three Yes is settled before the format is looked at.
    if (a.sameStation == Answer::Yes && a.sameVisit == Answer::Yes && a.sameActivity == Answer::Yes)
        return {Screen::frmCharacteristicGroup, Page::NextGroupOfActivity};
    if (a.sameStation == Answer::No)
        return {Screen::frmStart, Page::NextStation};
    // Only an Unanswered station reaches here, and it gets the default Destination: result entry
    // stays.
    if (a.sameStation != Answer::Yes)
        return {};
    // With KAV the visit is kept whatever sameVisit says. For example, station Yes, visit No and
    // activity No gives nextActivity with keepSameVisit true.
    if (work::kavChosen(document.format) && a.sameActivity != Answer::Unanswered) {
        Destination d = a.sameActivity == Answer::No ? nextActivity(document)
                                                     : Destination{Screen::frmCharacteristicGroup,
                                                                   Page::NextGroupOfActivity};
        d.keepSameVisit = true;
        return d;
    }
    // A batch file needs an explicit same visit for a new activity; every other combination,
    // Unanswered ones too, goes to a new visit.
    if (work::batchChosen(document.format) && a.sameVisit == Answer::Yes &&
        a.sameActivity == Answer::No)
        return nextActivity(document);
    return {Screen::frmStart, Page::NextVisit};
}

Destination afterLoggerBlock(const work::Document& document)
{
    const work::Answers& a = document.answers;
    // Unlike afterResults, anything but Yes means a new station here, Unanswered included.
    if (a.sameStation != Answer::Yes)
        return {Screen::frmStart, Page::NextStation};
    if (a.sameVisit != Answer::Yes)
        return {Screen::frmStart, Page::NextVisit};
    return nextActivity(document);
}

bool standAloneWay(Page page)
{
    return page == Page::StandAloneNextVisit || page == Page::StandAloneNextActivity ||
           page == Page::AnotherGroupFile || page == Page::StandAloneNextStation;
}

bool leavesResultsAsTheyStand(const Destination& next)
{
    // NextGroupOfActivity counts only without keepSameVisit; the KAV form takes the result routes'
    // switch instead.
    return next.page == Page::MoreTaxonAbundance || standAloneWay(next.page) ||
           (next.page == Page::NextGroupOfActivity && !next.keepSameVisit);
}

bool nextActivityAtPoint(const work::Document& document)
{
    return base::held(document.visit.locationType);
}

bool habitatAssessment(const work::Document& document)
{
    // The result screen presets the type from the same values: a biological intent wins.
    const work::Activity& a = document.activity;
    // Any biological intent turns even a habitat category towards the sample.
    return isHabitat(a.category) && !a.taxonAbundance && !a.individual && !a.tissue;
}

}  // namespace rl::navigation
