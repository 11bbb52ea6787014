/*
 * Shows the work's current file name and type on a small tiled screen. The labels are refreshed on
 * every activation, and Close only hides the screen.
 */
#include "startup/frmFileType.h"


namespace rl {

frmFileType::frmFileType(Program& program) : Screen(program, "frmFileType", "File Name And Type")
{
    // A 96 by 96 pixel picture, tiled over the background.
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmFileType::Form_Activate()
{
    const work::Work& work = this->program.work();
    lblFileName.setCaption(work.fileInfo.name);
    lblFileType.setCaption(work.fileInfo.type);
}

void frmFileType::cmdClose_Click()
{
    hide();
}

}  // namespace rl
