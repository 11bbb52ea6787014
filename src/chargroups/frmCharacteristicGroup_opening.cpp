#include "chargroups/frmCharacteristicGroup.h"
#include "common/CategoryNames.h"

namespace rl {

void frmCharacteristicGroup::openFor(Page page)
{
    // A logger run's groups are headed by its installation and period, every other page by
    // the activity: nothing of an earlier run stays over an activity's groups.
    const bool loggerRun = page == Page::LoggerGroups;
    frameActivityDetails.setVisible(!loggerRun);
    if (!loggerRun)
        for (ui::Label* run : {&lblInstallationID, &lblOperatingPeriodLogID})
            run->setCaption("");
    switch (page) {
        // ---- the visit, the logger choice and the subject taxa
        case Page::LoggerGroups:
            show();
            offerLoggerGroups();
            return;
        // ---- the groups, result entry and the laboratory details
        case Page::GroupList:
        case Page::GroupListAfterBioGroup:
        {
            const bool habitat = isHabitat(program.document().activity.category);
            fillGroupList(habitat);
            openOnGroupList(habitat);
            if (page == Page::GroupListAfterBioGroup)
                offerRefreshWhenNoGroup();
            break;
        }
        case Page::FirstGroupFiles: {
            work::Document& document = program.document();
            const int files = listGroupFiles();
            openOnFirstGroupFiles(files);
            document.onlyGroupFileTaken = files == 1 && !takeOnlyGroupFile().empty();
            if (document.onlyGroupFileTaken)
                leaveForGroupFileResults();
            else if (files > 1)
                offerGroupFiles(files);
            break;
        }
        case Page::GroupFiles:
            offerGroupFiles(listGroupFiles());
            break;
        // ---- result entry's continuations
        case Page::NextGroupOfActivity:
            openForNextGroupOfActivity();
            listActivityGroupsAgain();
            break;
        case Page::AnotherGroupFile:
            openForAnotherGroup();
            break;
    }
}

bool frmCharacteristicGroup::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::NewFileBegun:
        case Happening::NewLoggerFileBegun:
        case Happening::ExistingFilesOpened:
        case Happening::ExistingLoggerFilesOpened:
        case Happening::StandAloneWorkBegun:
            return true;
        // ---- the groups, result entry and the laboratory details
        case Happening::DatabaseGroupsSought:
        case Happening::FileContinuedWithActivity:
            return true;
        // ---- result entry's continuations
        case Happening::MoreTaxonAbundanceBegun:
        case Happening::ResultsLeftForNextData:
        case Happening::StandAloneDataGoesOn:
        case Happening::MoreResultsAsked:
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

void frmCharacteristicGroup::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::NewFileBegun:
            showSelectionTitle();
            break;
        case Happening::ExistingFilesOpened:
            showSelectionTitle();
            clearGroupShown();
            break;
        case Happening::NewLoggerFileBegun:
        case Happening::ExistingLoggerFilesOpened:
            clearGroupShown();
            break;
        case Happening::StandAloneWorkBegun:
            clearPickedGroupName();
            break;
        // ---- the groups, result entry and the laboratory details
        // The list the query fills is emptied first: it stays so when the query fails.
        case Happening::DatabaseGroupsSought:
            prepareGroupList();
            (isHabitat(program.document().activity.category) ? lstHabitat : lstGroups).clear();
            break;
        case Happening::FileContinuedWithActivity:
            forgetPickedGroup();
            break;
        // ---- result entry's continuations
        case Happening::MoreTaxonAbundanceBegun:
            forgetGroupForMoreTaxa();
            break;
        case Happening::ResultsLeftForNextData:
            forgetGroupBeforeRoute();
            break;
        case Happening::StandAloneDataGoesOn:
            prepareForMoreData();
            break;
        // The group just entered is no longer offered for the activity.
        case Happening::MoreResultsAsked:
            dropEnteredGroup();
            forgetPickedGroup();
            break;
        // ---- the next station, visit and activity
        case Happening::NextActivityBegun:
        case Happening::NextVisitBegun:
        case Happening::NextStationBegun:
            // The activity is over: its groups are no longer offered.
            lstGroups.setVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace rl
