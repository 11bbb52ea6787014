#include "sample/frmSampleOptions.h"
#include "common/Visibility.h"

namespace rl {

void frmSampleOptions::openFor(Page page)
{
    switch (page) {
        // ---- the activity, its projects, sample and gear
        case Page::Transport:
            openAtTransport();
            return;
        case Page::AdditionalInformation:
            openAtAdditionalInformation();
            return;
        // ---- the groups, result entry and the laboratory details
        case Page::SampleInformation:
            showWithSampleInformation();
            break;
    }
}

bool frmSampleOptions::hears(Happening what)
{
    switch (what) {
        // ---- the groups, result entry and the laboratory details
        case Happening::ResultsLeftForSample:
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
        case Happening::MoreResultsAsked:
            return true;
        // ---- the next station, visit and activity
        case Happening::ProjectsChosen:
            return true;
        default:
            return false;
    }
}

void frmSampleOptions::hear(Happening what)
{
    switch (what) {
        // ---- the groups, result entry and the laboratory details
        case Happening::ResultsLeftForSample:
            closeSampleInformation();
            break;
        case Happening::FileContinuedWithActivity:
            closeContainerPages();
            break;
        // ---- result entry's continuations
        case Happening::MoreResultsAsked:
            closeContainerPages();
            break;
        // ---- the next station, visit and activity
        case Happening::ProjectsChosen:
            // Every activity opens this screen afresh, on the page its way in chooses.
            setShown({&frameSampleSpecifications, &frameContainer, &frameSampleTransportID,
                      &frameSampleTransportOption},
                     false);
            break;
        default:
            break;
    }
}

}  // namespace rl
