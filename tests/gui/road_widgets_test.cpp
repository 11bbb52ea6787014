/*
 * Drives the program end to end through its real Qt widgets, on the demo database or on reference
 * files the test writes itself; each step is a mouse click or keystroke that QTest sends to the
 * widget rendered for a program control. Hand finds the window and widget for a control through
 * the Renderer. On every lookup it checks that the window is shown, fits the screen and has not
 * moved, and then it clicks, types, or picks a row, list item, calendar day or menu item. The
 * fixture starts the program and syncs the renderer before each test. logOnForANewBatchFile walks
 * the logon steps that three of the four tests begin with.
 */
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QListView>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "WindowChecks.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

// A person's hand on the real widgets of the program's windows.
class Hand {
public:
    // Holds the renderer by reference; the fixture declares the renderer before the hand, so the
    // renderer outlives it.
    explicit Hand(gui::Renderer& r) : m_renderer(r) {}

    gui::FormWindow& window(const ui::Control& c)
    {
        // A missing or hidden window fails the test without stopping it, which is why the checks
        // below test w first.
        gui::FormWindow* w = m_renderer.window(c.form());
        EXPECT_NE(w, nullptr) << c.form().name();
        EXPECT_TRUE(w && w->isVisible()) << c.form().name() << " is not shown";
        // Every window met on the way fits the screen and shows its values whole.
        if (w && w->isVisible()) {
            // A window shown again is framed first, then sized to its page.
            QApplication::processEvents();
            // Two passes of the event loop, one for each of the steps named above, so the checks
            // see the window's final geometry.
            QApplication::processEvents();
            // The label reads "<form> at <control>", so a failed check says where on the road it
            // happened.
            const QString where = QString::fromStdString(c.form().name() + " at " + c.name());
            guitest::expectFitsTheScreen(w, where);
            guitest::expectOnScreen(w, where);
            guitest::expectWholeMenuBar(w, where);
            guitest::expectWholeCells(w, where);
            guitest::expectCaptionsOverColumns(w, where);
            guitest::expectCaptionsInTheHeaderRow(w, where);
            guitest::expectNothingChosenForThePerson(w, where);
            guitest::expectTidy(w->surface(), where);
            // A click never lands on a window, or a control, that moved since it was seen.
            m_steady.expectSteady(w, where);
        }
        return *w;
    }
    QWidget* widget(const ui::Control& c)
    {
        // Every widget lookup goes through window(), so each click or keystroke first reruns the
        // whole set of window checks.
        QWidget* w = window(c).widgetFor(c);
        EXPECT_NE(w, nullptr) << c.name();
        EXPECT_TRUE(w && w->isVisible()) << c.name() << " is not seen";
        EXPECT_TRUE(w && w->isEnabled()) << c.name() << " is disabled";
        return w;
    }
    void click(const ui::Control& c)
    {
        QWidget* w = widget(c);
        // Clicks at most 8 pixels in from the left edge, so a check box or option button is hit on
        // its box rather than its caption. For example, a 100×24 button is clicked at (8,12), and
        // a widget 10 pixels wide is clicked at (5, h/2).
        QTest::mouseClick(w, Qt::LeftButton, {},
                          QPoint(std::min(8, w->width() / 2), w->height() / 2));
    }
    void type(const ui::Control& c, const std::string& text)
    {
        // Sends each character as a key press, so the program's own key and change handling runs
        // as it would for a person.
        QTest::keyClicks(widget(c), QString::fromStdString(text));
    }
    void pickRow(const ui::FlexGrid& grid, const std::string& firstCell)
    {
        auto* t = qobject_cast<QTableWidget*>(widget(grid));
        ASSERT_NE(t, nullptr);
        // Matches the first column's trimmed text exactly and clicks the first matching row's
        // first cell on the viewport, where a table's cells take their clicks.
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text().trimmed().toStdString() == firstCell) {
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                                  t->visualItemRect(t->item(r, 0)).center());
                return;
            }
        // Reached only when no row matched, for example when the demo database lacks the value.
        FAIL() << grid.name() << ": no row " << firstCell;
    }
    void pick(const ui::ListBox& list, const std::string& item)
    {
        auto* l = qobject_cast<QListView*>(widget(list));
        ASSERT_NE(l, nullptr);
        // Compares the display text untrimmed, so an item like "RIVMON  \t\tRiver Monitoring
        // Network" must be given with its spaces and tabs.
        for (int i = 0; i < l->model()->rowCount(); ++i)
            if (l->model()->index(i, 0).data().toString().toStdString() == item) {
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                  l->visualRect(l->model()->index(i, 0)).center());
                return;
            }
        FAIL() << list.name() << ": no item " << item;
    }
    void pickDay(const ui::Calendar& cal, int day)
    {
        // Finds the day grid inside the calendar as its child item view.
        auto* days = qobject_cast<QCalendarWidget*>(widget(cal))->findChild<QAbstractItemView*>();
        ASSERT_NE(days, nullptr);
        // Skips the grid's first row. Rows are scanned top to bottom, so the current month's cell
        // is found before a cell of the next month with the same number in the last rows.
        for (int r = 1; r < days->model()->rowCount(); ++r)
            for (int c = 0; c < days->model()->columnCount(); ++c)
                if (days->model()->index(r, c).data().toInt() == day) {
                    QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                                      days->visualRect(days->model()->index(r, c)).center());
                    return;
                }
        FAIL() << cal.name() << ": no day " << day;
    }
    // Opens each menu on the way, as a pointer does, and chooses the item.
    void choose(std::initializer_list<const ui::Menu*> path, const ui::Menu& item)
    {
        // Finds the window through the item, so the window checks run once before any menu opens.
        gui::FormWindow& w = window(item);
        std::vector<QMenu*> opened;
        for (const ui::Menu* m : path) {
            QMenu* menu = w.menuFor(*m);
            ASSERT_NE(menu, nullptr) << m->name();
            // Every menu on the path must be enabled, since a person cannot open a disabled one.
            ASSERT_TRUE(w.actionFor(*m)->isEnabled()) << m->name();
            // Each popup opens at the window's top-left corner; the popups only mirror what a
            // pointer shows.
            menu->popup(w.mapToGlobal(QPoint(0, 0)));
            opened.push_back(menu);
        }
        ASSERT_TRUE(w.actionFor(item)->isEnabled()) << item.name();
        // The item is triggered through its action, so it runs whatever the popup geometry is.
        w.actionFor(item)->trigger();
        // Closes the popups innermost first, the reverse of the order they opened in.
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            (*it)->hide();
    }

private:
    gui::Renderer& m_renderer;
    guitest::SteadyWindows m_steady;
};

// The program on the demo database in its windows, worked by a person's hand.
class RoadThroughTheWindows : public ::testing::Test {
protected:
    // All members are initialized before this body runs, so t, renderer and hand are ready here.
    RoadThroughTheWindows()
    {
        t.program.start();
        renderer.sync();
    }

    // Logon and Files > New > Batch Format, as a person does them in the start window.
    void logOnForANewBatchFile()
    {
        // What the click shows does not move the box under the pointer.
        auto connectAt = [this] {
            QWidget* box = hand.widget(logon.chkHalvenConnect);
            // Maps the box's corner into its top-level window, so a shift of any enclosing frame
            // shows up as well.
            return box->mapTo(box->window(), QPoint());
        };
        const QPoint before = connectAt();
        hand.click(logon.chkHalvenConnect);
        EXPECT_EQ(connectAt(), before);
        hand.click(logon.cmdHalvenContinue);
        // The demo database's own credentials, so the logon succeeds.
        hand.type(logon.txtOracleID, db->user());
        hand.type(logon.txtOraclePassWord, db->password());
        hand.click(logon.cmdUIDok);
        // Opens Files, then New File, then New, and chooses Batch.
        hand.choose({&logon.mnuFiles, &logon.mnuNewFile, &logon.mnuNew}, logon.mnuNewBatch);
    }

    // The shared demo database; the program's options take its runner, so every list is filled
    // from it.
    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    Hand hand{renderer};
    rl::frmLogon& logon = t.program.frmLogon();
};

// A batch file for an existing trip, from the first window to the sample screen, every step
// a click or a keystroke on the widgets, every list filled from the demo database.
TEST_F(RoadThroughTheWindows, ConnectedBatchFileToTheSampleScreen)
{
    logOnForANewBatchFile();
    hand.type(logon.txtNewFile, "gui");
    hand.click(logon.cmdAccept);
    // t.path maps the program's c: path to a real file; accepting the name must have created it.
    EXPECT_TRUE(std::filesystem::exists(t.path("c:\\reedlark\\batchfile\\gui.txt")));
    hand.click(logon.cmdFormatNext);
    // REEDBAY must be a row of the organization grid as filled from the demo database.
    hand.pickRow(logon.MSHFlexOrganization, "REEDBAY");
    hand.click(logon.chkExistingTrip);
    hand.click(logon.cmdOrgNext);
    hand.pickRow(logon.MSHFlexExistingTrip, "RB-2024-SPRING");
    hand.click(logon.cmdTripNext);

    auto& start = t.program.frmStart();
    ASSERT_TRUE(start.visible());
    hand.pickRow(start.MSHFlexProjects, "RIVMON");
    hand.pickRow(start.MSHFlexStation, "RB-RIV-002");
    hand.type(start.txtVisitNumber, "2");
    hand.click(start.cmdVisitCheck);
    hand.click(start.optChangeDateNo);
    hand.click(start.cmdSave);

    auto& act = t.program.frmActivity();
    ASSERT_TRUE(act.visible());
    hand.type(act.txtNewActivity, "FM-01");
    hand.click(act.optField);
    hand.pick(act.lstActivityCategory, "Routine Msr/Obs");
    hand.pick(act.lstMedium, "Water");
    hand.click(act.cmdOK);
    hand.pickDay(act.calActivity, 15);
    EXPECT_EQ(base::left(act.lblActStartDate.caption(), 3), "12-");  // a day of the month shown
    hand.click(act.cmdActDateTimeNext);

    auto& prj = t.program.frmProject();
    ASSERT_TRUE(prj.visible());
    // The item carries padding and two tabs between the code and the name, and pick matches it
    // exactly.
    hand.pick(prj.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    hand.click(prj.optNo);
    hand.click(prj.cmdNext);
    EXPECT_TRUE(t.program.frmSample().visible());
    EXPECT_TRUE(renderer.window(t.program.frmSample())->isVisible());
    // The field option chosen on the activity screen carries through to the results screen's type.
    EXPECT_EQ(t.program.frmResult().resultType(), rl::frmResult::ResultType::Field);
    // The activity name typed earlier survives the pages that came after it.
    EXPECT_EQ(act.txtNewActivity.text(), "FM-01");
}

// A new trip defined on its own screen, through the windows, up to the visit screen.
TEST_F(RoadThroughTheWindows, NewTripToTheVisitScreen)
{
    logOnForANewBatchFile();
    hand.type(logon.txtNewFile, "winter");
    hand.click(logon.cmdAccept);
    hand.click(logon.cmdFormatNext);
    hand.pickRow(logon.MSHFlexOrganization, "REEDBAY");
    hand.click(logon.chkNewTrip);
    hand.type(logon.txtTrip, "RB-2025-WINTER");
    // Accepting a new trip name opens the new-trip screen rather than the trip list.
    hand.click(logon.cmdTripAccept);

    auto& trip = t.program.frmNewTrip();
    ASSERT_TRUE(trip.visible());
    hand.pick(trip.lstTripProjects, "LAKES   \t\tLakes Trophic Status Survey");
    hand.click(trip.cmdTripDate);
    hand.click(trip.optStartDate);
    hand.pickDay(trip.Calendar1, 14);
    hand.click(trip.optStartTime);
    hand.type(trip.txtStartHour, "8");
    // The minutes typed straight over the prefilled "00".
    hand.type(trip.txtStartMinute, "30");
    hand.pick(trip.lstTimeZone, "GMT Greenwich Mean Time");
    hand.click(trip.cmdTimeAccept);
    // Hour 8 and minute 30 give "0830": the hour is padded to two digits.
    EXPECT_EQ(trip.lblNewTripStartTime.caption(), "0830");
    EXPECT_EQ(trip.lblNewTripStartTimeZone.caption(), "GMT");
    hand.click(trip.cmdOption);
    hand.type(trip.txtTripName, "Winter low-flow survey");
    hand.click(trip.cmdTripContinue);
    hand.click(trip.cmdContinue);

    auto& start = t.program.frmStart();
    ASSERT_TRUE(start.visible());
    // The start screen takes the new trip's id and name, and lists only the one project chosen for
    // it.
    EXPECT_EQ(start.lblTripSelect.caption(), "RB-2025-WINTER");
    EXPECT_EQ(start.lblTripSelectName.caption(), "Winter low-flow survey");
    EXPECT_EQ(start.lstProjects.items(),
              (std::vector<std::string>{"LAKES   \t\tLakes Trophic Status Survey"}));
}

// Files > New again on the organization page, through the windows: the start window offers the
// new file's name alone, and the KAV file goes on from there.
TEST_F(RoadThroughTheWindows, ANewFileChosenAgainStartsOnAnEmptyPage)
{
    logOnForANewBatchFile();
    hand.type(logon.txtNewFile, "first");
    hand.click(logon.cmdAccept);
    hand.click(logon.cmdFormatNext);
    hand.pickRow(logon.MSHFlexOrganization, "REEDBAY");
    hand.click(logon.chkExistingTrip);

    // Chooses New > KAV while the organization page is still up.
    hand.choose({&logon.mnuFiles, &logon.mnuNewFile, &logon.mnuNew}, logon.mnuNewKAV);
    QApplication::processEvents();
    // Found through the file-name box, which stays shown after the menu choice.
    gui::FormWindow& w = hand.window(logon.txtNewFile);
    // Each of these frames must be hidden, or never rendered at all.
    for (const ui::Control* gone : std::initializer_list<const ui::Control*>{
             &logon.FrameOrganization, &logon.frameOrgDisplay, &logon.frameTrip})
        EXPECT_FALSE(w.widgetFor(*gone) && w.widgetFor(*gone)->isVisible()) << gone->name();
    EXPECT_EQ(logon.txtNewFile.text(), "");
    // The first batch file, accepted earlier, reads back as empty.
    EXPECT_EQ(t.file("c:\\reedlark\\batchfile\\first.txt"), "");

    hand.type(logon.txtNewFile, "lakes");
    hand.click(logon.cmdAccept);
    hand.click(logon.cmdFormatNext);
    hand.pickRow(logon.MSHFlexOrganization, "REEDBAY");
    // The KAV path goes from the organization straight to the start window, with no trip page.
    hand.click(logon.cmdKavContinue);
    EXPECT_TRUE(renderer.window(t.program.frmStart())->isVisible());
    EXPECT_TRUE(std::filesystem::exists(t.path("c:\\reedlark\\kav\\lakes.txt")));
}

// Without the database: the reference lists exported earlier carry a batch visit from the mode
// choice to the activity screen, every step a click or a keystroke in the windows.
TEST_F(RoadThroughTheWindows, StandAloneVisitToTheActivityScreen)
{
    // Writes files under the program's drive, as an earlier export would have left them.
    auto put = [this](const std::string& path, const std::string& bytes) {
        test::writeBytes(t.path(path), bytes);
    };
    const std::string project = "REEDBAY  RIVMON    River Monitoring Network";
    const std::string station = "RB-RIV-002     \tReed River below Abbey Weir";
    // Lines end in CR LF, one organization per line.
    put("c:\\reedlark\\import\\organization\\organization.txt", "FENWATCH\r\nREEDBAY\r\n");
    put("c:\\reedlark\\import\\REEDBAY\\projects.txt", project + "\r\n");
    put("c:\\reedlark\\import\\REEDBAY\\projects\\RIVMON.txt", station + "\r\n");

    // Stand-alone mode needs no logon, so the road starts at the mode choice.
    hand.click(logon.chkStandAlone);
    hand.click(logon.cmdHalvenContinue);
    auto& sa = t.program.frmStandAlone();
    ASSERT_TRUE(sa.visible());
    // Opens Files, then New, and chooses Results on the stand-alone window.
    hand.choose({&sa.mnuFiles, &sa.mnuNew}, sa.mnuResults);
    hand.click(sa.chkBatch);
    hand.click(sa.cmdOptionNext);
    hand.type(sa.txtNewFile, "fieldday");
    hand.click(sa.cmdAccept);
    hand.pick(sa.lstOrganization, "REEDBAY");
    hand.click(sa.cmdOrganizationAccept);
    hand.type(sa.txtTripID, "RB-FIELD-1");
    hand.click(sa.cmdTripAccept);

    auto& trip = t.program.frmNewTrip();
    ASSERT_TRUE(trip.visible());
    // The trip project list shows the projects.txt line unchanged, padding included.
    hand.pick(trip.lstTripProjects, project);
    hand.click(trip.cmdTripDate);
    hand.click(trip.optStartDate);
    hand.pickDay(trip.Calendar1, 12);
    hand.click(trip.cmdOption);
    hand.click(trip.cmdTripContinue);
    hand.click(trip.cmdContinue);

    // Continuing from the trip returns to the stand-alone window, not to the start window.
    ASSERT_TRUE(sa.visible());
    hand.pick(sa.lstProject, project);
    hand.pick(sa.lstStations, station);
    hand.type(sa.txtVisit, "1");
    hand.click(sa.cmdStationNext);
    hand.click(sa.optChangeDateYes);
    hand.pickDay(sa.calStandAlone, 12);
    hand.click(sa.optStartTime);
    hand.type(sa.txtStartHour, "9");
    hand.pick(sa.lstStartTimeZone, "GMT Greenwich Mean Time");
    // Typing only the hour 9 gives "0900".
    EXPECT_EQ(sa.lblStartTime.caption(), "0900");
    hand.click(sa.cmdSave);

    auto& act = t.program.frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblTripId.caption(), "RB-FIELD-1");
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-002");
    EXPECT_EQ(act.lblVisit.caption(), "1");
    EXPECT_EQ(act.lblVisitStartDate.caption(), "12-12-2026");
}

}  // namespace
