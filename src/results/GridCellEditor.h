#pragma once

#include <functional>
#include <string>

#include "ui/Grid.h"

namespace rl {

// Typing straight into the current cell of an editable grid: the cell being edited is
// coloured, Delete empties it, Backspace drops its last character, Enter advances, Esc does
// nothing (its character would reach the file), a character the files cannot carry in a value
// is refused with the reason, other keys are appended at the end of the text.
namespace GridCellEditor {

// The colour of the cell being edited, and of a cell no longer edited (window background).
inline constexpr int kEditedColor = 0x08FFC0;
inline constexpr int kWindowColor = 0xFFFFFF;

struct Options {
    // Runs on Enter.
    std::function<void()> advance;
    // Runs with the reason when a typed character is refused.
    std::function<void(const std::string& why)> refused;
};

// Why `typed` cannot go into a cell whose text is written as one value of a line: the batch
// file and the KAV file have no escapes. Empty when it can.
std::string refusal(char typed);

// Wires the grid's EnterCell, LeaveCell, KeyDown and KeyPress.
void attach(ui::FlexGrid& grid, Options options);

// Moves to `column` of the next row (the last row stays) and scrolls by one row when the new
// cell's bottom passes the grid's top plus its height. A grid without rows is left alone.
void advanceRow(ui::FlexGrid& grid, int column);

}  // namespace GridCellEditor
}  // namespace rl
