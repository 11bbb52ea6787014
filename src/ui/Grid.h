#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

class DataControl;

// Key codes a grid's KeyDown sees (as the platform numbers them).
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Left = 37, Up = 38, Right = 39,
              Down = 40, Delete = 46;
// The key a person presses for a character on a US keyboard ('a' is 65, '.' is 190), so that
// '.' never reads as Delete in a KeyDown; 0 for a character without a key.
int codeFor(char ch);
}  // namespace keys

// An editable or display grid of text cells with fixed (header) rows and columns.
// The current cell is never a fixed cell; every change of it fires LeaveCell then EnterCell.
class FlexGrid : public Control {
public:
    static constexpr int kDefaultColor = -1;
    static constexpr int kDefaultRowHeight = 240;

    FlexGrid(Form& f, std::string name, Control* container = nullptr, Kind kind = Kind::FlexGrid);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // Rows fewer than the fixed rows take the fixed rows down with them.
    void setRows(int n);
    void setCols(int n);
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Outside the grid reads "".
    std::string textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const std::string& t);

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int r) { setCurrent(r, m_col); }
    void setCol(int c) { setCurrent(m_row, c); }
    // Moves the current cell (kept out of the fixed cells); fires LeaveCell, EnterCell on a change.
    void setCurrent(int r, int c);
    std::string text() const { return textMatrix(m_row, m_col); }
    // A person chose the current cell (a click or a key) since the grid was last filled.
    bool picked() const { return m_picked; }
    // The person's choice is forgotten: a step that asks again shows no row chosen.
    void forgetPick()
    {
        if (m_picked) {
            m_picked = false;
            touch();
        }
    }
    void setText(const std::string& t) { setTextMatrix(m_row, m_col, t); }

    int topRow() const { return m_topRow; }
    void setTopRow(int r);
    bool redraw() const { return m_redraw; }
    void setRedraw(bool r);

    int colWidth(int c) const;  // twips; -1 = default
    void setColWidth(int c, int twips);
    int colAlignment(int c) const;  // 1 = left, vertically centred
    void setColAlignment(int c, int a);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);

    // Colour 0xRRGGBB of a cell, kDefaultColor when not set.
    int cellColor(int r, int c) const;
    int cellBackColor() const { return cellColor(m_row, m_col); }
    void setCellBackColor(int rgb);
    // Colour 0xRRGGBB of the fixed rows and columns, kDefaultColor for the front end's own.
    int backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(int rgb);

    // Distance in twips from the grid's top to the current cell's top, and its height.
    int cellTop() const;
    int cellHeight() const { return rowHeight(m_row); }

    // One row from TAB-separated cells, at the end or before index.
    void addItem(const std::string& tabbed, int index = -1);
    void removeItem(int index);
    // Empties every cell; rows and columns stay.
    void clear();

    // A person's actions.
    void userClickCell(int r, int c);
    // A key: KeyDown with the key code, then KeyPress with the character when it has one.
    // Arrows move the current cell by one, Tab to the next cell that is not fixed (Shift+Tab
    // back); of the control characters only Backspace, Enter and Esc reach KeyPress.
    void userKey(int keyCode, char ascii = 0, int shift = 0);
    // Whether Tab (Shift+Tab when back) moves the current cell rather than leaving the grid.
    bool tabStaysInside(bool back) const;
    bool canTakeFocus() const override { return usable(); }

    Handler EnterCell;
    Handler LeaveCell;
    Handler Click;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int button, int shift, int x, int y)> MouseDown;

protected:
    void resize(int rows, int cols);
    void clampCurrent();
    // Back to the first cell past the fixed ones, silently (a refresh does this).
    void resetCurrent()
    {
        m_picked = false;
        m_row = m_fixedRows;
        m_col = m_fixedCols;
        clampCurrent();
    }

private:
    int m_rows = 2, m_cols = 2, m_fixedRows = 1, m_fixedCols = 1;
    int m_row = 1, m_col = 1, m_topRow = 1;
    bool m_redraw = true;
    bool m_picked = false;
    int m_backColorFixed = kDefaultColor;
    // Where cell (r, c) is kept in m_cells and m_colors, row after row.
    std::size_t cellAt(int r, int c) const
    {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_cols) +
               static_cast<std::size_t>(c);
    }
    std::vector<std::string> m_cells;
    std::vector<int> m_colors;
    std::vector<int> m_colWidths, m_colAlign, m_rowHeights;
};

// A grid bound to a data control: after a refresh it holds every row of the query from row 0,
// in the columns of its own design, matched to the query's columns by name; NULL reads "".
// A query with no row leaves one empty row, so the first cell reads "".
class BoundGrid : public FlexGrid {
public:
    BoundGrid(Form& f, std::string name, Control* container = nullptr);
    // The designed columns: the first `visibleCount` are shown, the rest hidden (width 0).
    void setColumns(std::vector<std::string> names, int visibleCount = -1);
    const std::vector<std::string>& columns() const { return m_columns; }
    void bind(DataControl& source);
    void userPickRow(int r) { userClickCell(r, fixedCols()); }

private:
    void load();
    std::vector<std::string> m_columns;
    int m_visibleCount = -1;
    DataControl* m_source = nullptr;
};

}  // namespace ui
