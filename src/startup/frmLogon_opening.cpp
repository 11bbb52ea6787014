#include "startup/frmLogon.h"


namespace rl {

void frmLogon::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        case Page::BackFromStandAlone:
            show();
            comeBackFromStandAlone();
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

bool frmLogon::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::StandAloneWorkBegun:
        case Happening::StandAloneFormatChosen:
        case Happening::StandAloneFileMade:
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
        case Happening::ResultEntryLeft:
            return true;
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmLogon::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::StandAloneWorkBegun:
            beginStandAloneMode();
            break;
        case Happening::StandAloneFormatChosen:
            // The format boxes follow the set-up's, and so the document's format.
            takeFormat(program.work().format);
            break;
        case Happening::StandAloneFileMade:
            // The set-up's new file as this screen's, and so the work's.
            txtNewFile.setText(program.work().standAloneOutput.created);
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
        case Happening::ResultEntryLeft:
            closeNewTrip();
            break;
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
