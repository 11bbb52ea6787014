#pragma once

#include <initializer_list>

#include "ui/Control.h"

namespace rl {

// Shows or hides a group of controls at once; nothing fires.
inline void setShown(std::initializer_list<ui::Control*> controls, bool visible = true)
{
    for (ui::Control* c : controls)
        c->setVisible(visible);
}

// Enables or disables a group of controls at once; nothing fires.
inline void setAllEnabled(std::initializer_list<ui::Control*> controls, bool enabled = true)
{
    for (ui::Control* c : controls)
        c->setEnabled(enabled);
}

}  // namespace rl
