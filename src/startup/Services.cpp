/*
 * Shares the help, file info, background tiling and error message steps between the screens.
 * openHelp uses the platform's help viewer when it returns one, and otherwise a HelpScreenViewer,
 * which reads the help file into frmHelp. TileBackground lays copies of a picture over a form in
 * twips, converting at 15 twips per pixel.
 */
#include "startup/Services.h"

#include "context/Program.h"
#include "startup/frmFileType.h"
#include "startup/frmHelp.h"

namespace rl {

namespace {
constexpr int kTwipsPerPixel = 15;
}

void openHelp(Program& program)
{
    // When the platform gives no viewer, the help file is shown on the program's own help screen.
    if (platform::HelpViewer* viewer = program.platform().help()) {
        viewer->showHelp(kHelpFile);
        return;
    }
    HelpScreenViewer(program).showHelp(kHelpFile);
}

void showFileInfo(Program& program)
{
    program.frmFileType().show();
}

std::vector<Tile> TileBackground(const ui::Form& form, const ui::Image& image)
{
    std::vector<Tile> tiles;
    // A 96-pixel picture makes 1440-twip tiles.
    const int w = image.pictureWidth() * kTwipsPerPixel;
    const int h = image.pictureHeight() * kTwipsPerPixel;
    // A picture without size would never cover anything.
    if (w <= 0 || h <= 0)
        return tiles;
    // The bounds include the width itself: with a width of 3000 and 1440-twip tiles, x takes 0,
    // 1440 and 2880, so there are three columns, the last running past the edge.
    for (int x = 0; x <= form.width(); x += w)
        for (int y = 0; y <= form.height(); y += h)
            tiles.push_back({x, y, w, h});
    return tiles;
}

std::string databaseMessage(const base::DatabaseError& e)
{
    return "The HALVEN database could not be read, so this step was not done. "
           "Please check the connection and try again. (" +
           std::string(e.what()) + ")";
}

std::string fileMessage(const platform::FileError& e)
{
    return "The file could not be written, so this step was not done. (" + std::string(e.what()) +
           ")";
}

void HelpScreenViewer::showHelp(const std::string& programPath)
{
    auto& help = m_program.frmHelp();
    std::string text;
    // If the file fails at any point, the lines read so far are replaced by the message.
    try {
        for (const std::string& line : m_program.platform().files().readLines(programPath))
            text += line + "\n";
    } catch (const platform::FileError&) {
        text = "The help file " + programPath +
               " could not be found or read.\n"
               "Reedlark works without it; reinstalling Reedlark puts it back.";
    }
    help.txtHelp.setText(text);
    help.show();
}

}  // namespace rl
