#pragma once

#include <memory>

class QKeyEvent;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace gui {

class WidgetView;

// The key code a grid's KeyDown sees for a key (the Windows virtual-key numbering the screens
// test against: 'A'..'Z', '0'..'9', 13 Enter, 37..40 arrows, 46 Delete, 190 '.' ...); 0 when
// the key has none.
int keyCode(const QKeyEvent& e);
// The character a grid's KeyPress sees, 0 when the key types none.
char keyAscii(const QKeyEvent& e);
// 1 Shift, 2 Ctrl, 4 Alt.
int keyShift(const QKeyEvent& e);

// A table for a grid: fixed rows and columns as grey header cells, the model's cells, colours
// and column widths; clicks and keys go to the grid, which does its own editing.
std::unique_ptr<WidgetView> makeGridView(ui::FlexGrid& grid, QWidget* parent);

}  // namespace gui
