#pragma once

#include <initializer_list>

#include "ui/Control.h"

namespace rl::activity {

// Shows or hides a group of controls at once; nothing fires.
inline void setShown(std::initializer_list<ui::Control*> controls, bool visible = true)
{
    for (ui::Control* c : controls)
        c->setVisible(visible);
}

}  // namespace rl::activity
