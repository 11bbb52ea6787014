#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "WindowChecks.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "ui/ui.h"

namespace {

// A screen like the laboratory screen: captions over a limits grid (one shared by two
// columns), a required input, two buttons sharing one place, a page that comes and goes and
// more menus than a small window's width holds.
struct LimitsScreen : ui::Form {
    explicit LimitsScreen(ui::Environment& env) : ui::Form(env, "frmLimits", "Limits")
    {
        grdLimits.setCols(7);
        grdLimits.setFixedRows(0);
        grdLimits.setRows(0);
        grdLimits.setFixedCols(4);
        grdLimits.addItem("NO3\tNitrogen, nitrate (NO3) as N\tmg/l\t0.4");
        grdLimits.addItem("TP\tPhosphorus, total\tmg/l\t0.02");
        grdLimits.setBackColorFixed(0xFFFFBF);
        grdLimits.EnterCell = [this] { grdLimits.setCellBackColor(0x08FFC0); };
        grdLimits.LeaveCell = [this] { grdLimits.setCellBackColor(0xFFFFFF); };
        grdLimits.KeyPress = [this](int& a) {
            grdLimits.setText(grdLimits.text() + static_cast<char>(a));
        };
        txtGroup.setBackColor(0xFFFF80);
        cmdNextKav.setEnabled(false);
        frameMore.setVisible(false);
        for (int i = 0; i < 12; ++i)
            lstMore.addItem("line " + std::to_string(i));
    }

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuSampleDescription{*this, "mnuSampleDescription", nullptr, "Sample Description"};
    ui::Menu mnuProcedure{*this, "mnuProcedure", &mnuSampleDescription, "Procedure"};
    ui::Menu mnuPreferences{*this, "mnuPreferences", nullptr, "Preferences And Defaults"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    ui::Frame frameGroup{*this, "frameGroup", nullptr, "Group"};
    ui::Label lblGroup{*this, "lblGroup", &frameGroup, "Bio Result Group:"};
    ui::TextBox txtGroup{*this, "txtGroup", &frameGroup};
    ui::CommandButton cmdNext{*this, "cmdNext", &frameGroup, "Next =>"};
    ui::CommandButton cmdNextKav{*this, "cmdNextKav", &frameGroup, "Next =>"};

    ui::Frame frameResults{*this, "frameResults", nullptr, "Result Limits"};
    ui::Label lblRowId{*this, "lblRowId", &frameResults, "Row ID"};
    ui::Label lblName{*this, "lblName", &frameResults, "Display Name"};
    ui::Label lblUnits{*this, "lblUnits", &frameResults, "Units"};
    ui::Label lblResults{*this, "lblResults", &frameResults, "Results"};
    ui::Label lblDetection{*this, "lblDetection", &frameResults, "Detection Limit"};
    ui::Label lblQuantification{*this, "lblQuantification", &frameResults, "Quantification Level"};
    ui::Label lblLow{*this, "lblLow", &frameResults, "Low"};
    ui::Label lblHigh{*this, "lblHigh", &frameResults, "High"};
    ui::FlexGrid grdLimits{*this, "grdLimits", &frameResults};

    ui::Frame frameMore{*this, "frameMore", nullptr, "More Lines"};
    ui::ListBox lstMore{*this, "lstMore", &frameMore};
};

class Presentation : public ::testing::Test {
protected:
    Presentation() : screen(env)
    {
        screen.show();
        window = renderer.attach(screen);
        renderer.sync();
        QApplication::processEvents();
    }
    QTableWidget* table()
    {
        return qobject_cast<QTableWidget*>(window->widgetFor(screen.grdLimits));
    }
    QString cell(int r, int c) { return table()->item(r, c)->text(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(table(), k, m);
        QApplication::processEvents();
    }

    ui::Environment env;
    LimitsScreen screen;
    gui::Renderer renderer;
    gui::FormWindow* window = nullptr;
};

}  // namespace

TEST_F(Presentation, CaptionsStandOverTheirColumnsAsTheGridsHeaderRow)
{
    QHeaderView* header = table()->horizontalHeader();
    ASSERT_TRUE(header->isVisible());
    std::vector<std::string> own;
    for (int c = 0; c < table()->columnCount(); ++c)
        own.push_back(table()->horizontalHeaderItem(c)->text().trimmed().toStdString());
    EXPECT_EQ(own, (std::vector<std::string>{"Row ID", "Display Name", "Units", "Results",
                                             "Detection Limit", "Low", "High"}));
    for (const ui::Label* l : {&screen.lblRowId, &screen.lblQuantification, &screen.lblHigh})
        EXPECT_FALSE(window->widgetFor(*l)->isVisible()) << l->name() << " is drawn twice";
    guitest::expectCaptionsOverColumns(window, "limits");
    // The shared caption is read whole across its two columns.
    EXPECT_LE(header->fontMetrics().horizontalAdvance("Quantification Level"),
              table()->columnWidth(5) + table()->columnWidth(6));

    // Captions follow their labels; with every label hidden the grid has no header row.
    screen.lblUnits.setCaption("Unit");
    renderer.sync();
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "Unit");
    for (ui::Label* l :
         {&screen.lblRowId, &screen.lblName, &screen.lblUnits, &screen.lblResults,
          &screen.lblDetection, &screen.lblQuantification, &screen.lblLow, &screen.lblHigh})
        l->setVisible(false);
    renderer.sync();
    EXPECT_FALSE(header->isVisible());
}

TEST_F(Presentation, CellsTakePrintableKeysArrowsAndTabMoveAmongTheEntryCells)
{
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      table()->visualItemRect(table()->item(0, 4)).center());
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    };
    const Step steps[] = {
        {Qt::Key_5, Qt::NoModifier, 0, 4},     {Qt::Key_A, Qt::ControlModifier, 0, 4},
        {Qt::Key_Tab, Qt::NoModifier, 0, 5},   {Qt::Key_Right, Qt::NoModifier, 0, 6},
        {Qt::Key_Right, Qt::NoModifier, 0, 6}, {Qt::Key_Tab, Qt::NoModifier, 1, 4},
        {Qt::Key_Left, Qt::NoModifier, 1, 4},  {Qt::Key_Backtab, Qt::ShiftModifier, 0, 6},
        {Qt::Key_Up, Qt::NoModifier, 0, 6},    {Qt::Key_Down, Qt::NoModifier, 1, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.key));
        key(s.key, s.modifiers);
        EXPECT_EQ(screen.grdLimits.row(), s.row);
        EXPECT_EQ(screen.grdLimits.col(), s.col);
        EXPECT_TRUE(table()->hasFocus());
    }
    EXPECT_EQ(screen.grdLimits.textMatrix(0, 4), "5") << "Ctrl+A typed nothing";
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            for (char ch : screen.grdLimits.textMatrix(r, c))
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << r << "," << c;

    // From the last cell Tab leaves the grid for the next control.
    key(Qt::Key_Tab);
    EXPECT_FALSE(table()->hasFocus());
}

TEST_F(Presentation, TheScreensColoursAreDrawn)
{
    auto* group = qobject_cast<QLineEdit*>(window->widgetFor(screen.txtGroup));
    EXPECT_EQ(group->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    const QImage box = group->grab().toImage();
    EXPECT_EQ(QColor(box.pixel(box.width() - 6, box.height() / 2)), QColor(0xFF, 0xFF, 0x80))
        << "the required input is drawn yellow";
    EXPECT_EQ(table()->item(0, 1)->background().color(), QColor(0xFF, 0xFF, 0xBF));

    // The entered cell shows its own colour, not the selection's.
    screen.grdLimits.setCurrent(1, 5);
    renderer.sync();
    QApplication::processEvents();
    const QRect at = table()->visualItemRect(table()->item(1, 5));
    const QImage cells = table()->viewport()->grab().toImage();
    EXPECT_EQ(QColor(cells.pixel(at.right() - 3, at.center().y())), QColor(0x08, 0xFF, 0xC0));

    screen.txtGroup.setBackColor(ui::Control::kDefaultBackColor);
    renderer.sync();
    EXPECT_EQ(group->palette().color(QPalette::Base),
              QApplication::palette(group).color(QPalette::Base));
}

TEST_F(Presentation, OfTwoButtonsInOnePlaceOnlyTheOneInUseIsShown)
{
    QWidget* next = window->widgetFor(screen.cmdNext);
    QWidget* kav = window->widgetFor(screen.cmdNextKav);
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(kav->isVisible());
    screen.cmdNext.setEnabled(false);
    screen.cmdNextKav.setEnabled(true);
    renderer.sync();
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(kav->isVisible());
    // Neither in use: both shown as the screen has them.
    screen.cmdNextKav.setEnabled(false);
    renderer.sync();
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(kav->isVisible());
}

TEST_F(Presentation, TheWindowKeepsItsPlaceAndSizeAsPagesComeAndGo)
{
    const QString where = "limits";
    guitest::SteadyWindows steady;
    steady.expectSteady(window, where);
    guitest::expectOnScreen(window, where);
    guitest::expectWholeMenuBar(window, where);
    for (bool more : {true, false, true}) {
        screen.frameMore.setVisible(more);
        screen.frameResults.setVisible(!more);
        renderer.sync();
        QApplication::processEvents();
        steady.expectSteady(window, where);
        guitest::expectFitsTheScreen(window, where);
    }
}
