#pragma once

#include <initializer_list>

#include "ui/Control.h"

namespace rl {

// The screens' colours, 0xRRGGBB.
namespace colours {
// An input a person must fill in before going on.
inline constexpr int kRequired = 0xFFFF80;
// Values shown for reading, and the fixed columns of the logger reading grid.
inline constexpr int kLightYellow = 0xFFFFC0;
// The fixed columns of the result grid.
inline constexpr int kFixedCells = 0xFFFFBF;
// A page that asks something of the person on the logger screen.
inline constexpr int kLightBlue = 0xC0C0FF;
}  // namespace colours

// Gives a group of controls one back colour; nothing fires.
inline void setBackColor(std::initializer_list<ui::Control*> controls, int rgb)
{
    for (ui::Control* c : controls)
        c->setBackColor(rgb);
}

}  // namespace rl
