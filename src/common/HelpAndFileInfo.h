#pragma once

#include <string>

#include "platform/Platform.h"

namespace rl {

class Program;

// The program's help file, in the working root.
inline constexpr const char* kHelpFile = "c:\\reedlark\\REEDlark.HLP";

// Help menu of every screen: the platform's viewer when it has one, else our help screen.
void openHelp(Program& program);
// File Info menu of every screen.
void showFileInfo(Program& program);

// Shows the help file's text on frmHelp.
class HelpScreenViewer : public platform::HelpViewer {
public:
    explicit HelpScreenViewer(Program& program) : m_program(program) {}
    void showHelp(const std::string& programPath) override;

private:
    Program& m_program;
};

}  // namespace rl
