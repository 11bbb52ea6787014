#include "visit/frmStart.h"

namespace rl {

void frmStart::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::KavFile:
            openForKavFile();
            break;
        case Page::PickedTrip:
            openForPickedTrip();
            break;
        case Page::TripOfFile:
            openForTripOfFile(program.work().organization.asPicked());
            break;
        case Page::NewTrip:
            openForNewTrip();
            break;
        // ---- the visit, the logger choice and the subject taxa
        case Page::LoggerSelectionAgain:
            offerLoggerSelectionAgain();
            return;
        // ---- the activity, its projects, sample and gear
        case Page::BackFromActivity:
            goBackFromActivity();
            return;
        case Page::ActivityLeft:
            comeBackFromActivity();
            return;
        // ---- the next station, visit and activity
        case Page::LocationOfVisit:
            offerLocationOfVisit();
            break;
    }
}

bool frmStart::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
        case Happening::NewFileBegun:
        case Happening::NewLoggerFileBegun:
        case Happening::FormatChosen:
        case Happening::NewFileAccepted:
        case Happening::ExistingFilesOpened:
        case Happening::ExistingLoggerFilesOpened:
        case Happening::OrganizationPicked:
        case Happening::LoggerOrganizationPicked:
        case Happening::ExistingTripTaken:
        case Happening::NewTripProjectsChosen:
        case Happening::StandAloneTripMade:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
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
        default:
            return false;
    }
}

void frmStart::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
            clearLoggerAndLocationPicks();
            break;
        case Happening::NewFileBegun:
            openForNewFile();
            // A KAV file has no visit number.
            prepareForFileFormat(work::kavFile(program.work().format));
            break;
        case Happening::NewLoggerFileBegun:
            openForNewLoggerFile();
            break;
        case Happening::FormatChosen:
            placeSaveButton(work::kavFile(program.work().format));
            break;
        case Happening::NewFileAccepted:
            forgetFileStations();
            break;
        case Happening::ExistingFilesOpened:
            openForExistingFile(work::kavChosen(program.work().format));
            break;
        case Happening::ExistingLoggerFilesOpened:
            openForExistingLoggerFile();
            break;
        case Happening::OrganizationPicked:
            showOrganization(program.work().organization.asPicked(),
                             program.document().organizationName);
            // A fresh visit: a newly picked organization has no trip yet.
            clearTripAndVisit();
            break;
        case Happening::LoggerOrganizationPicked:
            openLoggerSelection(program.document().loggerConvert);
            break;
        case Happening::ExistingTripTaken:
            // The trip's projects are in the station grid: a list an earlier new trip filled
            // must not offer projects of another trip.
            dropTripProjects();
            break;
        case Happening::NewTripProjectsChosen:
            offerTripProjects(program.document().newTrip.projects);
            break;
        case Happening::StandAloneTripMade:
            showTripId();
            break;
        // ---- the groups, result entry and the laboratory details
        case Happening::FileContinuedWithActivity:
            continueFile();
            break;
        // ---- result entry's continuations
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
        default:
            break;
    }
}

}  // namespace rl
