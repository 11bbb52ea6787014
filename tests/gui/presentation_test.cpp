/*
 * Tests of how screens declared as ui::Form are drawn as Qt widgets by gui::Renderer. Each test
 * builds a screen on its own ui::Environment, shows it and attaches it to a renderer, which
 * returns a FormWindow. The test then calls sync and processes events, and reads back the widgets
 * that widgetFor gives for the screen's controls. After every change to the screen a test calls
 * renderer.sync() again, and usually QApplication::processEvents(), before it reads geometry,
 * focus or pixels. The Presentation fixture shares one LimitsScreen among its tests; the Places
 * tests each build their own screen, and the guitest checks from WindowChecks.h judge placement
 * across the steps.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WindowChecks.h"
#include "common/Visibility.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "ui/ui.h"

namespace {

// A screen like the laboratory screen: captions over a limits grid (one shared by two
// columns), a required input, two buttons sharing one place, a page that comes and goes and
// more menus than a small window's width holds.
struct LimitsScreen : ui::Form {
    // Column 0 onward are set up before any row exists, and the rows come only from addItem, so
    // the grid has the two rows the key test walks and the cell loop in that test reads.
    explicit LimitsScreen(ui::Environment& env) : ui::Form(env, "frmLimits", "Limits")
    {
        grdLimits.setCols(7);
        grdLimits.setFixedRows(0);
        // No rows are set before the addItem calls, so the key and cell checks need only cover
        // rows 0 and 1.
        grdLimits.setRows(0);
        // The four fixed columns match the four tab-separated fields of each item, which leaves
        // columns 4 to 6 as the entry cells among which the key test moves the cursor.
        grdLimits.setFixedCols(4);
        grdLimits.addItem("NO3\tNitrogen, nitrate (NO3) as N\tmg/l\t0.4");
        grdLimits.addItem("TP\tPhosphorus, total\tmg/l\t0.02");
        // The colours test reads this back as the background of item (0, 1), a fixed cell.
        grdLimits.setBackColorFixed(0xFFFFBF);
        // The colours test enters cell (1, 5) and expects the pixel colour set here rather than
        // the selection colour; LeaveCell sets the cell back when the cursor moves on.
        grdLimits.EnterCell = [this] { grdLimits.setCellBackColor(0x08FFC0); };
        grdLimits.LeaveCell = [this] { grdLimits.setCellBackColor(0xFFFFFF); };
        // The key code is appended as one char to the current cell's text; the key test expects no
        // character below 0x20 in any cell after Tab, arrows and Ctrl+A, so those keys must not
        // reach this handler as text.
        grdLimits.KeyPress = [this](int& a) {
            grdLimits.setText(grdLimits.text() + static_cast<char>(a));
        };
        // The colours test expects this value as the line edit's Base palette colour and as a
        // pixel inside it.
        txtGroup.setBackColor(0xFFFF80);
        // cmdNext starts in use and cmdNextKav starts disabled beside it; the buttons test
        // overrides both states case by case.
        cmdNextKav.setEnabled(false);
        // Hidden at first; the steady-window test swaps it with frameResults so that each page in
        // turn is the one on view.
        frameMore.setVisible(false);
        // Twelve lines give the page its own height, so swapping pages changes what the window
        // would need.
        for (int i = 0; i < 12; ++i)
            lstMore.addItem("line " + std::to_string(i));
    }

    // The third argument is the parent: Procedure sits under Sample Description, and the other
    // five menus stand in the menu bar, which expectWholeMenuBar checks.
    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuSampleDescription{*this, "mnuSampleDescription", nullptr, "Sample Description"};
    ui::Menu mnuProcedure{*this, "mnuProcedure", &mnuSampleDescription, "Procedure"};
    ui::Menu mnuPreferences{*this, "mnuPreferences", nullptr, "Preferences And Defaults"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    ui::Frame frameGroup{*this, "frameGroup", nullptr, "Group"};
    ui::Label lblGroup{*this, "lblGroup", &frameGroup, "Bio Result Group:"};
    ui::TextBox txtGroup{*this, "txtGroup", &frameGroup};
    // Two buttons with the same caption in one frame; the buttons test sets their shown and
    // enabled states together and expects the two rectangles never to overlap.
    ui::CommandButton cmdNext{*this, "cmdNext", &frameGroup, "Next =>"};
    ui::CommandButton cmdNextKav{*this, "cmdNextKav", &frameGroup, "Next =>"};

    ui::Frame frameResults{*this, "frameResults", nullptr, "Result Limits"};
    ui::Label lblRowId{*this, "lblRowId", &frameResults, "Row ID"};
    ui::Label lblName{*this, "lblName", &frameResults, "Display Name"};
    ui::Label lblUnits{*this, "lblUnits", &frameResults, "Units"};
    ui::Label lblResults{*this, "lblResults", &frameResults, "Results"};
    ui::Label lblDetection{*this, "lblDetection", &frameResults, "Detection Limit"};
    // There are eight captions for seven columns: Quantification Level is the one shared by Low
    // and High (columns 5 and 6), and it is left out of the header texts the first test expects.
    ui::Label lblQuantification{*this, "lblQuantification", &frameResults, "Quantification Level"};
    ui::Label lblLow{*this, "lblLow", &frameResults, "Low"};
    ui::Label lblHigh{*this, "lblHigh", &frameResults, "High"};
    // Declared after the eight labels of its frame; the first test expects those labels to show as
    // this grid's header row, and their own widgets to stay hidden.
    ui::FlexGrid grdLimits{*this, "grdLimits", &frameResults};

    ui::Frame frameMore{*this, "frameMore", nullptr, "More Lines"};
    // The list inside the page that comes and goes.
    ui::ListBox lstMore{*this, "lstMore", &frameMore};
};

// Each test gets a fresh environment, screen and renderer, so colours, visibility and the current
// cell changed by one test do not carry over into the next.
class Presentation : public ::testing::Test {
protected:
    // The screen is shown, attached and synced, and events are processed, before any test body
    // reads a widget, so geometry and focus come from a laid-out window.
    Presentation() : screen(env)
    {
        screen.show();
        window = renderer.attach(screen);
        renderer.sync();
        QApplication::processEvents();
    }
    // The widget drawing grdLimits, cast to the table type; qobject_cast gives null if the widget
    // is some other class.
    QTableWidget* table()
    {
        return qobject_cast<QTableWidget*>(window->widgetFor(screen.grdLimits));
    }
    QString cell(int r, int c) { return table()->item(r, c)->text(); }
    // keyClick sends both press and release to the table; processEvents then lets the handlers run
    // before the caller reads the grid's row and column.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(table(), k, m);
        QApplication::processEvents();
    }

    // Declared before screen because screen is built from it; renderer comes after screen, so it
    // is destroyed first.
    ui::Environment env;
    LimitsScreen screen;
    gui::Renderer renderer;
    // Null until the constructor attaches the screen.
    gui::FormWindow* window = nullptr;
};

}  // namespace

TEST_F(Presentation, CaptionsStandOverTheirColumnsAsTheGridsHeaderRow)
{
    QHeaderView* header = table()->horizontalHeader();
    ASSERT_TRUE(header->isVisible());
    // Trimmed, so padding around a header text does not break the comparison.
    std::vector<std::string> own;
    for (int c = 0; c < table()->columnCount(); ++c)
        own.push_back(table()->horizontalHeaderItem(c)->text().trimmed().toStdString());
    EXPECT_EQ(own, (std::vector<std::string>{"Row ID", "Display Name", "Units", "Results",
                                             "Detection Limit", "Low", "High"}));
    // One label of a fixed column, the shared label and the label of the last column; each must
    // appear only as header text, not as a widget of its own.
    for (const ui::Label* l : {&screen.lblRowId, &screen.lblQuantification, &screen.lblHigh})
        EXPECT_FALSE(window->widgetFor(*l)->isVisible()) << l->name() << " is drawn twice";
    guitest::expectCaptionsOverColumns(window, "limits");
    // The shared caption is read whole across its two columns.
    EXPECT_LE(header->fontMetrics().horizontalAdvance("Quantification Level"),
              table()->columnWidth(5) + table()->columnWidth(6));

    // Captions follow their labels; with every label hidden the grid has no header row.
    screen.lblUnits.setCaption("Unit");
    // The new caption reaches the header only through this sync.
    renderer.sync();
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "Unit");
    // All eight labels are hidden, including the shared one, to leave no caption for any column.
    for (ui::Label* l :
         {&screen.lblRowId, &screen.lblName, &screen.lblUnits, &screen.lblResults,
          &screen.lblDetection, &screen.lblQuantification, &screen.lblLow, &screen.lblHigh})
        l->setVisible(false);
    renderer.sync();
    // The same header object is checked, so the grid's header row is hidden rather than replaced.
    EXPECT_FALSE(header->isVisible());
}

TEST_F(Presentation, CellsTakePrintableKeysArrowsAndTabMoveAmongTheEntryCells)
{
    // Keys go to the active window; a window manager activates a new one when it comes round.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Clicking the first entry cell, (0, 4), makes it current before any key is sent.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      table()->visualItemRect(table()->item(0, 4)).center());
    // A key with its modifiers, and the cell where the cursor is expected to stand after it.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    };
    // Traced: 5 types at (0, 4); Ctrl+A stays there; Tab goes to (0, 5); Right goes to (0, 6), and
    // Right again stays at the last column; Tab wraps to (1, 4), skipping fixed columns 0 to 3;
    // Left stays, since column 3 is fixed; Backtab returns to (0, 6); Up stays on row 0; Down
    // reaches (1, 6).
    const Step steps[] = {
        {Qt::Key_5, Qt::NoModifier, 0, 4},     {Qt::Key_A, Qt::ControlModifier, 0, 4},
        {Qt::Key_Tab, Qt::NoModifier, 0, 5},   {Qt::Key_Right, Qt::NoModifier, 0, 6},
        {Qt::Key_Right, Qt::NoModifier, 0, 6}, {Qt::Key_Tab, Qt::NoModifier, 1, 4},
        {Qt::Key_Left, Qt::NoModifier, 1, 4},  {Qt::Key_Backtab, Qt::ShiftModifier, 0, 6},
        {Qt::Key_Up, Qt::NoModifier, 0, 6},    {Qt::Key_Down, Qt::NoModifier, 1, 6},
    };
    for (const Step& s : steps) {
        // The trace shows the key's numeric code, so a failing step can be told apart.
        SCOPED_TRACE(std::to_string(s.key));
        key(s.key, s.modifiers);
        EXPECT_EQ(screen.grdLimits.row(), s.row);
        EXPECT_EQ(screen.grdLimits.col(), s.col);
        // After every step focus must still be in the table, including when a key is refused at an
        // edge.
        EXPECT_TRUE(table()->hasFocus());
    }
    EXPECT_EQ(screen.grdLimits.textMatrix(0, 4), "5") << "Ctrl+A typed nothing";
    // Every cell of both rows and all seven columns is scanned, so a Tab or arrow typed in as a
    // control character is caught wherever it landed.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            for (char ch : screen.grdLimits.textMatrix(r, c))
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << r << "," << c;

    // From the last cell Tab leaves the grid for the next control.
    key(Qt::Key_Tab);
    // The last step left the cursor at (1, 6), the grid's last entry cell, so this Tab has no cell
    // left to go to.
    EXPECT_FALSE(table()->hasFocus());
}

TEST_F(Presentation, TheScreensColoursAreDrawn)
{
    // The text box is drawn as a QLineEdit; that is the widget whose palette and pixels are read.
    auto* group = qobject_cast<QLineEdit*>(window->widgetFor(screen.txtGroup));
    EXPECT_EQ(group->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    const QImage box = group->grab().toImage();
    // A pixel six in from the right edge, at mid-height, reads the fill inside the box rather than
    // its border.
    EXPECT_EQ(QColor(box.pixel(box.width() - 6, box.height() / 2)), QColor(0xFF, 0xFF, 0x80))
        << "the required input is drawn yellow";
    EXPECT_EQ(table()->item(0, 1)->background().color(), QColor(0xFF, 0xFF, 0xBF));

    // The entered cell shows its own colour, not the selection's.
    screen.grdLimits.setCurrent(1, 5);
    renderer.sync();
    QApplication::processEvents();
    // visualItemRect is in viewport coordinates, so the viewport is grabbed rather than the table.
    const QRect at = table()->visualItemRect(table()->item(1, 5));
    const QImage cells = table()->viewport()->grab().toImage();
    // Three pixels in from the cell's right edge, at its vertical centre, away from the grid
    // lines.
    EXPECT_EQ(QColor(cells.pixel(at.right() - 3, at.center().y())), QColor(0x08, 0xFF, 0xC0));

    // Going back to the default colour must give the application's own Base colour for the widget,
    // not the last colour that was set.
    screen.txtGroup.setBackColor(ui::Control::kDefaultBackColor);
    renderer.sync();
    EXPECT_EQ(group->palette().color(QPalette::Base),
              QApplication::palette(group).color(QPalette::Base));
}

TEST_F(Presentation, ButtonsOfOneCaptionAreDrawnAsTheScreenShowsThem)
{
    // The window never sends a button the screen shows aside for another of its caption.
    QWidget* next = window->widgetFor(screen.cmdNext);
    // Both widgets are fetched once and reused in every case, so the same two widgets carry every
    // state.
    QWidget* kav = window->widgetFor(screen.cmdNextKav);
    struct Case {
        const char* name;
        bool nextShown, nextEnabled, kavShown, kavEnabled;
    };
    // Four combinations of shown and enabled, ending with only the second button shown.
    const Case cases[] = {
        {"both shown, the first in use", true, true, true, false},
        {"both shown, the second in use", true, false, true, true},
        {"both shown, neither in use", true, false, true, false},
        {"only the second shown", false, false, true, true},
    };
    for (const Case& c : cases) {
        screen.cmdNext.setVisible(c.nextShown);
        screen.cmdNext.setEnabled(c.nextEnabled);
        screen.cmdNextKav.setVisible(c.kavShown);
        screen.cmdNextKav.setEnabled(c.kavEnabled);
        renderer.sync();
        EXPECT_EQ(next->isVisible(), c.nextShown) << c.name;
        EXPECT_EQ(next->isEnabled(), c.nextEnabled) << c.name;
        EXPECT_EQ(kav->isVisible(), c.kavShown) << c.name;
        EXPECT_EQ(kav->isEnabled(), c.kavEnabled) << c.name;
        // Checked in every case, including the one where cmdNext is hidden.
        EXPECT_FALSE(next->geometry().intersects(kav->geometry())) << c.name;
    }
}

TEST_F(Presentation, TheWindowKeepsItsPlaceAndSizeAsPagesComeAndGo)
{
    const QString where = "limits";
    // The same object watches the window before any change and after each one.
    guitest::SteadyWindows steady;
    steady.expectSteady(window, where);
    guitest::expectOnScreen(window, where);
    guitest::expectWholeMenuBar(window, where);
    // true, false, true: the window sees the More page, then Results again, then More once more.
    for (bool more : {true, false, true}) {
        screen.frameMore.setVisible(more);
        screen.frameResults.setVisible(!more);
        renderer.sync();
        QApplication::processEvents();
        steady.expectSteady(window, where);
        guitest::expectFitsTheScreen(window, where);
    }
}

namespace {

// A screen like the start-up and visit screens: a question that comes above the page, frames
// that come and go inside it, a message that grows, laboratory lines that appear, and two
// "Continue =>" buttons below it all.
struct PagesScreen : ui::Form {
    explicit PagesScreen(ui::Environment& env) : ui::Form(env, "frmPages", "Pages")
    {
        // The explicit initializer_list type is needed because the braced list holds pointers to
        // different control types, from which the loop could not deduce one element type.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &frameDate, &frameTrip, &frameNewTrip, &lblSelectedLab, &lblLab})
            c->setVisible(false);
        // The first Continue starts in use; a later step in the test swaps which one is enabled.
        cmdContinueKav.setEnabled(false);
    }
    ui::Frame frameDate{*this, "frameDate", nullptr, "Change The Date ?"};
    ui::OptionButton optYes{*this, "optYes", &frameDate, "Yes"};
    ui::OptionButton optNo{*this, "optNo", &frameDate, "No"};

    ui::Frame frameOrganization{*this, "frameOrganization", nullptr, "Organization"};
    ui::Label lblOrganizationCaption{*this, "lblOrganizationCaption", &frameOrganization,
                                     "Organization:"};
    ui::Label lblOrganization{*this, "lblOrganization", &frameOrganization, "REEDBAY"};
    ui::CheckBox chkExistingTrip{*this, "chkExistingTrip", &frameOrganization,
                                 "Use Existing Trip ?"};
    // frameTrip and frameNewTrip sit in the same frame and take turns in the steps; both start
    // hidden.
    ui::Frame frameTrip{*this, "frameTrip", &frameOrganization, "Existing Trip"};
    ui::Label lblTripCaption{*this, "lblTripCaption", &frameTrip, "Trip ID:"};
    ui::TextBox txtTrip{*this, "txtTrip", &frameTrip};
    ui::Frame frameNewTrip{*this, "frameNewTrip", &frameOrganization, "New Trip"};
    ui::Label lblNewTripCaption{*this, "lblNewTripCaption", &frameNewTrip, "New Trip ID:"};
    ui::TextBox txtNewTrip{*this, "txtNewTrip", &frameNewTrip};
    // A later step replaces this caption with a longer one.
    ui::Label lblMessage{*this, "lblMessage", &frameOrganization, "Pick an organization."};

    ui::Frame frameLab{*this, "frameLab", nullptr, "Laboratory"};
    ui::ListBox lstLabs{*this, "lstLabs", &frameLab};
    ui::Label lblSelectedLab{*this, "lblSelectedLab", &frameLab, "Selected Lab:"};
    ui::Label lblLab{*this, "lblLab", &frameLab, "REEDLAB"};
    ui::Label lblBatchCaption{*this, "lblBatchCaption", &frameLab, "Batch ID:"};
    ui::TextBox txtBatch{*this, "txtBatch", &frameLab};

    ui::CommandButton cmdContinue{*this, "cmdContinue", nullptr, "Continue =>"};
    ui::CommandButton cmdContinueKav{*this, "cmdContinueKav", nullptr, "Continue =>"};
};

}  // namespace

TEST(Places, NothingAPersonSawMovesAsFramesComeAndGo)
{
    ui::Environment env;
    PagesScreen s(env);
    // The labs are listed before show, so the list has its items when the window is first built.
    s.lstLabs.setItems({"REEDLAB", "FENLAB"});
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    QApplication::processEvents();
    guitest::SteadyWindows steady;
    steady.expectSteady(window, "first seen");

    // A named change to the screen; the name labels every check made after it.
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the existing trip opens", [&] { s.frameTrip.setVisible(true); }},
        {"the message grows",
         [&] { s.lblMessage.setCaption("This trip has no visits yet. Pick a station."); }},
        {"the date question comes above the page", [&] { s.frameDate.setVisible(true); }},
        {"the laboratory lines appear",
         [&] {
             // With no second argument setShown shows the controls; where false is passed, it
             // hides them.
             rl::setShown({&s.lblSelectedLab, &s.lblLab});
         }},
        {"the new trip takes the existing trip's turn",
         [&] {
             s.frameTrip.setVisible(false);
             s.frameNewTrip.setVisible(true);
         }},
        {"the other Continue is the one in use",
         [&] {
             s.cmdContinue.setEnabled(false);
             s.cmdContinueKav.setEnabled(true);
         }},
        {"the date question goes", [&] { s.frameDate.setVisible(false); }},
        {"the page closes", [&] { s.frameOrganization.setVisible(false); }},
        {"the page opens again", [&] { s.frameOrganization.setVisible(true); }},
    };
    // Each step is followed by the same sync, event processing and three checks, so each check
    // sees the window as it stands after that step alone.
    for (const Step& step : steps) {
        step.act();
        renderer.sync();
        QApplication::processEvents();
        steady.expectSteady(window, step.name);
        guitest::expectTidy(window->surface(), step.name);
        guitest::expectFitsTheScreen(window, step.name);
    }
    // Two buttons of one caption that the screen shows are both drawn, each in a place of its
    // own: the window never hides or covers what the screen offers.
    EXPECT_TRUE(window->widgetFor(s.cmdContinue)->isVisible());
    EXPECT_TRUE(window->widgetFor(s.cmdContinueKav)->isVisible());
    EXPECT_FALSE(window->widgetFor(s.cmdContinue)
                     ->geometry()
                     .intersects(window->widgetFor(s.cmdContinueKav)->geometry()));
}

namespace {

// A screen like the stand-alone organization step: a caption with its list, the pick shown
// under it and "Next =>", and a line standing alone on the screen.
struct PickScreen : ui::Form {
    explicit PickScreen(ui::Environment& env) : ui::Form(env, "frmPick", "Pick")
    {
        // Five organizations give the list some height of its own, which the frame loses when the
        // list goes.
        lstOrganization.setItems({"FENWATCH", "REEDBAY", "MARSHCO", "TIDEWAY", "ESTUARY"});
    }
    ui::Label lblBanner{*this, "lblBanner", nullptr, "Reedlark Stand Alone"};
    ui::Frame frameStart{*this, "frameStart", nullptr, "Organization Selection"};
    ui::Label lblOrganization{*this, "lblOrganization", &frameStart, "Organization ID:"};
    ui::ListBox lstOrganization{*this, "lstOrganization", &frameStart};
    // No caption at first; the test fills in the pick later.
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect", &frameStart};
    ui::CommandButton cmdOrganizationAccept{*this, "cmdOrganizationAccept", &frameStart, "Next =>"};
};

}  // namespace

TEST(Places, NoEmptyBandStandsWhereAListWent)
{
    ui::Environment env;
    PickScreen s(env);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    QApplication::processEvents();
    guitest::SteadyWindows steady;
    steady.expectSteady(window, "first seen");
    // Taken with the list and button shown; the frame must come back to this height at the end.
    QWidget* frame = window->widgetFor(s.frameStart);
    const int tall = frame->height();
    // The next visit: the pick stays, its list and "Next =>" go.
    s.lblOrganizationSelect.setCaption("REEDBAY");
    // false hides both the list and the Next button.
    rl::setShown({&s.lstOrganization, &s.cmdOrganizationAccept}, false);
    renderer.sync();
    QApplication::processEvents();
    steady.expectSteady(window, "the list gone");
    guitest::expectTidy(window->surface(), "the list gone");
    // The caption reads with the pick, and nothing below them keeps the list's room.
    const QRect pick = window->widgetFor(s.lblOrganizationSelect)->geometry();
    const QRect caption = window->widgetFor(s.lblOrganization)->geometry();
    // The two rectangles share part of their vertical span, meaning the pick stands on the
    // caption's line rather than below it.
    EXPECT_TRUE(pick.top() < caption.bottom() && pick.bottom() > caption.top())
        << "the pick " << ::testing::PrintToString(pick) << " stands apart from its caption "
        << ::testing::PrintToString(caption);
    // The frame may reach at most 16 past the row after the pick: with the pick's bottom at 80,
    // the frame may be at most 97 tall.
    EXPECT_LE(frame->height(), pick.bottom() + 1 + 16)
        << "the frame keeps " << frame->height() << " px, as with its list (" << tall << ")";
    guitest::expectWindowTakenByItsStep(window, "the list gone");
    // The list back: the frame as tall as before, nothing moved.
    rl::setShown({&s.lstOrganization, &s.cmdOrganizationAccept});
    renderer.sync();
    QApplication::processEvents();
    steady.expectSteady(window, "the list back");
    // The frame is exactly as tall as before, not merely no taller.
    EXPECT_EQ(frame->height(), tall);
}

namespace {

// Caption labels and a grid, as a screen declares them.
struct CaptionsScreen : ui::Form {
    // Labels are made first, in order, and the grid after them, so a grid "declared" after its
    // captions is what each case tests.
    CaptionsScreen(ui::Environment& env, const std::vector<std::string>& captions, int columns,
                   int fixedRows)
        : ui::Form(env, "frmCaptions", "Captions")
    {
        for (std::size_t i = 0; i < captions.size(); ++i)
            labels.emplace_back(*this, "lbl" + std::to_string(i), &frame, captions[i]);
        // The grid is placed after the labels; using an optional lets it be built here in the
        // body, later than the labels, rather than with the other members.
        grid.emplace(*this, "grd", &frame);
        grid->setCols(columns);
        grid->setFixedCols(0);
        grid->setFixedRows(fixedRows);
        // Two rows follow the fixed ones; the first of them holds v0, v1 and so on, and the second
        // stays empty.
        grid->setRows(fixedRows + 2);
        for (int c = 0; c < columns; ++c)
            grid->setTextMatrix(fixedRows, c, "v" + std::to_string(c));
    }
    ui::Frame frame{*this, "frame", nullptr, "Frame"};
    // A deque, because emplace_back on a deque never moves elements already made, so each label
    // keeps its address once built.
    std::deque<ui::Label> labels;
    std::optional<ui::FlexGrid> grid;
};

}  // namespace

TEST(Places, CaptionLabelsBeforeAGridAreItsHeaderRow)
{
    struct Case {
        std::vector<std::string> captions;
        int columns, fixedRows;
        std::vector<std::string> header;  // each column's own caption
        std::vector<bool> apart;          // labels still drawn on their own
    };
    // The third case has three captions for four columns and one fixed row: the first two become
    // headers, the other two columns get "\n", and all three labels are hidden. In the fourth case
    // the first two labels stay drawn and only the last two head the two columns.
    const Case cases[] = {
        {{"Type:", "Number:", "Name:"}, 3, 0, {"Type:", "Number:", "Name:"}, {0, 0, 0}},
        {{"Row ID:", "Display Name:", "Units:", "Fraction:"},
         4,
         0,
         {"Row ID:", "Display Name:", "Units:", "Fraction:"},
         {0, 0, 0, 0}},
        // One column per row ID under the last caption, their IDs in the grid's own first row.
        {{"Line #", "Label", "Row ID:"}, 4, 1, {"Line #", "Label", "\n", "\n"}, {0, 0, 0}},
        // A caption with its value before the captions stays a line of its own.
        {{"Trip ID:", "RB-2024", "Row ID", "Name"}, 2, 0, {"Row ID", "Name"}, {1, 1, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.captions.front());
        // A fresh environment and screen per case, so no case sees another case's labels.
        ui::Environment env;
        CaptionsScreen s(env, k.captions, k.columns, k.fixedRows);
        s.show();
        gui::Renderer renderer;
        gui::FormWindow* window = renderer.attach(s);
        renderer.sync();
        QApplication::processEvents();
        auto* t = qobject_cast<QTableWidget*>(window->widgetFor(*s.grid));
        // ASSERT returns from the whole test, so the cases after a failing one are not run.
        ASSERT_TRUE(t->horizontalHeader()->isVisible());
        std::vector<std::string> header;
        for (int c = 0; c < t->columnCount(); ++c)
            header.push_back(t->horizontalHeaderItem(c)->text().toStdString());
        EXPECT_EQ(header, k.header);
        for (std::size_t i = 0; i < k.apart.size(); ++i)
            EXPECT_EQ(window->widgetFor(s.labels[i])->isVisible(), k.apart[i]) << i;
        guitest::expectCaptionsOverColumns(window, "captions");
        guitest::expectTidy(window->surface(), "captions");
    }
}

TEST(Places, NoRowLooksChosenUntilThePersonChoosesOne)
{
    ui::Environment env;
    // No captions, two columns and one fixed row, so the grid has three rows and row 0 is fixed.
    CaptionsScreen s(env, {}, 2, 1);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    auto* t = qobject_cast<QTableWidget*>(window->widgetFor(*s.grid));
    struct Step {
        const char* name;
        std::function<void()> act;
        bool chosen;
    };
    // Only the person's click may select a row; refilling the grid or moving its row from the
    // screen side must leave nothing selected.
    const Step steps[] = {
        {"filled", [] {}, false},
        {"clicked",
         [&] {
             // Clicking the cell (2, 1), in the last of the three rows.
             QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                               t->visualItemRect(t->item(2, 1)).center());
         },
         true},
        {"filled again", [&] { s.grid->setRows(4); }, false},
        {"moved by the screen", [&] { s.grid->setRow(2); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        renderer.sync();
        QApplication::processEvents();
        // The selection is judged by whether any item is selected, not by which one.
        EXPECT_EQ(!t->selectedItems().isEmpty(), step.chosen) << step.name;
    }
}

TEST(Places, ListsOfPaddedColumnsUseAFontOfOneWidth)
{
    struct Case {
        std::vector<std::string> items;
        bool fixedPitch;
    };
    // Columns padded with runs of spaces, or with spaces and a tab, expect a fixed-pitch font;
    // plain words expect none.
    const Case cases[] = {
        {{"REEDBAY  RIVMON    River Monitoring Network", "REEDBAY  LAKES     Lakes"}, true},
        {{"RB-RIV-001     \tReed River at Mill Bridge"}, true},
        {{"Water", "Sediment", "Fish tissue"}, false},
    };
    for (const Case& k : cases) {
        ui::Environment env;
        // PagesScreen's lab list is reused, and only its items change between cases.
        PagesScreen s(env);
        s.lstLabs.setItems(k.items);
        s.show();
        gui::Renderer renderer;
        gui::FormWindow* window = renderer.attach(s);
        renderer.sync();
        const QFont font = window->widgetFor(s.lstLabs)->font();
        EXPECT_EQ(QFontInfo(font).fixedPitch(), k.fixedPitch) << k.items.front();
    }
}

namespace {
struct FolderScreen : ui::Form {
    explicit FolderScreen(ui::Environment& env) : ui::Form(env, "frmFolder", "Folder") {}
    ui::Label lblDirectory{*this, "lblDirectory", nullptr, "Directory:"};
    ui::DirList dirLogger{*this, "dirLogger"};
};
}  // namespace

TEST(Places, AFolderListShowsTheFolderItLists)
{
    ui::Environment env;
    // Every path gets the same two folder names, so no real folder is read.
    env.listDirs = [](const std::string&) { return std::vector<std::string>{"march", "april"}; };
    FolderScreen s(env);
    s.dirLogger.setPath("c:\\loggers");
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    // The heading is looked up by its object name among the list widget's children; the test stops
    // here if it is missing.
    auto* heading = window->widgetFor(s.dirLogger)->findChild<QLabel*>("heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->toolTip(), "c:\\loggers");
    // The test expects this to open march, the first name listDirs gives.
    s.dirLogger.userOpen(1);
    renderer.sync();
    EXPECT_EQ(heading->toolTip(), "c:\\loggers\\march");
    EXPECT_TRUE(heading->isVisible());
    EXPECT_TRUE(heading->text().endsWith("march"));
}

namespace {
// Units offered in one row inside a captioned frame, placed by the screen near its top edge.
struct UnitsScreen : ui::Form {
    explicit UnitsScreen(ui::Environment& env) : ui::Form(env, "frmUnits", "Units")
    {
        // Both buttons share a top of 60 and differ only in their left and width.
        optAC.move(120, 60, 620, 300);
        optDC.move(800, 60, 620, 300);
    }
    ui::Frame frameCurrentType{*this, "frameCurrentType", nullptr, "Current Type:"};
    ui::OptionButton optAC{*this, "optAC", &frameCurrentType, "AC"};
    ui::OptionButton optDC{*this, "optDC", &frameCurrentType, "DC"};
};
}  // namespace

TEST(Places, ControlsPlacedInACaptionedFrameStandBelowItsCaption)
{
    ui::Environment env;
    UnitsScreen s(env);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    QApplication::processEvents();
    auto* frame = qobject_cast<QGroupBox*>(window->widgetFor(s.frameCurrentType));
    ASSERT_NE(frame, nullptr);
    for (const ui::Control* c : {&s.optAC, &s.optDC}) {
        // The top of each button must lie at or below the top of the frame's contents rect and
        // below one line of the frame's font, which is where the caption is drawn.
        EXPECT_GE(window->widgetFor(*c)->y(), frame->contentsRect().top()) << c->name();
        EXPECT_GT(window->widgetFor(*c)->y(), frame->fontMetrics().height()) << c->name();
    }
    guitest::expectTidy(window->surface(), "units");
}

namespace {

struct NoteScreen : ui::Form {
    explicit NoteScreen(ui::Environment& env) : ui::Form(env, "frmNote", "Note") {}
    // Text long enough to wrap at every width asked below.
    ui::Label lblNote{*this, "lblNote", nullptr,
                      "Results entered here are kept with the visit and written to the batch "
                      "file when the visit is saved; a result left empty is written as missing."};
    ui::CommandButton cmdOk{*this, "cmdOk", nullptr, "OK"};
};

}  // namespace

// However the window changes a wrapping label's least size between its questions, the label is
// as tall at each width as a label of the same text asked once.
TEST(Places, AWrappingLabelIsAsTallAtEachWidthAsItsTextMakesIt)
{
    ui::Environment env;
    NoteScreen s(env);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    QApplication::processEvents();
    auto* label = qobject_cast<QLabel*>(window->widgetFor(s.lblNote));
    ASSERT_TRUE(label && label->wordWrap());
    // Least heights are given in lines of the label's own font.
    const int line = label->fontMetrics().lineSpacing();
    // A least size set on the label, then the width whose height is asked.
    struct Ask {
        int leastWidth, leastHeight, width;
    };
    // In this order: a width met first under a least height taller than the text, widths met
    // before, between two met before, under the least width, and a least height over, at and
    // under the text's.
    const Ask asks[] = {
        {0, 40 * line, 60}, {0, 0, 60},          {0, 0, 50},     {0, 6 * line, 700},
        {0, 0, 650},        {0, 0, 700},         {0, 0, 400},    {0, 0, 200},
        {0, 0, 300},        {0, 0, 250},         {0, line, 260}, {0, line, 390},
        {0, 6 * line, 300}, {0, 6 * line, 1200}, {0, 0, 1200},   {0, 0, 1000},
        {0, line, 1100},    {150, 0, 100},       {150, 0, 150},  {150, 2 * line, 120},
        {0, 0, 120},        {0, 3 * line, 180},  {0, 0, 180},    {0, 0, -1},
    };
    for (const Ask& a : asks) {
        // Least sizes are set on the same window label ask after ask, so each answer follows all
        // the asks before it.
        label->setMinimumSize(a.leastWidth, a.leastHeight);
        // The plain label is built fresh for each ask and asked only once, with the same text,
        // font, alignment and size bounds, so it gives the height that this text alone makes.
        QLabel plain;
        plain.setTextFormat(Qt::PlainText);
        plain.setText(label->text());
        plain.setFont(label->font());
        plain.setWordWrap(true);
        plain.setAlignment(label->alignment());
        plain.setMinimumSize(label->minimumSize());
        plain.setMaximumSize(label->maximumSize());
        // The last ask passes a width of -1.
        EXPECT_EQ(label->heightForWidth(a.width), plain.heightForWidth(a.width))
            << a.leastWidth << ' ' << a.leastHeight << ' ' << a.width;
    }
}

namespace {

// A screen like the sample and export screens: a page, a message frame beside it that the
// screen fills when something is refused, and a frame that may stand under the message.
struct MessageScreen : ui::Form {
    explicit MessageScreen(ui::Environment& env) : ui::Form(env, "frmMessage", "Message")
    {
        // Both frames start hidden; each case in the test shows them again.
        rl::setShown({&frameMessage, &frameBelow}, false);
    }
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdOk{*this, "cmdOk", &frameMessage, "OK"};
    ui::Frame frameBelow{*this, "frameBelow", nullptr, "Sampling Gear"};
    ui::Label lblGear{*this, "lblGear", &frameBelow, "Gear ID:"};
    ui::TextBox txtGear{*this, "txtGear", &frameBelow};
};

}  // namespace

// A message reads whole however long it is: its lines push its "OK" down and the frame holds
// them, a path breaks after its folders, and a shorter message takes the place it first had.
// With a frame on view under it, it grows only as far as the room left, never over the frame.
TEST(Places, AMessageFilledInLaterReadsWhole)
{
    ui::Environment env;
    MessageScreen s(env);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* window = renderer.attach(s);
    renderer.sync();
    QApplication::processEvents();
    QWidget* ok = window->widgetFor(s.cmdOk);
    auto* label = qobject_cast<QLabel*>(window->widgetFor(s.lblMessage));
    ASSERT_TRUE(label && label->wordWrap());
    // The path has backslashes between its folders, and the long message includes it whole.
    const std::string path =
        "c:\\reedlark\\import\\REEDBAY\\characteristics\\FIELDWAT-and-its-long-name.txt";
    const std::string longer = "The file could not be written, so this step was not done. (" +
                               path + ": its folder is no longer there) Nothing was changed.";
    struct Case {
        const char* name;
        std::string message;
        bool below;   // the frame under the message comes on view with it
        bool whole;   // every line of the message read
    };
    const Case cases[] = {
        {"a short message", "File Already Exists", false, true},
        {"a long message naming a file", longer, false, true},
        {"a short message again", "File Already Exists", false, true},
        {"a long message over a frame", longer, true, false},
    };
    // Stays at -1 until the first case records where OK stands.
    int okAt = -1;
    for (const Case& c : cases) {
        // Both frames are hidden and synced before the caption changes, so each case fills in its
        // message while the frame is hidden and then shows it.
        rl::setShown({&s.frameMessage, &s.frameBelow}, false);
        renderer.sync();
        s.lblMessage.setCaption(c.message);
        s.frameMessage.setVisible(true);
        s.frameBelow.setVisible(c.below);
        renderer.sync();
        QApplication::processEvents();
        guitest::expectTidy(window->surface(), c.name);
        // Set by the first case, the short message.
        if (okAt < 0)
            okAt = ok->y();
        if (c.whole) {
            guitest::expectNoTextCut(window, c.name);
            guitest::expectWindowTakenByItsStep(window, c.name);
            EXPECT_GT(ok->y(), label->geometry().bottom()) << c.name;
            // OK must stay at its first place exactly when the message is under 40 characters:
            // "File Already Exists", at 19, keeps it, and the long message moves it down.
            EXPECT_EQ(ok->y() == okAt, c.message.size() < 40) << c.name;
        } else {
            // With the frame below shown, the message must not push OK down over it.
            EXPECT_EQ(ok->y(), okAt) << c.name << ": no room under the message";
        }
    }
}
