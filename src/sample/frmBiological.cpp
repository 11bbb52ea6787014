// The gear-detail screen as a whole: its start, the way on to the result page and back.
#include "sample/frmBiological.h"

#include "chargroups/frmResult.h"
#include "common/HelpAndFileInfo.h"
#include "context/Program.h"
#include "sample/frmSampleOptions.h"

namespace rl {

frmBiological::frmBiological(Program& program)
    : Screen(program, "frmBiological", "Biological Activity Sampling Gear Details")
{
    for (ui::Frame* f : {&frameElectroShock, &frameNetOther, &frameTrawl, &frameMessage})
        f->setVisible(false);
    mnuFileInfo.Click = [&program] { showFileInfo(program); };
    mnuHelp.Click = [&program] { openHelp(program); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };
    wireDetails();
}

void frmBiological::showMessage(const std::string& text)
{
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

// The details stay for the activity-details writer; the result page takes the activity on.
void frmBiological::cmdContinue_Click()
{
    lblGearType.setCaption("");
    hide();
    frmResult& r = program.frmResult();
    r.show();
    r.clearResultTypes();
    r.offerActivitySaveAgain();
}

void frmBiological::cmdGoBack_Click()
{
    hide();
    program.frmSampleOptions().showAdditionalInformation();
}

}  // namespace rl
