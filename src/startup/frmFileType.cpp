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

void frmFileType::showFile(const std::string& path, const std::string& type)
{
    lblFileName.setCaption(path);
    lblFileType.setCaption(type);
}

}  // namespace rl
