/*
 * Drives a ui::Form model through gui::Renderer and real Qt widgets, and checks both directions.
 * What the model holds is drawn after renderer.sync(), and what a person does to a widget reaches
 * the model as handler calls that are written to a log. The fixture builds one TestScreen, wires
 * its handlers to append lines to the screen's log, attaches the screen to a Renderer to get its
 * FormWindow, and syncs once. Tests then either change the model and sync, or send mouse and key
 * events with QTest and compare take() with the expected lines. Standalone tests build their own
 * Environment, screen and Renderer for placed layout, background tiling, handover between screens
 * and key translation.
 */
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "WindowChecks.h"
#include "gui/FormWindow.h"
#include "gui/GridView.h"
#include "gui/Renderer.h"
#include "support/TestProgram.h"
#include "ui/ui.h"

namespace {

// A screen with a control of each kind, frames nested two deep, a menu with a submenu and
// a grid; every event is written to the log.
struct TestScreen : ui::Form {
    // setBackground runs in the body, after every member initializer, so imgTile already exists
    // when the form is told to use it. The tiling test shows that this image then gets no widget
    // of its own.
    explicit TestScreen(ui::Environment& env) : ui::Form(env, "frmTest", "Test Screen")
    {
        setBackground(imgTile);
    }

    // Menus with a nullptr parent are the top-level ones: mnuFiles, mnuSetup and mnuExit make the
    // three menu-bar actions that the menu test counts. mnuNew sits in mnuFiles, mnuNewBatch in
    // mnuNew, and mnuLists in mnuSetup.
    ui::Menu mnuFiles{*this, "mnuFiles", nullptr, "Files"};
    ui::Menu mnuNew{*this, "mnuNew", &mnuFiles, "New"};
    ui::Menu mnuNewBatch{*this, "mnuNewBatch", &mnuNew, "Batch Format"};
    ui::Menu mnuSetup{*this, "mnuSetup", nullptr, "Set Up"};
    ui::Menu mnuLists{*this, "mnuLists", &mnuSetup, "Reference Files"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Image imgTile{*this, "imgTile"};

    // Members are built in declaration order, and the flowing layout test expects framePage to
    // stand above frameQuestion. Controls given &framePage or &frameInner are drawn inside that
    // frame and are hidden or disabled with it.
    ui::Frame framePage{*this, "framePage", nullptr, "Logon"};
    ui::Label lblName{*this, "lblName", &framePage, "User Name"};
    ui::TextBox txtName{*this, "txtName", &framePage};
    ui::Label lblPassword{*this, "lblPassword", &framePage, "Password"};
    ui::TextBox txtPassword{*this, "txtPassword", &framePage};
    ui::CheckBox chkConnected{*this, "chkConnected", &framePage, "Connected"};
    ui::OptionButton optBatch{*this, "optBatch", &framePage, "Batch"};
    ui::OptionButton optKav{*this, "optKav", &framePage, "KAV"};
    ui::Frame frameInner{*this, "frameInner", &framePage, "Files"};
    ui::Label lblFiles{*this, "lblFiles", &frameInner, "Existing files"};
    ui::ListBox lstFiles{*this, "lstFiles", &frameInner};
    ui::ListBox lstMany{*this, "lstMany", &frameInner};

    ui::Frame frameQuestion{*this, "frameQuestion", nullptr, "Are You Sure?"};
    ui::CommandButton cmdYes{*this, "cmdYes", &frameQuestion, "Yes"};
    ui::CommandButton cmdNo{*this, "cmdNo", &frameQuestion, "No"};

    ui::Label lblKind{*this, "lblKind", nullptr, "Kind"};
    ui::ComboBox cmbKind{*this, "cmbKind"};
    ui::Label lblUnit{*this, "lblUnit", nullptr, "Unit"};
    ui::ComboBox cmbUnit{*this, "cmbUnit"};
    ui::Label lblNotes{*this, "lblNotes", nullptr, "Notes"};
    ui::TextBox txtNotes{*this, "txtNotes"};
    // lblHidden starts hidden because the fixture calls setVisible(false), so the visibility test
    // can check a control that is shown later.
    ui::Label lblHidden{*this, "lblHidden", nullptr, "context only"};
    ui::FlexGrid grdResults{*this, "grdResults"};
    ui::DataControl adoOrg{*this, "adoOrg"};
    ui::BoundGrid grdOrg{*this, "grdOrg"};
    ui::DataCombo dcbOrg{*this, "dcbOrg"};
    ui::DataList dlsOrg{*this, "dlsOrg"};
    ui::Calendar calVisit{*this, "calVisit"};
    ui::DriveList drvDrive{*this, "drvDrive"};
    ui::DirList dirFolder{*this, "dirFolder"};
    ui::FileList filFiles{*this, "filFiles"};
    // imgMissing is given no picture and is left out of expectVisibilityFollowsModel.
    ui::Image imgMissing{*this, "imgMissing"};
    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Save"};
    ui::CommandButton cmdCancel{*this, "cmdCancel", nullptr, "Cancel"};

    // Each wired handler appends one line here, as a name or name:value; take() empties it between
    // checks.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Each test gets a fresh fixture: the screen is built, wired and shown, then attached and synced
// once, so a test starts with widgets that already match the model.
class Renderer : public ::testing::Test {
protected:
    // screen(env) needs env, which is declared first and so built first. listDirs is the directory
    // listing the screen sees: only c:\reedlark has entries, kav and batchfile, so the folder list
    // is empty after a double click into kav.
    Renderer() : screen(env)
    {
        env.listDirs = [](const std::string& dir) {
            return dir == "c:\\reedlark" ? std::vector<std::string>{"kav", "batchfile"}
                                         : std::vector<std::string>{};
        };
        TestScreen& s = screen;
        // note captures the screen by reference, and each handler keeps a copy of note. Handlers
        // that report a value read it from the model when they run, so the logged value is the one
        // after the change.
        auto note = [&s](std::string what) { s.log.push_back(std::move(what)); };
        s.mnuFiles.Click = [note] { note("mnuFiles"); };
        s.mnuNew.Click = [note] { note("mnuNew"); };
        s.mnuNewBatch.Click = [note] { note("mnuNewBatch"); };
        s.mnuExit.Click = [note] { note("mnuExit"); };
        s.txtName.Change = [&s, note] { note("txtName:" + s.txtName.text()); };
        s.txtNotes.Change = [&s, note] { note("txtNotes:" + s.txtNotes.text()); };
        s.chkConnected.Click = [&s, note] {
            note("chkConnected:" + std::to_string(s.chkConnected.value()));
        };
        s.optBatch.Click = [note] { note("optBatch"); };
        s.optKav.Click = [note] { note("optKav"); };
        s.lstFiles.Click = [&s, note] { note("lstFiles:" + s.lstFiles.text()); };
        s.lstMany.Click = [note] { note("lstMany"); };
        s.cmbKind.Change = [&s, note] { note("cmbKind.Change:" + s.cmbKind.text()); };
        s.cmbKind.Click = [&s, note] { note("cmbKind.Click:" + s.cmbKind.text()); };
        s.cmbUnit.Click = [&s, note] { note("cmbUnit.Click:" + s.cmbUnit.text()); };
        s.calVisit.Click = [&s, note] { note("calVisit:" + s.calVisit.value().mmddyyyy()); };
        s.cmdSave.Click = [note] { note("cmdSave"); };
        s.cmdYes.Click = [note] { note("cmdYes"); };
        // Logs the grid's current row and column as the grid reports them when the cell is
        // entered, e.g. EnterCell:2,2.
        s.grdResults.EnterCell = [&s, note] {
            note("EnterCell:" + std::to_string(s.grdResults.row()) + "," +
                 std::to_string(s.grdResults.col()));
        };
        // KeyDown gets the code by reference and a second argument that is ignored here; only the
        // code is logged.
        s.grdResults.KeyDown = [note](int& code, int) { note("KeyDown:" + std::to_string(code)); };
        // The grid does its own editing: typed characters go into the current cell.
        s.grdResults.KeyPress = [&s, note](int& ascii) {
            note(std::string("KeyPress:") + static_cast<char>(ascii));
            s.grdResults.setText(s.grdResults.text() + static_cast<char>(ascii));
        };

        // State the tests rely on: mnuSetup starts disabled and txtName takes at most five
        // characters. txtNotes is multi-line, cmbUnit is a drop-down list with no typing, and
        // cmdSave is the default button that Enter presses.
        s.mnuSetup.setEnabled(false);
        s.lblHidden.setVisible(false);
        s.txtName.setMaxLength(5);
        s.txtPassword.setPasswordChar('*');
        s.txtNotes.setMultiLine(true);
        for (const char* f : {"Alpha", "Beta", "Gamma"})
            s.lstFiles.addItem(f);
        s.lstMany.setMultiSelect(true);
        for (const char* f : {"One", "Two", "Three"})
            s.lstMany.addItem(f);
        for (const char* k : {"Field", "Sample"})
            s.cmbKind.addItem(k);
        s.cmbUnit.setStyle(ui::ComboBox::Style::DropDownList);
        for (const char* u : {"mg/L", "ug/L", "deg C"})
            s.cmbUnit.addItem(u);
        // A 4x4 grid whose row 0 holds headings. Widths are in twips: 300 is narrower than a short
        // ID, 1500 draws as 100 pixels, and 0 hides column 3.
        s.grdResults.setRows(4);
        s.grdResults.setCols(4);
        s.grdResults.setTextMatrix(0, 1, "Characteristic");
        s.grdResults.setTextMatrix(0, 2, "Result");
        s.grdResults.setColWidth(0, 300);
        s.grdResults.setColWidth(1, 1500);
        s.grdResults.setColWidth(3, 0);
        s.grdOrg.setColumns({"org_id", "name"});
        // calVisit starts on 12 December 2026, so the calendar test clicks days of that month.
        s.calVisit.setValue(base::Date{2026, 12, 12});
        s.dirFolder.setPath("c:\\reedlark");
        s.cmdSave.setDefault(true);

        // The screen is shown before it is attached, and the first sync then draws every widget
        // from the model as set above.
        s.show();
        window = renderer.attach(s);
        renderer.sync();
    }

    // Returns the widget drawn for a control, cast to W. qobject_cast gives nullptr when that
    // widget is of another type or there is none, so a test that expects txtNotes to be a
    // QPlainTextEdit can compare with nullptr.
    template <class W>
    W* widget(const ui::Control& c)
    {
        return qobject_cast<W*>(window->widgetFor(c));
    }
    // Copies the log and clears it, so each check sees only the events since the previous take().
    // A test calls it once after setup changes to drop lines it does not check.
    Log take()
    {
        Log l = screen.log;
        screen.log.clear();
        return l;
    }
    // What a person sees is what the model says is seen.
    void expectVisibilityFollowsModel()
    {
        for (const ui::Control* c : screen.controls()) {
            QWidget* w = window->widgetFor(*c);
            if (!w || c == &screen.imgMissing)
                continue;
            EXPECT_EQ(w->isVisible(), c->seen()) << c->name();
            if (c->seen()) {
                EXPECT_EQ(w->isEnabled(), c->usable()) << c->name();
            }
        }
    }

    ui::Environment env;
    TestScreen screen;
    gui::Renderer renderer;
    gui::FormWindow* window = nullptr;
};

}  // namespace

// Changes many model values with no sync between them, then syncs once and checks each widget. The
// log is emptied before the sync, so the final take() shows that drawing fired no handler.
TEST_F(Renderer, DrawsWhatTheModelHolds)
{
    TestScreen& s = screen;
    s.txtName.setText("kim");
    s.chkConnected.setValue(1);
    s.optKav.setValue(true);
    s.lstFiles.setListIndex(1);
    // cmbKind keeps the default style, so it is editable and takes any text; cmbUnit's index 2 is
    // its third item, deg C.
    s.cmbKind.setText("Sample");
    s.cmbUnit.setListIndex(2);
    s.lblKind.setCaption("Activity Kind");
    s.grdResults.setTextMatrix(1, 1, "pH");
    s.calVisit.setValue(base::Date{2027, 1, 31});
    s.setCaption("Renamed");
    take();
    renderer.sync();

    EXPECT_EQ(window->windowTitle(), "Renamed");
    EXPECT_EQ(widget<QLineEdit>(s.txtName)->text(), "kim");
    EXPECT_TRUE(widget<QCheckBox>(s.chkConnected)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(s.optKav)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(s.optBatch)->isChecked());
    EXPECT_EQ(widget<QListView>(s.lstFiles)
                  ->selectionModel()
                  ->selectedIndexes()
                  .value(0)
                  .data()
                  .toString()
                  .toStdString(),
              "Beta");
    EXPECT_EQ(widget<QComboBox>(s.cmbKind)->currentText(), "Sample");
    EXPECT_TRUE(widget<QComboBox>(s.cmbKind)->isEditable());
    EXPECT_FALSE(widget<QComboBox>(s.cmbUnit)->isEditable());
    EXPECT_EQ(widget<QComboBox>(s.cmbUnit)->currentText(), "deg C");
    EXPECT_EQ(widget<QLabel>(s.lblKind)->text(), "Activity Kind");
    EXPECT_EQ(widget<QTableWidget>(s.grdResults)->item(1, 1)->text(), "pH");
    // A bound grid with no labels over it is headed by the fields it shows.
    auto* org = widget<QTableWidget>(s.grdOrg);
    EXPECT_TRUE(org->horizontalHeader()->isVisibleTo(org));
    EXPECT_EQ(org->horizontalHeaderItem(0)->text(), "Org Id");
    EXPECT_EQ(org->horizontalHeaderItem(1)->text(), "Name");
    EXPECT_EQ(widget<QCalendarWidget>(s.calVisit)->selectedDate(), QDate(2027, 1, 31));
    EXPECT_EQ(widget<QGroupBox>(s.frameQuestion)->title(), "Are You Sure?");
    EXPECT_EQ(widget<QLineEdit>(s.txtPassword)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(widget<QLineEdit>(s.txtPassword)->styleSheet().contains("42"));
    EXPECT_NE(widget<QPlainTextEdit>(s.txtNotes), nullptr);
    // Drawing the model sends nothing back into it.
    EXPECT_EQ(take(), Log{});
    expectVisibilityFollowsModel();
}

// The steps run in order and build on each other: after the last one framePage is disabled, so
// txtName inside it is disabled too. The whole screen is rechecked after each step, and
// SCOPED_TRACE names the step in any failure.
TEST_F(Renderer, VisibilityAndEnabledFollowTheModel)
{
    TestScreen& s = screen;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"inner frame hidden", [&] { s.frameInner.setVisible(false); }},
        {"page hidden too", [&] { s.framePage.setVisible(false); }},
        {"page back, inner still hidden", [&] { s.framePage.setVisible(true); }},
        {"inner back", [&] { s.frameInner.setVisible(true); }},
        {"question hidden", [&] { s.frameQuestion.setVisible(false); }},
        {"hidden label shown", [&] { s.lblHidden.setVisible(true); }},
        {"page disabled", [&] { s.framePage.setEnabled(false); }},
        {"button disabled", [&] { s.cmdSave.setEnabled(false); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        renderer.sync();
        expectVisibilityFollowsModel();
    }
    EXPECT_FALSE(window->widgetFor(s.txtName)->isEnabled());

    // Hiding the form hides the window after a sync, and showing it brings the window back.
    s.hide();
    renderer.sync();
    EXPECT_FALSE(window->isVisible());
    s.show();
    renderer.sync();
    EXPECT_TRUE(window->isVisible());
}

// QTest sends one key at a time, so each accepted key fires one Change with the text so far. The
// five-character limit refuses f and g, which fire nothing.
TEST_F(Renderer, TypingReachesTheModelOneKeyAtATime)
{
    auto* name = widget<QLineEdit>(screen.txtName);
    QTest::keyClicks(name, "abcdefg");
    EXPECT_EQ(screen.txtName.text(), "abcde");  // the box takes five
    EXPECT_EQ(name->text(), "abcde");
    EXPECT_EQ(take(),
              (Log{"txtName:a", "txtName:ab", "txtName:abc", "txtName:abcd", "txtName:abcde"}));

    // Backspace removes the last character and fires a single Change, abcd.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(take(), Log{"txtName:abcd"});

    // Select all and type over it: one change.
    name->selectAll();
    QTest::keyClicks(name, "z");
    EXPECT_EQ(take(), Log{"txtName:z"});
    EXPECT_EQ(name->text(), "z");

    // Typing on several lines keeps the box's CR LF line ends.
    auto* notes = widget<QPlainTextEdit>(screen.txtNotes);
    QTest::keyClicks(notes, "ok");
    // Return fires its own Change, whose text ends in \r\n before x is typed.
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "x");
    EXPECT_EQ(screen.txtNotes.text(), "ok\r\nx");
    EXPECT_EQ(take(), (Log{"txtNotes:o", "txtNotes:ok", "txtNotes:ok\r\n", "txtNotes:ok\r\nx"}));
}

// The cases run in order on one screen: checking then unchecking leaves value 0, and clicking
// optKav when it is already chosen fires nothing.
TEST_F(Renderer, ClicksReachTheModel)
{
    TestScreen& s = screen;
    struct Case {
        const char* what;
        ui::Control* control;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"check on", &s.chkConnected, {"chkConnected:1"}},
        {"check off", &s.chkConnected, {"chkConnected:0"}},
        {"option", &s.optBatch, {"optBatch"}},
        {"other option", &s.optKav, {"optKav"}},
        {"same option again", &s.optKav, {}},
        {"button", &s.cmdSave, {"cmdSave"}},
        {"button in a frame", &s.cmdYes, {"cmdYes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On the box or the round, where a person clicks.
        QWidget* w = window->widgetFor(*c.control);
        // The x of min(8, width/2) stays within the first few pixels from the left edge, and for a
        // narrow widget it is the centre, so the point is always inside the widget.
        QTest::mouseClick(w, Qt::LeftButton, {},
                          QPoint(std::min(8, w->width() / 2), w->height() / 2));
        EXPECT_EQ(take(), c.expected);
    }
    EXPECT_EQ(s.chkConnected.value(), 0);
    EXPECT_FALSE(widget<QCheckBox>(s.chkConnected)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(s.optKav)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(s.optBatch)->isChecked());
}

TEST_F(Renderer, ListPicksFireClick)
{
    auto* list = widget<QListView>(screen.lstFiles);
    // row gives the model index of a line, at gives its centre on screen, and selected says
    // whether the view's selection holds it. Clicks go to the viewport, where item views take
    // their mouse events.
    auto row = [](QListView* l, int r) { return l->model()->index(r, 0); };
    auto at = [&](QListView* l, int r) { return l->visualRect(row(l, r)).center(); };
    auto selected = [&](QListView* l, int r) { return l->selectionModel()->isSelected(row(l, r)); };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(list, 1));
    EXPECT_EQ(take(), Log{"lstFiles:Beta"});
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(selected(list, 1));

    // Down both moves and picks: Click fires with the new line, and the selection moves from Beta
    // to Gamma.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(take(), Log{"lstFiles:Gamma"});
    EXPECT_TRUE(selected(list, 2));
    EXPECT_FALSE(selected(list, 1));

    // A multi-select list toggles each item picked.
    auto* many = widget<QListView>(screen.lstMany);
    // Rows 0, 2, 0: each click fires Click and toggles its row, so row 0 is picked and then
    // unpicked, and only row 2 ends selected, in the model and in the view.
    for (int r : {0, 2, 0})
        QTest::mouseClick(many->viewport(), Qt::LeftButton, {}, at(many, r));
    EXPECT_EQ(take(), (Log{"lstMany", "lstMany", "lstMany"}));
    EXPECT_FALSE(screen.lstMany.selected(0));
    EXPECT_TRUE(screen.lstMany.selected(2));
    EXPECT_FALSE(selected(many, 0));
    EXPECT_TRUE(selected(many, 2));

    // A folder opens on a double click.
    auto* folders = widget<QListView>(screen.dirFolder);
    // listDirs returns kav then batchfile, but row 0 is batchfile. A double click on row 1, kav,
    // opens c:\reedlark\kav, which listDirs lists as empty.
    ASSERT_EQ(folders->model()->rowCount(), 2);
    EXPECT_EQ(row(folders, 0).data().toString().toStdString(), "batchfile");
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at(folders, 1));
    EXPECT_EQ(screen.dirFolder.path(), "c:\\reedlark\\kav");
    EXPECT_EQ(folders->model()->rowCount(), 0);

    // A long list is a view of the control's lines, not a widget item per line.
    std::vector<std::string> lines(200000, "Result,pH,7.2,");
    lines.back() = "END";
    screen.lstFiles.setItems(std::move(lines));
    renderer.sync();
    EXPECT_EQ(qobject_cast<QListWidget*>(list), nullptr);
    ASSERT_EQ(list->model()->rowCount(), 200000);
    EXPECT_EQ(row(list, 199999).data().toString().toStdString(), "END");
}

// A list whose lines come from a source (a file of millions of lines) is drawn by asking for
// the lines shown, never every line, and is picked from like any list.
TEST_F(Renderer, AListOfASourceIsDrawnFromTheLinesShown)
{
    struct Lines : ui::ItemSource {
        // Counts item() calls; it is mutable because item() is const.
        mutable int asked = 0;
        int count() const override { return 2'000'000; }
        std::string item(int index) const override
        {
            ++asked;
            return "Result," + std::to_string(index) + ",";
        }
    };
    auto lines = std::make_shared<Lines>();
    screen.lstFiles.setSource(lines);
    renderer.sync();
    auto* list = widget<QListView>(screen.lstFiles);
    ASSERT_EQ(list->model()->rowCount(), 2'000'000);
    // Fewer than 5000 reads out of 2,000,000 lines: the first draw reads only lines near the top.
    EXPECT_LT(lines->asked, 5000) << "every line was read to draw a few";
    // Clicking row 2 logs the line read from the source, Result,2,.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(take(), Log{"lstFiles:Result,2,"});
    list->scrollToBottom();
    // processEvents lets the view repaint at the bottom. The count stays below 10000, so scrolling
    // reads only the lines drawn there.
    QCoreApplication::processEvents();
    EXPECT_LT(lines->asked, 10000);
}

TEST_F(Renderer, ComboBoxesTakeTypingAndPicks)
{
    auto* kind = widget<QComboBox>(screen.cmbKind);
    // Typing into the combo's line edit fires Change for each key, with the text so far.
    QTest::keyClicks(kind->lineEdit(), "Fi");
    EXPECT_EQ(take(), (Log{"cmbKind.Change:F", "cmbKind.Change:Fi"}));
    EXPECT_EQ(kind->count(), 2);  // typing adds no item

    // Enter is the screen's: the default button, not a pick of the matching item.
    QTest::keyClicks(kind->lineEdit(), "eld");
    take();
    QTest::keyClick(kind->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(take(), Log{"cmdSave"});
    EXPECT_EQ(kind->count(), 2);

    auto* unit = widget<QComboBox>(screen.cmbUnit);
    // Down on the drop-down list picks mg/L, index 0, and fires Click rather than Change.
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(take(), Log{"cmbUnit.Click:mg/L"});
    EXPECT_EQ(screen.cmbUnit.listIndex(), 0);
    EXPECT_EQ(unit->currentText(), "mg/L");
}

TEST_F(Renderer, GridClicksAndKeysGoToTheGrid)
{
    auto* table = widget<QTableWidget>(screen.grdResults);
    EXPECT_EQ(table->columnWidth(1), 100);  // 1500 twips
    EXPECT_TRUE(table->isColumnHidden(3));
    EXPECT_EQ(table->item(0, 1)->text(), "Characteristic");
    EXPECT_NE(table->item(0, 1)->background(), QBrush());  // a fixed cell looks like a heading
    EXPECT_EQ(table->item(1, 1)->background(), QBrush());

    // A click on cell 2,2 fires EnterCell once, and the table's current cell follows it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(2, 2)).center());
    EXPECT_EQ(take(), Log{"EnterCell:2,2"});
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(table->currentColumn(), 2);

    // Each key gives KeyDown and then KeyPress. The fixture's KeyPress handler appends the
    // character to the model's cell text, so the view's cell ends as 7.
    QTest::keyClicks(table, "7.");
    EXPECT_EQ(take(), (Log{"KeyDown:55", "KeyPress:7", "KeyDown:190", "KeyPress:."}));
    EXPECT_EQ(table->item(2, 2)->text(), "7.");

    // Up carries no character, so only KeyDown fires, followed by EnterCell for the cell above.
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(take(), (Log{"KeyDown:38", "EnterCell:1,2"}));
    EXPECT_EQ(table->currentRow(), 1);

    // 0xFF0000 is drawn as QColor(255, 0, 0). It is checked on item 1,2, the current cell after
    // Up.
    screen.grdResults.setCellBackColor(0xFF0000);
    renderer.sync();
    EXPECT_EQ(table->item(1, 2)->background().color(), QColor(255, 0, 0));
}

TEST_F(Renderer, GridColumnsShowTheirValuesWhole)
{
    auto* table = widget<QTableWidget>(screen.grdResults);
    const QString longest(200, 'W');
    // Column 0 was set to 300 twips, 20 pixels, which is too narrow for RB-RIV-002, so it widens
    // to show the ID whole and gives it no tooltip.
    screen.grdResults.setTextMatrix(1, 0, "RB-RIV-002");  // a column of 300 twips
    screen.grdResults.setTextMatrix(2, 2, longest.toStdString());
    renderer.sync();
    EXPECT_GT(table->columnWidth(0), table->fontMetrics().horizontalAdvance("RB-RIV-002"));
    EXPECT_EQ(table->item(1, 0)->toolTip(), "");
    EXPECT_EQ(table->columnWidth(1), 100);  // wide enough already: the screen's width stays
    EXPECT_TRUE(table->isColumnHidden(3));
    // A value too long for any column is cut, and shown whole as the cell's tooltip.
    EXPECT_LT(table->columnWidth(2), table->fontMetrics().horizontalAdvance(longest));
    EXPECT_EQ(table->item(2, 2)->toolTip(), longest);
    EXPECT_EQ(table->item(0, 2)->toolTip(), "");
}

// A grid a little narrower than its columns takes the room from what a column has beyond its
// values rather than scrolling sideways; one whose values cannot all show keeps its widths.
TEST_F(Renderer, GridColumnsGiveBackRoomBeforeScrollingSideways)
{
    auto* table = widget<QTableWidget>(screen.grdResults);
    // 3000 twips is 200 pixels, far more than pH or the heading needs; this is the room column 1
    // can give back.
    screen.grdResults.setColWidth(1, 3000);  // far wider than its values
    screen.grdResults.setTextMatrix(1, 0, "RB-RIV-002");
    screen.grdResults.setTextMatrix(1, 1, "pH");
    renderer.sync();
    // Sums the widths of the shown columns; hidden column 3 counts as 0.
    auto columns = [&] {
        int total = 0;
        for (int c = 0; c < table->columnCount(); ++c)
            total += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        return total;
    };
    const int wanted = columns();
    struct Case {
        const char* what;
        int narrower;
        bool scrolls;
    };
    for (const Case& c : {Case{"a few pixels short", 40, false}, Case{"far too narrow", 200, true}}) {
        SCOPED_TRACE(c.what);
        // chrome is the table's frame outside the viewport, so wanted + chrome is the width at
        // which every column just fits. 40 pixels short is taken from column 1's spare room and
        // the columns fill the viewport without scrolling. 200 short keeps the widths at wanted,
        // and a horizontal scroll bar appears.
        const int chrome = table->width() - table->viewport()->width();
        // Held at that width whatever the window's layout would give it.
        table->setFixedWidth(wanted + chrome - c.narrower);
        // processEvents lets the resize and the column layout run before the widths are read.
        QApplication::processEvents();
        EXPECT_EQ(table->horizontalScrollBar()->maximum() > 0, c.scrolls);
        EXPECT_EQ(columns(), c.scrolls ? wanted : table->viewport()->width());
        EXPECT_EQ(table->item(1, 0)->toolTip(), "") << "the ID stays whole";
    }
}

// Items parted by tabs stand in columns as wide as each field's widest, two letters apart,
// rather than at tab stops far beyond a short ID.
TEST_F(Renderer, TabPartedListItemsStandInColumns)
{
    screen.lstFiles.clear();
    for (const char* item : {"RIVMON\t\tRiver Monitoring Network", "BIO\t\tBiology", "plain"})
        screen.lstFiles.addItem(item);
    renderer.sync();
    auto* list = widget<QListView>(screen.lstFiles);
    const QFontMetrics fm(list->font());
    // The room an item takes beyond its text as shown: the same for every item.
    auto beyond = [&](int row, const QString& shown) {
        return list->sizeHintForIndex(list->model()->index(row, 0)).width() -
               fm.horizontalAdvance(shown);
    };
    const int margins = beyond(2, "plain");
    // The first fields are RIVMON, 6 letters, and BIO, 3, so the first column is 6 wide plus two
    // spaces: RIVMON is followed by 2 spaces and BIO by 5.
    EXPECT_EQ(beyond(0, "RIVMON  River Monitoring Network"), margins);
    EXPECT_EQ(beyond(1, "BIO     Biology"), margins);
    // Only the drawing is columned; the model still returns the item with its tabs.
    EXPECT_EQ(list->model()->index(1, 0).data().toString(), "BIO\t\tBiology")
        << "the item itself is unchanged";

    // An item cut at the list's edge reads whole as its tooltip; one that fits has none.
    const QString name(120, 'W');
    screen.lstFiles.addItem("LONG\t\t" + name.toStdString());
    renderer.sync();
    struct Case {
        int row;
        QString tip;
    };
    // Row 1 fits, so it has no tooltip. Row 3 is LONG padded to the same 8-character column, 4
    // spaces, followed by 120 W's; it is cut at the list's edge, so its tooltip is the whole shown
    // text.
    for (const Case& c : {Case{1, ""}, Case{3, "LONG    " + name}}) {
        SCOPED_TRACE(c.row);
        const QPoint at = list->visualRect(list->model()->index(c.row, 0)).center();
        // A ToolTip help event at the item's centre, sent to the viewport, asks the view for its
        // tooltip as hovering would. An empty QString stands for no tooltip shown.
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip);
    }
}

TEST_F(Renderer, MenusFollowTheModelAndFireOnOpening)
{
    QAction* setup = window->actionFor(screen.mnuSetup);
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_EQ(setup->text(), "Set Up");
    // Three top-level menus give three bar actions.
    EXPECT_EQ(window->menuBar()->actions().size(), 3);

    QMenu* files = window->menuFor(screen.mnuFiles);
    QMenu* fresh = window->menuFor(screen.mnuNew);
    ASSERT_NE(files, nullptr);
    ASSERT_NE(fresh, nullptr);
    // mnuNewBatch has no items, so it has an action but no QMenu.
    EXPECT_EQ(window->menuFor(screen.mnuNewBatch), nullptr);
    // Opening a menu fires its Click: popping up Files and then New logs both, before mnuNewBatch
    // fires when its action is triggered.
    files->popup(window->mapToGlobal(QPoint(0, 0)));
    fresh->popup(window->mapToGlobal(QPoint(0, 0)));
    window->actionFor(screen.mnuNewBatch)->trigger();
    EXPECT_EQ(take(), (Log{"mnuFiles", "mnuNew", "mnuNewBatch"}));
    fresh->hide();
    files->hide();

    // A top-level item without items is chosen straight from the bar.
    window->actionFor(screen.mnuExit)->trigger();
    EXPECT_EQ(take(), Log{"mnuExit"});

    // After a sync the model changes reach the same QAction objects: setup is enabled, mnuExit is
    // hidden and mnuNewBatch is checked.
    screen.mnuSetup.setEnabled(true);
    screen.mnuExit.setVisible(false);
    screen.mnuNewBatch.setChecked(true);
    renderer.sync();
    EXPECT_TRUE(setup->isEnabled());
    EXPECT_FALSE(window->actionFor(screen.mnuExit)->isVisible());
    EXPECT_TRUE(window->actionFor(screen.mnuNewBatch)->isChecked());
}

TEST_F(Renderer, EnterPressesTheDefaultButton)
{
    QTest::keyClick(widget<QLineEdit>(screen.txtName), Qt::Key_Return);
    EXPECT_EQ(take(), Log{"cmdSave"});
    EXPECT_TRUE(widget<QPushButton>(screen.cmdSave)->isDefault());

    // Once cmdSave is hidden, Enter in the box fires nothing.
    screen.cmdSave.setVisible(false);
    renderer.sync();
    QTest::keyClick(widget<QLineEdit>(screen.txtName), Qt::Key_Return);
    EXPECT_EQ(take(), Log{});
}

TEST_F(Renderer, AFaultShowsInTheWindowUntilOk)
{
    // The exception leaves the handler during a click. The form keeps its message as fault(), and
    // the window shows it on a panel until the panel's button is clicked, which clears fault() and
    // hides the panel.
    screen.cmdSave.Click = [] { throw std::runtime_error("The file could not be written."); };
    EXPECT_FALSE(window->faultPanel()->isVisible());
    QTest::mouseClick(window->widgetFor(screen.cmdSave), Qt::LeftButton);
    EXPECT_EQ(screen.fault(), "The file could not be written.");
    ASSERT_TRUE(window->faultPanel()->isVisible());
    const QList<QLabel*> labels = window->faultPanel()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == "The file could not be written.";
    }));
    // The panel's geometry is relative to the window, so it is shifted by the window's position
    // before it is compared with the window's geometry.
    EXPECT_TRUE(
        window->geometry().contains(window->faultPanel()->geometry().translated(window->pos())));

    QTest::mouseClick(window->faultButton(), Qt::LeftButton);
    EXPECT_EQ(screen.fault(), "");
    EXPECT_FALSE(window->faultPanel()->isVisible());
}

TEST_F(Renderer, CalendarPicksFireClick)
{
    auto* cal = widget<QCalendarWidget>(screen.calVisit);
    // The day grid is the item view inside QCalendarWidget. Its model's row 0 is the day-name
    // header, so the search starts at row 1 and keeps the first 15 found.
    auto* days = cal->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    QModelIndex fifteenth;
    for (int r = 1; r < days->model()->rowCount() && !fifteenth.isValid(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c)
            if (days->model()->index(r, c).data().toInt() == 15)
                fifteenth = days->model()->index(r, c);
    ASSERT_TRUE(fifteenth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    // calVisit logs its value as month-day-year: 12-15-2026.
    EXPECT_EQ(take(), Log{"calVisit:12-15-2026"});

    // Clicking the picked day again is a pick again; the arrow keys pick too.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    // Right moves the pick one day later, to 16 December, and also fires Click.
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(take(), (Log{"calVisit:12-15-2026", "calVisit:12-16-2026"}));
    EXPECT_EQ(cal->selectedDate(), QDate(2026, 12, 16));
}

TEST_F(Renderer, FocusAndBusyPointerFollowTheModel)
{
    screen.txtPassword.setFocus();
    renderer.sync();
    EXPECT_EQ(window->focusWidget(), window->widgetFor(screen.txtPassword));

    // A person clicking into a box moves the model's focus there.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::mouseClick(window->widgetFor(screen.txtName), Qt::LeftButton);
    EXPECT_EQ(screen.focused(), &screen.txtName);

    // Busy sets an application-wide override cursor, the wait cursor; clearing it removes the
    // override entirely.
    screen.setBusy(true);
    renderer.sync();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setBusy(false);
    renderer.sync();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Renderer, FlowingLayoutReadsWell)
{
    // guitest::expectTidy checks the drawn surface as a whole.
    guitest::expectTidy(window->surface(), "frmTest");
    // A label stands left of the box it names, on the same line.
    const QRect label = window->widgetFor(screen.lblName)->geometry();
    const QRect box = window->widgetFor(screen.txtName)->geometry();
    EXPECT_LT(label.right(), box.left());
    // The two vertical ranges overlap, so the label and the box share a line.
    EXPECT_TRUE(label.top() < box.bottom() && box.top() < label.bottom());
    // Frames stand in declaration order.
    EXPECT_LT(window->widgetFor(screen.framePage)->geometry().bottom(),
              window->widgetFor(screen.frameQuestion)->geometry().top());
    // The window is as large as its content.
    EXPECT_GE(window->surface()->width(), window->surface()->sizeHint().width());

    // For a person to look over, beside the program's own screens.
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    QDir().mkpath(dir);
    EXPECT_TRUE(guitest::grabWhole(window, window->surface()).save(dir + "/test-screen.png"));
}

// A screen that places its controls itself, in twips.
struct PlacedScreen : ui::Form {
    // Coordinates are twips, 15 to a pixel: the frame at 300,450 with size 4500x3000 becomes 20,30
    // and 300x200. lbl and txt are placed relative to the frame.
    explicit PlacedScreen(ui::Environment& env) : ui::Form(env, "frmPlaced", "Placed")
    {
        frame.move(300, 450, 4500, 3000);
        lbl.move(150, 300, 1500, 300);
        txt.move(1800, 300, 2400, 315);
        cmd.move(300, 3750, 1200, 375);
    }
    ui::Frame frame{*this, "frame", nullptr, "Placed"};
    ui::Label lbl{*this, "lbl", &frame, "Name"};
    ui::TextBox txt{*this, "txt", &frame};
    ui::CommandButton cmd{*this, "cmd", nullptr, "OK"};
};

TEST(PlacedLayout, PositionsInTwipsAreHonoured)
{
    ui::Environment env;
    PlacedScreen s(env);
    s.show();
    gui::Renderer renderer;
    gui::FormWindow* w = renderer.attach(s);
    renderer.sync();
    // txt at 1800,300 with size 2400x315 becomes 120,20 and 160x21 inside the frame, and cmd at
    // 300,3750 with size 1200x375 becomes 20,250 and 80x25.
    EXPECT_EQ(w->widgetFor(s.frame)->geometry(), QRect(20, 30, 300, 200));
    EXPECT_EQ(w->widgetFor(s.txt)->geometry(), QRect(120, 20, 160, 21));  // inside the frame
    EXPECT_EQ(w->widgetFor(s.txt)->parentWidget(), w->widgetFor(s.frame));
    EXPECT_EQ(w->widgetFor(s.cmd)->geometry(), QRect(20, 250, 80, 25));
    // The surface reaches the furthest edge: 20+300 wide and 250+25 high.
    EXPECT_GE(w->surface()->width(), 320);
    EXPECT_GE(w->surface()->height(), 275);

    // The two-argument move changes only the position; 300,300 twips becomes 20,20.
    s.txt.move(300, 300);
    renderer.sync();
    EXPECT_EQ(w->widgetFor(s.txt)->pos(), QPoint(20, 20));
}

TEST(Tiling, TheScreensBackgroundPictureIsTiled)
{
    test::TempDir dir;
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The file is saved as Reeds.PNG in a temp dir that is passed to the Renderer. The model later
    // names it c:\reedlark\reeds.png, which differs in case and path form.
    ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Reeds.PNG").string())));

    ui::Environment env;
    TestScreen s(env);
    s.show();
    gui::Renderer renderer({QString::fromStdString(dir.path().string())});
    gui::FormWindow* w = renderer.attach(s);
    renderer.sync();
    // Before any picture is set, the tile is null.
    EXPECT_TRUE(w->surface()->tile().isNull());
    EXPECT_EQ(w->widgetFor(s.imgTile), nullptr);  // the tile source is not a control to see

    // Found whatever the letter case, in the program's own path form.
    s.imgTile.setPicture("c:\\reedlark\\reeds.png", 24, 24);
    renderer.sync();
    // The tile takes the size given to setPicture, 24x24, not the 12x12 of the file.
    EXPECT_EQ(w->surface()->tile().size(), QSize(24, 24));
    // Washed out: lighter than the picture itself.
    EXPECT_GT(QColor(w->surface()->tile().toImage().pixel(5, 5)).lightness(),
              QColor(Qt::darkGreen).lightness() + 100);
    // It shows in the window's margin; text stands on a plain panel.
    QApplication::processEvents();
    // processEvents lets the surface paint before the grab. Pixel 2,2 lies in the margin and
    // matches the tile, while 3 pixels left of lblKind lies on the plain panel in the palette's
    // Window colour.
    const QImage shot = w->surface()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(w->surface()->tile().toImage().pixel(2, 2)));
    const QRect label = w->widgetFor(s.lblKind)->geometry();
    EXPECT_EQ(QColor(shot.pixel(label.left() - 3, label.center().y())),
              w->surface()->palette().color(QPalette::Window));

    // A picture that is not found still gives a tile of the size asked for, 96x96.
    s.imgTile.setPicture("nowhere.bmp", 96, 96);
    renderer.sync();
    EXPECT_EQ(w->surface()->tile().size(), QSize(96, 96));
}

TEST_F(Renderer, WhatAHandlerWritesIsShownAndNotSentBack)
{
    // The handler keeps the box free of digits; the widget shows the model's text after each key.
    screen.txtName.Change = [this] {
        std::string t = screen.txtName.text();
        std::erase_if(t, [](char c) { return c >= '0' && c <= '9'; });
        screen.log.push_back("txtName:" + screen.txtName.text());
        screen.txtName.setText(t);
    };
    auto* name = widget<QLineEdit>(screen.txtName);
    QTest::keyClicks(name, "a1b");
    EXPECT_EQ(take(), (Log{"txtName:a", "txtName:a1", "txtName:a", "txtName:ab"}));
    EXPECT_EQ(name->text(), "ab");
    EXPECT_EQ(screen.txtName.text(), "ab");
}

// A refused keystroke or paste leaves the box as the model holds it, and the reason stands
// beside the box until an edit is taken.
TEST_F(Renderer, ARefusedEditShowsItsReasonBesideTheBox)
{
    // An entry rule receives the text being added and returns an empty string to accept it, or
    // else the reason for refusing it.
    auto noComma = [](std::string_view added) {
        return added.find(',') == std::string_view::npos ? std::string() : "no comma";
    };
    screen.txtName.setEntryRule(noComma);
    screen.cmbKind.setEntryRule(noComma);
    auto* name = widget<QLineEdit>(screen.txtName);
    auto* kind = widget<QComboBox>(screen.cmbKind);
    struct Case {
        QWidget* box;
        QLineEdit* line;
        std::function<const std::string&()> text;
    };
    for (const Case& c :
         {Case{name, name, [&]() -> const std::string& { return screen.txtName.text(); }},
          Case{kind, kind->lineEdit(),
               [&]() -> const std::string& { return screen.cmbKind.text(); }}}) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // The reason is a QLabel named refusal found under the box widget. For the combo box, the
        // box is the QComboBox and typing goes to its line edit.
        auto* note = c.box->findChild<QLabel*>("refusal");
        ASSERT_TRUE(note);
        // In a, the a is taken and the comma is refused, so model and widget both hold a and the
        // note reads no comma.
        QTest::keyClicks(c.line, "a,");
        EXPECT_EQ(c.text(), "a");
        EXPECT_EQ(c.line->text(), "a");
        ASSERT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), "no comma");
        // box is in global coordinates, and the note must start right of it or below it.
        const QRect box(c.box->mapToGlobal(QPoint()), c.box->size());
        const QRect at = note->geometry();
        EXPECT_TRUE(at.left() >= box.right() || at.top() >= box.bottom())
            << "beside the box, not over it";

        // insert adds x,y as one edit. It contains a comma, so all of it is refused, x and y
        // included, and the note stays.
        c.line->insert("x,y");
        EXPECT_EQ(c.text(), "a") << "a paste is refused whole";
        EXPECT_EQ(c.line->text(), "a");
        EXPECT_TRUE(note->isVisible());

        // The next accepted key, b, is taken and hides the note.
        QTest::keyClicks(c.line, "b");
        EXPECT_EQ(c.text(), "ab");
        EXPECT_FALSE(note->isVisible());
    }
}

TEST(Handover, AHandlerMayChangeAndSwapOtherScreens)
{
    ui::Environment env;
    TestScreen first(env);
    TestScreen second(env);
    // The first screen's handler changes and shows the second screen. No sync follows the click,
    // yet both windows and the second screen's widgets are up to date afterwards.
    first.cmdSave.Click = [&] {
        second.lblKind.setCaption("Handed over");
        second.chkConnected.setValue(1);
        first.hide();
        second.show();
    };
    first.show();
    gui::Renderer renderer;
    gui::FormWindow* one = renderer.attach(first);
    // Both screens are attached before the one sync, and the second, never shown, starts with a
    // hidden window.
    gui::FormWindow* two = renderer.attach(second);
    renderer.sync();
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(two->isVisible());

    QTest::mouseClick(one->widgetFor(first.cmdSave), Qt::LeftButton);
    EXPECT_FALSE(one->isVisible());
    EXPECT_TRUE(two->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(two->widgetFor(second.lblKind))->text(), "Handed over");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(two->widgetFor(second.chkConnected))->isChecked());
}

TEST(GridKeys, KeysArriveWithTheCodesTheScreensTestFor)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
        char ascii;
        int shift;
    };
    // Each row gives the Qt event's key, modifiers and text, then the expected code, character and
    // shift state. Shift state is 1 with Shift and 2 with Control. The keypad 5 has a different
    // code from the top-row 5, and keys without a character, Delete included, give character 0.
    const std::vector<Case> cases = {
        {Qt::Key_A, Qt::NoModifier, "a", 65, 'a', 0},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 'A', 1},
        {Qt::Key_5, Qt::NoModifier, "5", 53, '5', 0},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, '5', 0},
        {Qt::Key_Period, Qt::NoModifier, ".", 190, '.', 0},
        {Qt::Key_Minus, Qt::NoModifier, "-", 189, '-', 0},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, '\r', 0},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, '\b', 0},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, '\x1b', 0},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, 0},
        {Qt::Key_Down, Qt::NoModifier, "", 40, 0, 0},
        {Qt::Key_F2, Qt::ControlModifier, "", 113, 0, 2},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", 49, '!', 1},
        // A control character never reaches a cell; Tab moves.
        {Qt::Key_A, Qt::ControlModifier, "\x01", 65, 0, 2},
        {Qt::Key_Tab, Qt::NoModifier, "\t", 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.key));
        // The event is built directly, with no widget, and is passed to each of the three
        // functions.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(gui::keyCode(e), c.code);
        EXPECT_EQ(gui::keyAscii(e), c.ascii);
        EXPECT_EQ(gui::keyShift(e), c.shift);
    }
}
