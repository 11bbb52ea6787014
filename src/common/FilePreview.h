#pragma once

#include <string>

namespace platform {
class Files;
}
namespace ui {
class ListBox;
}

namespace rl {

// Shows every line of the file in the list, one item a line, read from the file only when the
// list draws it: a file of any size costs little memory. Throws platform::FileError; the list
// then holds nothing.
void previewLines(platform::Files& files, ui::ListBox& list, const std::string& path);

}  // namespace rl
