#include "results/GridCellEditor.h"

#include "common/TypedValues.h"

namespace rl::GridCellEditor {

std::string refusal(char typed)
{
    // A cell's value stands unquoted in a batch line and as a field of a KAV record.
    std::string why = typed::refusal(std::string(1, typed), {.asItStands = true, .kavField = true});
    if (typed == ',')
        why += " Type 1200 for one thousand two hundred, 1.5 for one and a half.";
    return why;
}

void attach(ui::FlexGrid& grid, Options options)
{
    grid.EnterCell = [&grid] { grid.setCellBackColor(kEditedColor); };
    grid.LeaveCell = [&grid] { grid.setCellBackColor(kWindowColor); };
    grid.KeyDown = [&grid](int& keyCode, int) {
        if (keyCode == ui::keys::Delete && grid.rows() > 0)
            grid.setText("");
    };
    grid.KeyPress = [&grid, options](int& keyAscii) {
        if (grid.rows() == 0)
            return;
        if (keyAscii == ui::keys::Back) {
            std::string t = grid.text();
            if (!t.empty()) {
                // One character, not one byte of it.
                while (t.size() > 1 && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
                    t.pop_back();
                t.pop_back();
                grid.setText(t);
            }
        } else if (keyAscii == ui::keys::Return) {
            if (options.advance)
                options.advance();
        } else if (keyAscii == ui::keys::Escape) {
        } else if (const std::string why = refusal(static_cast<char>(keyAscii)); !why.empty()) {
            // Refused as it is typed, while the person still sees what they meant.
            if (options.refused)
                options.refused(why);
        } else {
            grid.setText(grid.text() + static_cast<char>(keyAscii));
        }
    };
}

void advanceRow(ui::FlexGrid& grid, int column)
{
    if (grid.rows() == 0)
        return;
    grid.setRedraw(false);
    grid.setCol(column);
    if (grid.row() < grid.rows() - 1)
        grid.setRow(grid.row() + 1);
    // The grid's top in the screen plus its height, against the cell's bottom inside the grid.
    if (grid.top() + grid.height() < grid.cellTop() + grid.cellHeight())
        grid.setTopRow(grid.topRow() + 1);
    grid.setRedraw(true);
}

}  // namespace rl::GridCellEditor
