#include "activity/frmActivity.h"

namespace rl {

void frmActivity::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::ActivityBegunFromStandAlone:
            reopenActivityBegun();
            show();
            break;
        case Page::NewActivityFromStandAlone:
            show();
            focusActivityId();
            prepareForNewActivity();
            break;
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
    }
}

bool frmActivity::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
        case Happening::ExistingFilesOpened:
        case Happening::StandAloneFilesOpened:
            return true;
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
        default:
            return false;
    }
}

void frmActivity::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::FileTaskBegun:
            closeCalendar();
            break;
        case Happening::ExistingFilesOpened:
            openForExistingFile();
            break;
        case Happening::StandAloneFilesOpened:
            closeDatePages();
            break;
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
        default:
            break;
    }
}

}  // namespace rl
