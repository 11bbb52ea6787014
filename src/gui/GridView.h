#pragma once

#include <memory>

class QKeyEvent;
class QWidget;

#include <vector>

namespace ui {
class FlexGrid;
class Label;
}  // namespace ui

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

// Labels that stand over a grid's columns, drawn as its header row: one for each shown column
// in order; one caption more than the columns is shared by the last two, above their own. The
// grid view must come from makeGridView().
void setColumnCaptions(WidgetView& gridView, std::vector<const ui::Label*> captions);
// Draws the header row again where a caption changed; true when the grid's size changed.
bool drawColumnCaptions(WidgetView& gridView);

}  // namespace gui
