#pragma once

#include <string>
#include <vector>

#include "ui/Lists.h"

namespace rl {

// Empties the list and adds the items that are not empty, in order (each add fires as a
// person's list would).
inline void fillWithNonEmpty(ui::ListBox& list, const std::vector<std::string>& items)
{
    list.clear();
    for (const std::string& item : items)
        if (!item.empty())
            list.addItem(item);
}

}  // namespace rl
