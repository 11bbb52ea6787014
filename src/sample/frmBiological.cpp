// The gear-detail screen as a whole: its start, the way on to the result page and back.
#include "sample/frmBiological.h"

#include "common/HelpAndFileInfo.h"
#include "navigation/ActivityRoutes.h"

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

// The details go into the document for the writers; the result page takes the activity on.
void frmBiological::cmdContinue_Click()
{
    commit();
    lblGearType.setCaption("");
    hide();
    routes::afterGear(program);
}

// What was typed stays for the same procedure and gear; another replaces it.
void frmBiological::cmdGoBack_Click()
{
    commit();
    hide();
    routes::backFromGear(program);
}

}  // namespace rl
