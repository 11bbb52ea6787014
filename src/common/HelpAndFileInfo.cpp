/*
 * Opens the program's help and the File Info screen from any screen's menu. Help goes to the
 * platform's viewer when there is one; otherwise HelpScreenViewer loads the help file's text into
 * frmHelp.
 */
#include "common/HelpAndFileInfo.h"

#include "context/Program.h"
#include "startup/frmFileType.h"
#include "startup/frmHelp.h"

namespace rl {

void openHelp(Program& program)
{
    if (platform::HelpViewer* viewer = program.platform().help()) {
        viewer->showHelp(kHelpFile);
        return;
    }
    HelpScreenViewer(program).showHelp(kHelpFile);
}

void showFileInfo(Program& program)
{
    // File Info opens over the screen the person is on.
    program.openBeside<frmFileType>();
}

void HelpScreenViewer::showHelp(const std::string& programPath)
{
    auto& help = m_program.frmHelp();
    std::string text;
    try {
        for (const std::string& line : m_program.platform().files().readLines(programPath))
            text += line + "\n";
    } catch (const platform::FileError&) {
        // A missing or unreadable file still opens frmHelp, with this message in place of any text
        // read before the failure.
        text = "The help file " + programPath +
               " could not be found or read.\n"
               "Reedlark works without it; reinstalling Reedlark puts it back.";
    }
    help.txtHelp.setText(text);
    help.show();
}

}  // namespace rl
