/*
 * Sets up the portable data logger screen and runs its first two pages. A typed count of data
 * lines sizes both grids, and each label typed is copied into the results grid's label column. The
 * constructor hides every later page, wires each control's handler, and fits both grids with the
 * shared cell editor. The results grid refuses typing once `m_saved` holds. The count is taken
 * with `cmdContinue`, then `cmdLinesContinue` copies the labels over and opens the results page.
 */
#include "loggers/frmPortableDataLogger.h"

#include <cmath>
#include <optional>

#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/VisitRoutes.h"
#include "results/GridCellEditor.h"

namespace rl {

namespace {

// A count of data lines as typed: a whole number or one with a fraction (rounded), blanks
// around it allowed; nothing for any other text.
std::optional<long> lineCount(const std::string& typed)
{
    const std::string t = base::trim(typed);
    // More than twelve characters is refused before any conversion is tried.
    if (t.empty() || t.size() > 12)
        return std::nullopt;
    bool point = false, digit = false;
    for (char c : t) {
        // Only the first point is accepted; a second one falls to the refusal branch, so "1.2.3"
        // gives nothing.
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return std::nullopt;
    }
    // A lone "." has no digit and is refused, so `stod` only ever sees digits with at most one
    // point: "12.5" gives 13, since `lround` rounds halves away from zero, and ".4" gives 0.
    if (!digit)
        return std::nullopt;
    return std::lround(std::stod(t));
}

// The shared cell editor, with no line break ever typed into a cell; no key changes a cell
// while `fixed` holds.
void attachEditor(ui::FlexGrid& grid, std::function<void()> advance,
                  std::function<void(const std::string&)> refused,
                  std::function<bool()> fixed = [] { return false; })
{
    GridCellEditor::attach(grid, {.advance = std::move(advance), .refused = std::move(refused)});
    // The editor's own handlers are wrapped: line feeds are always dropped, and while `fixed()`
    // holds only Return gets through.
    auto typed = grid.KeyPress;
    grid.KeyPress = [typed, fixed](int& keyAscii) {
        // Enter still moves along the cells of a fixed block.
        if (keyAscii != '\n' && (!fixed() || keyAscii == ui::keys::Return))
            typed(keyAscii);
    };
    auto down = grid.KeyDown;
    // While `fixed()` holds, key-down is dropped entirely.
    grid.KeyDown = [down, fixed](int& keyCode, int shift) {
        if (!fixed())
            down(keyCode, shift);
    };
}

}  // namespace

frmPortableDataLogger::frmPortableDataLogger(Program& program)
    : Screen(program, "frmPortableDataLogger", "Portable Data Logger")
{
    typed::guard(txtLines, {typed::InBatch::AsItStands}, this->program.work());
    setShown({&frameLabelLines, &frameResults, &frameEnterMoreData, &frameMoreData, &frameMessage},
             false);
    setAllEnabled({&cmdContinue, &cmdMoreData, &chkVisitYes}, false);
    // In the label grid, fixed column 0 holds the line numbers, and rows are added only once a
    // count is taken.
    MSHFlexLabels.setCols(2);
    MSHFlexLabels.setFixedRows(0);
    MSHFlexLabels.setRows(0);
    MSHFlexLabels.setFixedCols(1);
    // The results grid keeps one fixed header row, so label row r is results row r + 1.
    MSHFlexResults.setCols(2);
    MSHFlexResults.setRows(1);
    MSHFlexResults.setFixedRows(1);

    txtLines.Change = [this] { txtLines_Change(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    attachEditor(
        MSHFlexLabels, [this] { AdvanceLabelRow(); },
        [this](const std::string& why) { showMessage(why); });
    MSHFlexLabels.LeaveCell = [this] { MSHFlexLabels_LeaveCell(); };
    cmdLinesContinue.Click = [this] { cmdLinesContinue_Click(); };
    // Once `m_saved` is set, the value cells take no more typing.
    attachEditor(
        MSHFlexResults, [this] { AdvanceValueCell(); },
        [this](const std::string& why) { showMessage(why); }, [this] { return m_saved; });
    cmdBack.Click = [this] { cmdBack_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    chkDataYes.Click = [this] { chkDataYes_Click(); };
    chkDataNo.Click = [this] { chkDataNo_Click(); };
    cmdMoreData.Click = [this] { cmdMoreData_Click(); };
    chkStationYes.Click = [this] { chkStationYes_Click(); };
    cmdMoreDataContinue.Click = [this] { cmdMoreDataContinue_Click(); };
    cmdMessageOK.Click = [this] { cmdMessageOK_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
}

void frmPortableDataLogger::Form_Load()
{
    MSHFlexLabels.setColWidth(1, 2500);
}

// ---- number of lines

void frmPortableDataLogger::txtLines_Change()
{
    // Any non-empty text enables Continue; the count itself is checked only on click.
    cmdContinue.setEnabled(!txtLines.text().empty());
    // Another count is taken with its own "Continue =>" before the labels go on.
    cmdLinesContinue.setEnabled(false);
}

void frmPortableDataLogger::cmdContinue_Click()
{
    const std::optional<long> n = lineCount(txtLines.text());
    // Since a minus sign is refused, the count runs from 0 up; "10000.4" rounds to 10000 and
    // passes, while "10000.5" rounds to 10001 and is refused.
    if (!n || *n > kMostLines) {
        showMessage("Type the number of data lines as a number from 0 to 10,000.");
        return;
    }
    frameLabelLines.setVisible(true);
    // The count is taken: the labels' "Continue =>" is the way on.
    cmdContinue.setEnabled(false);
    cmdLinesContinue.setEnabled(true);
    // The check above bounds the count to 0..10000, so it fits an int.
    const int lines = static_cast<int>(*n);
    MSHFlexLabels.setRows(lines);
    for (int r = 0; r < lines; ++r)
        MSHFlexLabels.setTextMatrix(r, 0, std::to_string(r + 1));
    // The results grid needs one row more than the count, for its header row.
    MSHFlexResults.setRows(lines + 1);
    for (int r = 1; r <= lines; ++r)
        MSHFlexResults.setTextMatrix(r, 0, std::to_string(r));
}

// ---- labels

void frmPortableDataLogger::MSHFlexLabels_LeaveCell()
{
    MSHFlexLabels.setCellBackColor(GridCellEditor::kWindowColor);
    const int r = MSHFlexLabels.row();
    // Keeps the results grid's label column in step as each label cell is left.
    MSHFlexResults.setTextMatrix(r + 1, 1, MSHFlexLabels.textMatrix(r, 1));
}

void frmPortableDataLogger::AdvanceLabelRow()
{
    GridCellEditor::advanceRow(MSHFlexLabels, 1);
}

void frmPortableDataLogger::cmdLinesContinue_Click()
{
    setShown({&frameLabelLines, &frameLines}, false);
    frameResults.setVisible(true);
    // All labels are copied again, which covers a label whose cell was never left.
    for (int r = 0; r < MSHFlexLabels.rows(); ++r)
        MSHFlexResults.setTextMatrix(r + 1, 1, MSHFlexLabels.textMatrix(r, 1));
    // The first value cell sits past the header row and past the line-number and label columns.
    MSHFlexResults.setCurrent(1, 2);
    MSHFlexResults.setFocus();
}

// ---- menus and messages

void frmPortableDataLogger::mnuExit_Click()
{
    hide();
    routes::exitFromPortableLogger(program);
}

void frmPortableDataLogger::showMessage(const std::string& text)
{
    // The message shows in the screen's own frame, so nothing typed is lost.
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

void frmPortableDataLogger::cmdMessageOK_Click()
{
    frameMessage.setVisible(false);
    lblMessage.setCaption("");
}

}  // namespace rl
