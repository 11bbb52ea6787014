#include "startup/frmFileType.h"

namespace rl {

frmFileType::frmFileType(Program& program) : Screen(program, "frmFileType", "File Name And Type")
{
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmFileType::cmdClose_Click()
{
    hide();
}

}  // namespace rl
