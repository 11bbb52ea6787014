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
        default:
            break;
    }
}

}  // namespace rl
