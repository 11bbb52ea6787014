/*
 * Computes the grid of background tiles for a form by converting the picture's pixel size to twips
 * and stepping across and then down the form.
 */
#include "common/Tiling.h"

namespace rl {

namespace {
constexpr int kTwipsPerPixel = 15;
}

std::vector<Tile> TileBackground(const ui::Form& form, const ui::Image& image)
{
    std::vector<Tile> tiles;
    const int w = image.pictureWidth() * kTwipsPerPixel;
    const int h = image.pictureHeight() * kTwipsPerPixel;
    // A picture without size would never cover anything.
    if (w <= 0 || h <= 0)
        return tiles;
    for (int x = 0; x <= form.width(); x += w)
        for (int y = 0; y <= form.height(); y += h)
            tiles.push_back({x, y, w, h});
    return tiles;
}

}  // namespace rl
