#include "startup/frmLogon.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmLogon::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Swap:
            return pass.in(v::SR);
        case Step::FinalScreen:
            return !pass.standAlone && pass.in(v::all & ~v::OD);
        case Step::FileAndTrip:
            return true;
        default:
            return false;
    }
}

void frmLogon::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Swap:
            if (pass.in(v::SR))
                hide();
            break;
        case Step::FileAndTrip:
            // Organization, trip, format and file.
            setShown({&FrameOrganization, &frameOrgDisplay, &frameTrip, &FrameExistingTrip,
                      &frameNewTrip, &frameError, &FrameSaveFormat, &txtNewFile, &lblSelectedFile},
                     false);
            for (ui::Label* l :
                 {&lblOrganizationSelect, &lblOrganizationNameDisplay, &lblTripSelect,
                  &lblTripSelectName, &lblTripNumber, &lblSelectedFile})
                l->setCaption("");
            // The organization and the picked file go with their labels, the KAV saving with
            // its box: the next file chooses its own.
            program.document().organization = {};
            program.document().organizationName.clear();
            program.document().output.picked.clear();
            txtTrip.setText("");
            txtNewFile.setText("");
            for (ui::CheckBox* c : {&chkExistingTrip, &chkNewTrip})
                c->setValue(0);
            // A format chosen goes, and the other screens follow; none chosen keeps no saving.
            if (work::batchChosen(program.work().format) || work::kavChosen(program.work().format))
                takeFormat({});
            else
                program.document().format.saveKav = false;
            setAllEnabled({&cmdTripNext, &cmdTripAccept, &cmdFormatNext, &cmdOrgNext}, false);
            break;
        case Step::FinalScreen:
            // The start screen of connected work; the end of a file from the results screen
            // shows it itself, after hiding that screen.
            if (!pass.standAlone && pass.in(v::all & ~v::OD))
                show();
            break;
        default:
            break;
    }
}

}  // namespace rl
