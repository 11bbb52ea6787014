/*
 * Maps typed characters to key codes and implements a text grid whose cell texts, cell colours,
 * row heights, column widths and column alignments live in flat vectors that resize keeps in step,
 * with cells stored row after row. After any change of shape, clampCurrent pulls the current cell
 * and top row back past the fixed header rows and columns. Moves through setCurrent fire LeaveCell
 * and EnterCell. Mutators call touch(), and simulated clicks and keys run inside
 * form().userAction, firing the grid's handlers. BoundGrid refills itself from its DataControl's
 * recordset each time the source refreshes, matching columns by name.
 */
#include "ui/Grid.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "ui/Data.h"
#include "ui/Form.h"

namespace ui {

// Maps a character to the code of the key that types it. Lower-case letters give their upper-case
// code ('a' gives 65). Capitals, digits and space give themselves. Shifted digits give their digit
// key, and each punctuation pair gives one code per key. Backspace, Tab, CR or LF, and Esc give
// their keys; anything else gives 0.
int keys::codeFor(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
        return c;
    // Index d holds the character Shift gives on digit key d, so '!' yields '1' and ')' yields
    // '0'.
    static const char shiftedDigits[] = ")!@#$%^&*(";
    for (int d = 0; d < 10; ++d)
        if (shiftedDigits[d] == ch)
            return '0' + d;
    static const struct {
        const char* chars;
        int code;
    } punctuation[] = {{";:", 186},  {"=+", 187}, {",<", 188}, {"-_", 189},
                       {".>", 190},  {"/?", 191}, {"`~", 192}, {"[{", 219},
                       {"\\|", 220}, {"]}", 221}, {"'\"", 222}};
    // Each entry lists a key's unshifted and shifted character, and both map to that key's one
    // code, so ';' and ':' both give 186.
    for (const auto& p : punctuation)
        if (ch && std::string_view(p.chars).find(ch) != std::string_view::npos)
            return p.code;
    // Control characters come last; '\r' and '\n' both read as Return.
    switch (ch) {
        case '\b':
            return Back;
        case '\t':
            return Tab;
        case '\r':
        case '\n':
            return Return;
        case 27:
            return Escape;
        default:
            return 0;
    }
}

namespace {
// Half-open range: true for lo <= v < hi, so inRange(c, 0, m_cols) accepts 0 to m_cols - 1.
bool inRange(int v, int lo, int hi)
{
    return v >= lo && v < hi;
}
}  // namespace

FlexGrid::FlexGrid(Form& f, std::string name, Control* container, Kind kind)
    : Control(f, kind, std::move(name), container)
{
    // The column count passed equals the member default, so this only grows the empty vectors to
    // the default shape.
    resize(m_rows, m_cols);
}

// Reshapes every per-cell, per-row and per-column vector together, then pulls the fixed counts and
// the current cell back inside the new shape; negative counts act as 0.
void FlexGrid::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Cells row after row in one block: a grid of many thousand rows is filled and emptied
    // without an allocation per row.
    const std::size_t n = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    // With the column count unchanged, row-major storage means rows are only added or dropped at
    // the tail, so resizing the flat vectors keeps every surviving cell at its index.
    if (cols == m_cols) {
        m_cells.resize(n);
        m_colors.resize(n, kDefaultColor);
    } else {
        // A new column count changes every row's stride, so the overlapping rectangle is copied
        // into fresh vectors. For example, going from 3 columns to 2 moves cell (1,1) from index 4
        // to index 3 and drops column 2.
        std::vector<std::string> cells(n);
        std::vector<int> colors(n, kDefaultColor);
        const std::size_t from = static_cast<std::size_t>(m_cols);
        const std::size_t to = static_cast<std::size_t>(cols);
        for (std::size_t r = 0; r < static_cast<std::size_t>(std::min(rows, m_rows)); ++r)
            for (std::size_t c = 0; c < std::min(from, to); ++c) {
                cells[r * to + c] = std::move(m_cells[r * from + c]);
                colors[r * to + c] = m_colors[r * from + c];
            }
        m_cells = std::move(cells);
        m_colors = std::move(colors);
    }
    // New rows take the default height; new columns take width -1 and alignment 0; existing
    // entries keep their values.
    m_rowHeights.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    m_colWidths.resize(static_cast<std::size_t>(cols), -1);
    m_colAlign.resize(static_cast<std::size_t>(cols), 0);
    m_rows = rows;
    m_cols = cols;
    // The fixed counts may not exceed the shape, because clampCurrent uses them as lower bounds.
    if (m_fixedRows > rows)
        m_fixedRows = rows;
    if (m_fixedCols > cols)
        m_fixedCols = cols;
    clampCurrent();
    touch();
}

void FlexGrid::clampCurrent()
{
    // The current cell stays out of the fixed cells; with no scrolling rows it sits just past them.
    m_row = std::clamp(m_row, m_fixedRows, std::max(m_fixedRows, m_rows - 1));
    m_col = std::clamp(m_col, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(m_fixedRows, m_rows - 1));
}

void FlexGrid::setRows(int n)
{
    // A new row count counts as a refill, so an earlier pick is forgotten; setCols keeps it.
    m_picked = false;
    resize(n, m_cols);
}

void FlexGrid::setCols(int n)
{
    resize(m_rows, n);
}

void FlexGrid::setFixedRows(int n)
{
    // Clamped to 0..m_rows; a count equal to m_rows makes every row fixed.
    m_fixedRows = std::clamp(n, 0, m_rows);
    clampCurrent();
    touch();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = std::clamp(n, 0, m_cols);
    clampCurrent();
    touch();
}

std::string FlexGrid::textMatrix(int r, int c) const
{
    if (!inRange(r, 0, m_rows) || !inRange(c, 0, m_cols))
        return {};
    return m_cells[cellAt(r, c)];
}

void FlexGrid::setTextMatrix(int r, int c, const std::string& t)
{
    if (!inRange(r, 0, m_rows) || !inRange(c, 0, m_cols))
        return;
    m_cells[cellAt(r, c)] = t;
    touch();
}

void FlexGrid::setCurrent(int r, int c)
{
    // Nothing happens when no row or no column is left outside the fixed ones.
    if (m_rows <= m_fixedRows || m_cols <= m_fixedCols)
        return;
    // Targets out of range are clamped, so moving right from the last column lands on the same
    // cell and the early return below fires nothing.
    r = std::clamp(r, m_fixedRows, m_rows - 1);
    c = std::clamp(c, m_fixedCols, m_cols - 1);
    if (r == m_row && c == m_col)
        return;
    // LeaveCell runs while m_row and m_col still name the old cell; EnterCell runs once they name
    // the new one.
    fire(LeaveCell);
    m_row = r;
    m_col = c;
    touch();
    fire(EnterCell);
}

void FlexGrid::setTopRow(int r)
{
    // Any value is accepted, then clampCurrent pulls it into fixedRows..rows - 1, or to fixedRows
    // when no row scrolls.
    m_topRow = r;
    clampCurrent();
    touch();
}

void FlexGrid::setRedraw(bool r)
{
    m_redraw = r;
    touch();
}

int FlexGrid::colWidth(int c) const
{
    return inRange(c, 0, m_cols) ? m_colWidths[static_cast<std::size_t>(c)] : -1;
}

void FlexGrid::setColWidth(int c, int twips)
{
    if (inRange(c, 0, m_cols)) {
        m_colWidths[static_cast<std::size_t>(c)] = twips;
        touch();
    }
}

int FlexGrid::colAlignment(int c) const
{
    return inRange(c, 0, m_cols) ? m_colAlign[static_cast<std::size_t>(c)] : 0;
}

void FlexGrid::setColAlignment(int c, int a)
{
    if (inRange(c, 0, m_cols)) {
        m_colAlign[static_cast<std::size_t>(c)] = a;
        touch();
    }
}

int FlexGrid::rowHeight(int r) const
{
    return inRange(r, 0, m_rows) ? m_rowHeights[static_cast<std::size_t>(r)] : kDefaultRowHeight;
}

void FlexGrid::setRowHeight(int r, int twips)
{
    if (inRange(r, 0, m_rows)) {
        m_rowHeights[static_cast<std::size_t>(r)] = twips;
        touch();
    }
}

int FlexGrid::cellColor(int r, int c) const
{
    if (!inRange(r, 0, m_rows) || !inRange(c, 0, m_cols))
        return kDefaultColor;
    return m_colors[cellAt(r, c)];
}

void FlexGrid::setCellBackColor(int rgb)
{
    // The current cell can sit one past the last row or column when none scroll, so it is checked
    // before the write.
    if (!inRange(m_row, 0, m_rows) || !inRange(m_col, 0, m_cols))
        return;
    m_colors[cellAt(m_row, m_col)] = rgb;
    touch();
}

void FlexGrid::setBackColorFixed(int rgb)
{
    if (m_backColorFixed != rgb) {
        m_backColorFixed = rgb;
        touch();
    }
}

// Sums the fixed rows' heights, then the scrolling rows from topRow up to, but not including, the
// current row. With one fixed row, 240-twip rows, topRow 1 and row 3, this gives 240 + 2 * 240 =
// 720. A current row above topRow adds nothing after the fixed rows.
int FlexGrid::cellTop() const
{
    int y = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        y += rowHeight(r);
    for (int r = m_topRow; r < m_row; ++r)
        y += rowHeight(r);
    return y;
}

void FlexGrid::addItem(const std::string& tabbed, int index)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Splits at every TAB and keeps empty fields: a TAB b gives cells a and b, a trailing TAB adds
    // one empty cell, and an empty string gives one empty cell.
    for (;;) {
        const std::size_t tab = tabbed.find('\t', start);
        cells.push_back(
            tabbed.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    // Fields past the column count are dropped; missing fields stay empty.
    cells.resize(static_cast<std::size_t>(m_cols));
    // Any index outside 0..rows appends, and so does an index equal to rows.
    const int at = (index >= 0 && index <= m_rows) ? index : m_rows;
    // Row at starts at at * m_cols in row-major storage, so a whole row is one contiguous insert
    // in both cell vectors; column widths and alignments are untouched.
    const auto first = static_cast<std::ptrdiff_t>(cellAt(at, 0));
    m_cells.insert(m_cells.begin() + first, std::make_move_iterator(cells.begin()),
                   std::make_move_iterator(cells.end()));
    m_colors.insert(m_colors.begin() + first, static_cast<std::size_t>(m_cols), kDefaultColor);
    m_rowHeights.insert(m_rowHeights.begin() + at, kDefaultRowHeight);
    ++m_rows;
    clampCurrent();
    touch();
}

void FlexGrid::removeItem(int index)
{
    if (!inRange(index, 0, m_rows))
        return;
    // Erases the row's contiguous block from both cell vectors and its height. No LeaveCell or
    // EnterCell fires, even when clampCurrent moves the current cell.
    const auto first = static_cast<std::ptrdiff_t>(cellAt(index, 0));
    m_cells.erase(m_cells.begin() + first, m_cells.begin() + first + m_cols);
    m_colors.erase(m_colors.begin() + first, m_colors.begin() + first + m_cols);
    m_rowHeights.erase(m_rowHeights.begin() + index);
    --m_rows;
    if (m_fixedRows > m_rows)
        m_fixedRows = m_rows;
    clampCurrent();
    touch();
}

void FlexGrid::clear()
{
    m_picked = false;
    // The shape, widths, heights and current cell stay; only texts and colours reset.
    std::fill(m_cells.begin(), m_cells.end(), std::string{});
    std::fill(m_colors.begin(), m_colors.end(), kDefaultColor);
    touch();
}

void FlexGrid::userClickCell(int r, int c)
{
    form().userAction([&] {
        setFocus();
        // The pressed cell is current before the press is handled, so a value the press puts
        // into the current cell lands in that very cell.
        if (r >= m_fixedRows && c >= m_fixedCols) {
            m_picked = true;
            setCurrent(r, c);
        }
        // MouseDown gets button 1, no shift and position 0,0. It fires before Click, including for
        // clicks on fixed cells, which move nothing and set no pick.
        if (MouseDown)
            MouseDown(1, 0, 0, 0);
        fire(Click);
    });
}

// Forward, Tab leaves the grid only from the last column of the last row; backward, only from the
// first non-fixed cell. With no non-fixed cells, it always leaves.
bool FlexGrid::tabStaysInside(bool back) const
{
    if (m_rows <= m_fixedRows || m_cols <= m_fixedCols)
        return false;
    return back ? (m_row > m_fixedRows || m_col > m_fixedCols)
                : (m_row < m_rows - 1 || m_col < m_cols - 1);
}

void FlexGrid::userKey(int keyCode, char ascii, int shift)
{
    form().userAction([&] {
        int code = keyCode;
        m_picked = true;
        // KeyDown receives the code by reference, and the switch below uses whatever the handler
        // leaves in it, so a handler that sets it to 0 stops the grid's own movement.
        if (KeyDown)
            KeyDown(code, shift);
        switch (code) {  // the grid's own cursor keys
            case keys::Left:
                setCurrent(m_row, m_col - 1);
                break;
            case keys::Right:
                setCurrent(m_row, m_col + 1);
                break;
            case keys::Up:
                setCurrent(m_row - 1, m_col);
                break;
            case keys::Down:
                setCurrent(m_row + 1, m_col);
                break;
            case keys::Tab:
                if (tabStaysInside(shift & 1)) {
                    // Along the row, then on to the next row's first cell (or back).
                    const bool back = shift & 1;
                    // At a row's end, Tab goes to the next row's first non-fixed column. At the
                    // first non-fixed column, Shift+Tab goes to the previous row's last column.
                    // tabStaysInside has already ruled out stepping past either end.
                    if (back ? m_col > m_fixedCols : m_col < m_cols - 1)
                        setCurrent(m_row, m_col + (back ? -1 : 1));
                    else
                        setCurrent(m_row + (back ? -1 : 1), back ? m_cols - 1 : m_fixedCols);
                }
                break;
            default:
                break;
        }
        // A control character typed by mistake (Ctrl+A) must never land in a cell.
        const auto ch = static_cast<unsigned char>(ascii);
        // Printable bytes (0x20 and up, DEL excluded) plus Backspace, Enter and Esc pass; Tab and
        // every other control code stay out of KeyPress.
        const bool typed = (ch >= 0x20 && ch != 0x7f) || ch == keys::Back || ch == keys::Return ||
                           ch == keys::Escape;
        if (typed && KeyPress) {
            int a = static_cast<unsigned char>(ascii);
            KeyPress(a);
        }
    });
}

// ---- BoundGrid

BoundGrid::BoundGrid(Form& f, std::string name, Control* container)
    : FlexGrid(f, std::move(name), container, Kind::BoundGrid)
{
    // Drops the inherited header row and column and leaves a single row until columns and data
    // arrive.
    setFixedRows(0);
    setFixedCols(0);
    setRows(1);
}

void BoundGrid::setColumns(std::vector<std::string> names, int visibleCount)
{
    m_columns = std::move(names);
    m_visibleCount = visibleCount;
    // The column count follows the names. Columns from visibleCount on get width 0 while earlier
    // ones keep their width, and a negative visibleCount leaves every width alone.
    setCols(static_cast<int>(m_columns.size()));
    if (visibleCount >= 0)
        for (int c = visibleCount; c < cols(); ++c)
            setColWidth(c, 0);
}

void BoundGrid::bind(DataControl& source)
{
    m_source = &source;
    // The callback captures this grid and reloads it on each refresh of the source.
    source.onRefresh([this] { load(); });
}

void BoundGrid::load()
{
    const base::ResultSet& rs = m_source->recordset();
    const int n = static_cast<int>(rs.rows.size());
    // Passing through zero rows discards every old text, colour and row height, so cells the new
    // query does not fill read empty instead of keeping stale text.
    setRows(0);
    setRows(std::max(n, 1));
    // Keeps the column count equal to the designed names, in case it was changed since setColumns.
    setCols(static_cast<int>(m_columns.size()));
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const int rc = rs.columnIndex(m_columns[c]);
        // A designed column the query lacks (rc is -1) is skipped, and its cells stay empty.
        if (rc < 0)
            continue;
        for (int r = 0; r < n; ++r) {
            const base::Value& v =
                rs.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(rc)];
            setTextMatrix(r, static_cast<int>(c), v ? *v : std::string{});
        }
    }
    // After a refresh the first row is the current one.
    setTopRow(0);
    resetCurrent();
}

}  // namespace ui
