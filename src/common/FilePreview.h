#pragma once

#include <string>

namespace platform {
class Files;
}
namespace ui {
class ListBox;
}

namespace rl {

// Empties the list and adds every line of the file to it, one item a line, straight from the
// file (one copy in memory). Throws platform::FileError; the list then holds nothing.
void previewLines(platform::Files& files, ui::ListBox& list, const std::string& path);

}  // namespace rl
