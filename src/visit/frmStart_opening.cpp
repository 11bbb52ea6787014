#include "visit/frmStart.h"

namespace rl {

void frmStart::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        case Page::LoggerSelectionAgain:
            offerLoggerSelectionAgain();
            return;
        // ---- the activity, its projects, sample and gear
        //
        case Page::BackFromActivity:
            goBackFromActivity();
            return;
        case Page::ActivityLeft:
            comeBackFromActivity();
            return;
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        case Page::LocationOfVisit:
            offerLocationOfVisit();
            break;
        //
    }
}

bool frmStart::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
        //
        case Happening::MoreResultsAsked:
        case Happening::StandAloneDataGoesOn:
            return true;
        case Happening::SameStationWithdrawn:
        case Happening::NewStationAnswered:
        case Happening::NewVisitWithdrawn:
        case Happening::NewVisitAnswered:
        case Happening::SameVisitWithdrawn:
        case Happening::SameVisitAnswered:
        case Happening::NewActivityAnswered:
            return true;
        // ---- the next station, visit and activity
        case Happening::NextActivityBegun:
        case Happening::NextVisitBegun:
        case Happening::NextStationBegun:
            return true;
        //
        default:
            return false;
    }
}

void frmStart::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        case Happening::FileContinuedWithActivity:
            continueFile();
            break;
        // ---- result entry's continuations
        //
        case Happening::MoreResultsAsked:
            offerMoreData();
            break;
        // The visit screen takes no part in the stand-alone road.
        case Happening::StandAloneDataGoesOn:
            hide();
            break;
        case Happening::SameStationWithdrawn:
            withdrawSameStation();
            break;
        case Happening::NewStationAnswered:
            answerNewStation();
            break;
        case Happening::NewVisitWithdrawn:
            withdrawNewVisit();
            break;
        case Happening::NewVisitAnswered:
            answerNewVisit();
            break;
        case Happening::SameVisitWithdrawn:
            withdrawSameVisit();
            break;
        case Happening::SameVisitAnswered:
            answerSameVisit();
            break;
        case Happening::NewActivityAnswered:
            answerNewActivity();
            break;
        // ---- the next station, visit and activity
        case Happening::NextActivityBegun:
            clearVisitNumber();
            keepVisitForNextActivity();
            break;
        case Happening::NextVisitBegun:
            clearVisitNumber();
            openForNextVisit();
            break;
        case Happening::NextStationBegun:
            openForNextStation();
            break;
        //
        default:
            break;
    }
}

}  // namespace rl
