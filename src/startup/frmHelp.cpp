/*
 * Sets up the help screen's text box as multi-line and locked; Close only hides the screen.
 */
#include "startup/frmHelp.h"

namespace rl {

frmHelp::frmHelp(Program& program) : Screen(program, "frmHelp", "Reedlark Help")
{
    txtHelp.setMultiLine(true);
    txtHelp.setLocked(true);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmHelp::cmdClose_Click()
{
    hide();
}

}  // namespace rl
