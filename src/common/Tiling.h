#pragma once

#include <vector>

#include "ui/Control.h"
#include "ui/Form.h"

namespace rl {

// One tile of a screen's background, in twips.
struct Tile {
    int x = 0, y = 0, width = 0, height = 0;
};
// Where the screen's Image1 picture goes when the background is painted: columns left to
// right, each top to bottom, from 0 up to and including the screen's width and height.
std::vector<Tile> TileBackground(const ui::Form& form, const ui::Image& image);

}  // namespace rl
