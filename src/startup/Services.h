#pragma once

#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "platform/Platform.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace rl {

class Program;

// The program's help file, in the working root.
inline constexpr const char* kHelpFile = "c:\\reedlark\\REEDlark.HLP";

// Help menu of every screen: the platform's viewer when it has one, else our help screen.
void openHelp(Program& program);
// File Info menu of every screen.
void showFileInfo(Program& program);

// One tile of a screen's background, in twips.
struct Tile {
    int x = 0, y = 0, width = 0, height = 0;
};
// Where the screen's Image1 picture goes when the background is painted: columns left to
// right, each top to bottom, from 0 up to and including the screen's width and height.
std::vector<Tile> TileBackground(const ui::Form& form, const ui::Image& image);

// Messages for a step that could not be done; never a password or connection string.
std::string databaseMessage(const base::DatabaseError& e);
std::string fileMessage(const platform::FileError& e);

// Shows the help file's text on frmHelp.
class HelpScreenViewer : public platform::HelpViewer {
public:
    explicit HelpScreenViewer(Program& program) : m_program(program) {}
    void showHelp(const std::string& programPath) override;

private:
    Program& m_program;
};

}  // namespace rl
