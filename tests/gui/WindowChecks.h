#pragma once

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "ui/ui.h"

// A place in a failure message: "x,y wxh".
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace guitest {

// In every container the shown children do not overlap and lie wholly inside it (a child of
// no size draws nothing).
inline void expectTidy(QWidget* container, const QString& where)
{
    std::vector<QWidget*> shown;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(container) && !w->size().isEmpty())
            shown.push_back(w);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString name = where + "/" + shown[i]->objectName();
        const QRect at = shown[i]->geometry();
        EXPECT_TRUE(container->rect().contains(at))
            << name.toStdString() << " is cut off: " << ::testing::PrintToString(at) << " in "
            << ::testing::PrintToString(container->rect());
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(at.intersects(shown[j]->geometry()))
                << name.toStdString() << " " << ::testing::PrintToString(at) << " overlaps "
                << shown[j]->objectName().toStdString() << " "
                << ::testing::PrintToString(shown[j]->geometry());
    }
    for (QWidget* w : shown)
        if (qobject_cast<QGroupBox*>(w) || dynamic_cast<gui::TurnPlace*>(w))
            expectTidy(w, where + "/" + w->objectName());
}

// Under a window manager a window takes the size it asked for a moment later, as the person
// sees it: what is checked is the size it settles at (offscreen it has it at once).
inline void untilSettled(const std::function<bool()>& settled)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        // Whether it settled is for the check that follows to tell.
        (void)QTest::qWaitFor(settled, 1000);
}

// The window fits the 1280 by 1024 screen the program is used on and shows all it holds
// without scrolling.
inline void expectFitsTheScreen(QMainWindow* window, const QString& where)
{
    const QSize frame = window->frameGeometry().size();
    EXPECT_LE(frame.width(), 1280) << where.toStdString();
    EXPECT_LE(frame.height(), 1024) << where.toStdString();
    if (auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget())) {
        untilSettled([scroll] {
            return !scroll->verticalScrollBar()->isVisible() &&
                   !scroll->horizontalScrollBar()->isVisible();
        });
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
            << where.toStdString() << " scrolls down: " << scroll->widget()->height() << " in "
            << scroll->viewport()->height();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
            << where.toStdString() << " scrolls across";
    }
}

// The window, its title bar and borders stand wholly inside the room the screen leaves.
inline void expectOnScreen(QMainWindow* window, const QString& where)
{
    const QRect room = window->screen()->availableGeometry();
    const QRect outer(window->pos(), window->size() + QSize(16, 40));
    EXPECT_TRUE(room.contains(outer))
        << where.toStdString() << " stands at " << outer.x() << "," << outer.y() << " size "
        << outer.width() << "x" << outer.height();
}

// Every menu of the menu bar is shown on it, none folded away behind its "more" button.
inline void expectWholeMenuBar(QMainWindow* window, const QString& where)
{
    QMenuBar* bar = window->menuBar();
    if (bar->actions().isEmpty())
        return;
    if (auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button")) {
        EXPECT_FALSE(more->isVisible()) << where.toStdString() << " folds menus away";
    }
    for (QAction* a : bar->actions()) {
        if (a->isVisible()) {
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a)))
                << where.toStdString() << ": menu " << a->text().toStdString() << " is cut off";
        }
    }
}

// Each caption of a grid's header row stands over its own column and is read whole.
inline void expectCaptionsOverColumns(QWidget* window, const QString& where)
{
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        QHeaderView* header = t->horizontalHeader();
        if (!t->isVisible() || !header->isVisible())
            continue;
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* item = t->horizontalHeaderItem(c);
            if (t->isColumnHidden(c) || !item)
                continue;
            const std::string name = where.toStdString() + "/" + t->objectName().toStdString() +
                                     " \"" + item->text().toStdString() + "\"";
            EXPECT_EQ(header->sectionViewportPosition(c), t->columnViewportPosition(c)) << name;
            EXPECT_EQ(header->sectionSize(c), t->columnWidth(c)) << name;
            for (const QString& line : item->text().split('\n'))
                EXPECT_LE(header->fontMetrics().horizontalAdvance(line), t->columnWidth(c))
                    << name << " is wider than its column";
        }
    }
}

// A screen's window keeps its place and size from the moment it appears, and where the
// window fixed its controls' places, every control keeps its place while it stays on view (a
// frame its top left corner).
class SteadyWindows {
public:
    SteadyWindows() { QApplication::instance()->installEventFilter(&m_appearing); }
    ~SteadyWindows() { QApplication::instance()->removeEventFilter(&m_appearing); }
    SteadyWindows(const SteadyWindows&) = delete;
    SteadyWindows& operator=(const SteadyWindows&) = delete;

    void expectSteady(QMainWindow* window, const QString& where)
    {
        // Where its inside stands on the screen, as its controls are placed from there. A window
        // grows and shrinks with the page of its step, from a corner that stays.
        const QRect now = window->geometry();
        auto& [seen, first] = m_first[window];
        if (seen == window && first.isValid()) {
            EXPECT_EQ(now.topLeft(), first.topLeft()) << where.toStdString() << " moved";
        } else {  // a new window, perhaps where a discarded one was, or one just framed
            if (seen != window)
                m_places[window].clear();
            m_first[window] = {window, now};
        }
        auto* form = dynamic_cast<gui::FormWindow*>(window);
        if (!form || !form->placesFixed())
            return;
        auto& places = m_places[window];
        for (const ui::Control* c : form->form().controls()) {
            QWidget* w = form->widgetFor(*c);
            // A control off view may come back elsewhere: only what the person sees stays put.
            if (!w || !w->isVisible()) {
                places.erase(c);
                continue;
            }
            // A frame grows and shrinks with what it shows at its right and bottom edges, as
            // the window does, and a value on one line widens as it grows longer.
            const QRect at(w->mapTo(window, QPoint()),
                           c->kind() == ui::Kind::Frame  ? QSize()
                           : c->kind() == ui::Kind::Label ? QSize(0, w->height())
                                                          : w->size());
            if (auto it = places.find(c); it == places.end())
                places.emplace(c, at);
            else
                EXPECT_EQ(at, it->second)
                    << where.toStdString() << "/" << c->name() << " moved from where it was seen";
        }
    }

private:
    // A window that appears anew (perhaps where a discarded one was) is seen afresh.
    class Appearing : public QObject {
    public:
        explicit Appearing(SteadyWindows& steady) : m_steady(steady) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* w = e->type() == QEvent::Show ? dynamic_cast<gui::FormWindow*>(o) : nullptr;
            if (w && !w->testAttribute(Qt::WA_DontShowOnScreen)) {
                // Seen from the first step after its window manager framed it.
                auto& [seen, first] = m_steady.m_first[w];
                if (seen != w)
                    m_steady.m_first[w] = {w, QRect()};
                // Shown again, nothing of it was on view: its controls are seen afresh.
                m_steady.m_places[w].clear();
            }
            return false;
        }

    private:
        SteadyWindows& m_steady;
    };

    std::map<const QMainWindow*, std::pair<QPointer<QMainWindow>, QRect>> m_first;
    std::map<const QMainWindow*, std::map<const ui::Control*, QRect>> m_places;
    Appearing m_appearing{*this};
};

// No grid shows a row as chosen before the person chose one (a grid typed into shows the cell
// being typed into).
inline void expectNothingChosenForThePerson(gui::FormWindow* window, const QString& where)
{
    for (const ui::Control* c : window->form().controls()) {
        if (c->kind() != ui::Kind::FlexGrid && c->kind() != ui::Kind::BoundGrid)
            continue;
        const auto& grid = static_cast<const ui::FlexGrid&>(*c);
        auto* t = qobject_cast<QTableWidget*>(window->widgetFor(grid));
        if (!t || !t->isVisible() || grid.picked() || grid.KeyPress)
            continue;
        EXPECT_TRUE(t->selectedItems().isEmpty())
            << where.toStdString() << "/" << c->name() << " shows a row chosen";
    }
}

// Labels right before a grid are its captions: the one next to it is never drawn on its own
// while the grid is shown, but in the grid's header row.
inline void expectCaptionsInTheHeaderRow(gui::FormWindow* window, const QString& where)
{
    const auto& all = window->form().controls();
    std::vector<const ui::Control*> drawn;
    for (const ui::Control* c : all)
        if (window->widgetFor(*c))
            drawn.push_back(c);
    for (std::size_t i = 2; i < drawn.size(); ++i) {
        const ui::Control* grid = drawn[i];
        if (grid->kind() != ui::Kind::FlexGrid && grid->kind() != ui::Kind::BoundGrid)
            continue;
        auto* t = qobject_cast<QTableWidget*>(window->widgetFor(*grid));
        const ui::Control* next = drawn[i - 1];
        const ui::Control* before = drawn[i - 2];
        // A label empty as the window was built holds a value to come (the trip picked), never a
        // column's caption.
        if (!t->isVisible() || next->kind() != ui::Kind::Label ||
            before->kind() != ui::Kind::Label || next->container() != grid->container() ||
            before->container() != grid->container() || !next->visible() ||
            window->heldAValueToCome(*next))
            continue;
        // Captions read alike (all "Name:" or all "Name"); a caption and its value do not.
        std::size_t first = i - 1;
        while (first > 0 && drawn[first - 1]->kind() == ui::Kind::Label &&
               drawn[first - 1]->container() == grid->container())
            --first;
        bool alike = true;
        for (std::size_t j = first; j < i; ++j)
            alike = alike && drawn[j]->caption().ends_with(':') == next->caption().ends_with(':');
        if (!alike)
            continue;
        EXPECT_FALSE(window->widgetFor(*next)->isVisible())
            << where.toStdString() << "/" << next->name() << " stands apart from " << grid->name();
        EXPECT_TRUE(t->horizontalHeader()->isVisible())
            << where.toStdString() << "/" << grid->name() << " has no header row";
    }
}

// Every control the screen shows is drawn: the window never hides what the screen offers.
inline void expectDrawnAsShown(gui::FormWindow* window, const QString& where)
{
    for (const ui::Control* c : window->form().controls()) {
        // A label with nothing in it yet draws nothing either.
        if (!c->seen() || !window->drawsApart(*c) ||
            (c->kind() == ui::Kind::Label && c->caption().empty()))
            continue;
        EXPECT_TRUE(window->widgetFor(*c)->isVisible())
            << where.toStdString() << "/" << c->name() << " is shown by its screen, not drawn";
    }
}

// No panel on the window stands empty: a label standing on it alone with nothing in it yet
// (a value still to come) is not drawn as a bare box, unless it has a colour of its own.
inline void expectNoEmptyPanel(gui::FormWindow* window, const QString& where)
{
    for (const ui::Control* c : window->form().controls())
        if (QWidget* w = window->widgetFor(*c); w && c->kind() == ui::Kind::Label &&
                                                w->parentWidget() == window->surface() &&
                                                w->isVisible() && c->caption().empty() &&
                                                c->backColor() == ui::Control::kDefaultBackColor)
            ADD_FAILURE() << where.toStdString() << "/" << c->name()
                          << " stands on the window as an empty panel";
}

// A caption ("Medium:") and the list or box declared right after it in its frame: while the box
// is drawn and the screen shows the caption, the caption is drawn beside the box (on its left, on
// the rows it spans) or right over it (a list standing under its caption, or under the pick
// beside its caption).
inline void expectCaptionsBesideTheirBoxes(gui::FormWindow* window, const QString& where)
{
    const auto& all = window->form().controls();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const ui::Control* caption = all[i];
        const ui::Control* box = all[i + 1];
        const ui::Kind kind = box->kind();
        if (caption->kind() != ui::Kind::Label || !caption->caption().ends_with(':') ||
            caption->container() != box->container() || !caption->seen() ||
            (kind != ui::Kind::ListBox && kind != ui::Kind::TextBox &&
             kind != ui::Kind::ComboBox && kind != ui::Kind::DataCombo))
            continue;
        QWidget* b = window->widgetFor(*box);
        QWidget* c = window->widgetFor(*caption);
        if (!b || !c || !b->isVisible() || box->width() > 0)
            continue;
        const std::string name = where.toStdString() + "/" + caption->name();
        ASSERT_TRUE(c->isVisible()) << name << " is not drawn beside " << box->name();
        const QRect at(c->mapTo(window, QPoint()), c->size());
        const QRect boxAt(b->mapTo(window, QPoint()), b->size());
        const bool beside = at.right() < boxAt.left() && at.top() < boxAt.bottom() &&
                            at.bottom() > boxAt.top() && boxAt.left() - at.right() < 200;
        const bool over = at.bottom() < boxAt.top() && boxAt.top() - at.bottom() < 24 &&
                          at.left() < boxAt.right();
        EXPECT_TRUE(beside || over) << name << " " << ::testing::PrintToString(at)
                                    << " stands apart from " << box->name() << " "
                                    << ::testing::PrintToString(boxAt);
    }
}

// Every text shown is read whole: a wrapping label, a message filled in later too, is as tall as
// its lines at its width with no word past its edge, a button as wide as its caption.
inline void expectNoTextCut(gui::FormWindow* window, const QString& where)
{
    for (const ui::Control* c : window->form().controls()) {
        QWidget* w = window->widgetFor(*c);
        if (!w || !w->isVisible() || w->size().isEmpty())
            continue;
        const std::string name = where.toStdString() + "/" + c->name();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << name << " cuts its lines at " << label->width() << " wide";
                // A word wider than the label runs past its edge.
                const QStringList words = label->text().split(
                    QRegularExpression(QStringLiteral("[\\s\\x{200B}]")), Qt::SkipEmptyParts);
                for (const QString& word : words)
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(word),
                              label->contentsRect().width())
                        << name << " runs \"" << word.toStdString() << "\" past its edge";
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << name << " cuts \"" << button->text().toStdString() << "\"";
        }
    }
}

// At each step one button leads on: no two buttons of one caption ("Next =>", "Continue") can
// be clicked at once on a screen.
inline void expectOneWayOnPerCaption(gui::FormWindow* window, const QString& where)
{
    std::map<QString, const ui::Control*> byCaption;
    for (const ui::Control* c : window->form().controls()) {
        if (c->kind() != ui::Kind::CommandButton || !c->usable())
            continue;
        QString caption = QString::fromStdString(c->caption());
        caption.remove(QStringLiteral("=>")).remove(QStringLiteral("<="));
        caption = caption.trimmed().toLower();
        // The buttons that lead on to the next step; others ("Yes", "Clear") act on what stands
        // beside them.
        if (caption != QStringLiteral("next") && caption != QStringLiteral("continue"))
            continue;
        auto [at, added] = byCaption.emplace(caption, c);
        EXPECT_TRUE(added) << where.toStdString() << ": " << at->second->name() << " and "
                           << c->name() << " both lead on as \"" << c->caption() << "\"";
    }
}

// A person reaches a control where its window draws it: the widget under the pointer at its
// middle is that control's, drawn and enabled, covered by nothing.
inline void expectReachable(gui::Renderer& renderer, const ui::Control& c, const QString& where)
{
    if (c.kind() == ui::Kind::Menu)
        return;
    gui::FormWindow* window = renderer.window(c.form());
    ASSERT_TRUE(window && window->isVisible())
        << where.toStdString() << ": " << c.form().name() << " has no window shown";
    QWidget* widget = window->widgetFor(c);
    if (!widget)
        return;
    const std::string name = where.toStdString() + "/" + c.form().name() + "." + c.name();
    ASSERT_TRUE(widget->isVisible()) << name << " is not drawn";
    EXPECT_TRUE(widget->isEnabled()) << name << " is drawn disabled";
    // Clipped by every container it stands in: the part a person can see of it.
    QRect seen = widget->rect();
    for (QWidget* at = widget; at != window && at->parentWidget(); at = at->parentWidget())
        seen = seen.translated(at->pos()) & at->parentWidget()->rect();
    ASSERT_FALSE(seen.isEmpty()) << name << " is wholly scrolled or cut away";
    seen.translate(-widget->mapTo(window, QPoint()));
    QWidget* under = window->childAt(widget->mapTo(window, seen.center()));
    EXPECT_TRUE(under == widget || widget->isAncestorOf(under))
        << name << " is covered by " << (under ? under->objectName().toStdString() : "nothing");
}

// `lower` stands right under `upper` in their window, a row's spacing apart: no band of room
// kept for a page not shown stands between them.
inline void expectRightUnder(gui::Renderer& renderer, const ui::Control& upper,
                             const ui::Control& lower)
{
    gui::FormWindow* window = renderer.window(upper.form());
    ASSERT_TRUE(window && window->widgetFor(upper) && window->widgetFor(lower));
    const QWidget* u = window->widgetFor(upper);
    const QWidget* l = window->widgetFor(lower);
    ASSERT_TRUE(u->isVisible() && l->isVisible());
    const QRect above(u->mapTo(window, QPoint()), u->size());
    const QRect below(l->mapTo(window, QPoint()), l->size());
    EXPECT_GT(below.top(), above.bottom()) << lower.name() << " is not under " << upper.name();
    EXPECT_LE(below.top() - above.bottom(), 12)
        << lower.name() << " stands " << below.top() - above.bottom() << " px under "
        << upper.name();
}

// What `frame` shows stands together from its top, less than a line apart: no band of room kept
// for a page not shown parts it (a page keeps the place it took under a message since gone).
inline void expectNoBandIn(gui::Renderer& renderer, const ui::Control& frame)
{
    gui::FormWindow* window = renderer.window(frame.form());
    ASSERT_TRUE(window && window->widgetFor(frame));
    const QWidget* box = window->widgetFor(frame);
    ASSERT_TRUE(box->isVisible());
    std::vector<std::pair<int, int>> rows;
    for (const QObject* o : box->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && !w->isWindow() && w->isVisibleTo(box) && !w->size().isEmpty())
            rows.emplace_back(w->geometry().top(), w->geometry().bottom());
    ASSERT_FALSE(rows.empty()) << frame.name() << " shows nothing";
    std::sort(rows.begin(), rows.end());
    // Under the frame's caption and margin; then less than a line of a page.
    constexpr int kTop = 40;
    constexpr int kApart = 32;
    EXPECT_LE(rows.front().first, kTop)
        << frame.name() << " starts with a band of " << rows.front().first << " px";
    int bottom = rows.front().second;
    for (const auto& [top, end] : rows) {
        EXPECT_LE(top - bottom, kApart)
            << frame.name() << " has a band of " << top - bottom << " px at " << bottom;
        bottom = std::max(bottom, end);
    }
    EXPECT_LE(box->height() - 1 - bottom, kApart)
        << frame.name() << " ends with a band of " << box->height() - 1 - bottom << " px";
}

// Only the window of the step the person is on is drawn, and it takes their actions: every
// other window shown is one `together(step's screen, other screen)` names as shown beside it on
// purpose. A window the road has left is not on view, so it offers nothing.
inline void expectOnlyItsStepOnView(
    gui::Renderer& renderer, const ui::Control& c, const QString& where,
    const std::function<bool(const std::string&, const std::string&)>& together)
{
    const std::string at = where.toStdString() + "/" + c.form().name() + "." + c.name();
    gui::FormWindow* own = renderer.window(c.form());
    ASSERT_TRUE(own && own->isVisible()) << at << ": its screen has no window shown";
    EXPECT_TRUE(own->isEnabled()) << at << ": its window takes no action";
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = dynamic_cast<gui::FormWindow*>(top);
        if (!w || w == own || !w->isVisible())
            continue;
        EXPECT_TRUE(together(c.form().name(), w->form().name()))
            << at << ": " << w->form().name() << " is still on view"
            << (w->isEnabled() ? ", its controls live" : "");
    }
}

// The share of the window's inside that its step's content covers: the screen's shown frames
// and the controls standing on it alone with the room of the panel drawn under them (each page
// of a turn as it stands), joined as the panels are drawn (one panel over those that touch),
// over the room inside the window's borders and menus. A window as large as its step leaves
// only its margins and the room between panels empty.
inline double takenShare(gui::FormWindow* window)
{
    std::vector<QRect> panels;
    for (QObject* o : window->surface()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w == window->faultPanel() || !w->isVisibleTo(window->surface()))
            continue;
        if (auto* turns = dynamic_cast<gui::TurnPlace*>(w)) {
            for (QWidget* m : turns->members())
                if (m->isVisibleTo(window->surface()))
                    panels.push_back(m->geometry().translated(turns->pos()) & turns->geometry());
            continue;
        }
        panels.push_back(qobject_cast<QGroupBox*>(w) ? w->geometry()
                                                     : w->geometry().adjusted(-8, -4, 8, 4));
    }
    QRegion covered;
    for (const QRect& r : gui::Surface::joined(std::move(panels)))
        covered += r;
    const QSize whole = window->centralWidget()->size();
    if (whole.isEmpty())
        return 1.0;
    double area = 0;
    for (const QRect& r : covered.intersected(QRect(QPoint(), whole)))
        area += double(r.width()) * r.height();
    return area / (double(whole.width()) * whole.height());
}

// The blocks a step shows on the window's surface, each with its place: where a window stands
// empty, what stands far apart.
inline std::string shownBlocks(gui::FormWindow* window)
{
    std::string out;
    for (QObject* o : window->surface()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w == window->faultPanel() || !w->isVisibleTo(window->surface()))
            continue;
        std::string name = w->objectName().toStdString();
        if (auto* turns = dynamic_cast<gui::TurnPlace*>(w))
            for (QWidget* m : turns->members())
                if (m->isVisibleTo(window->surface()))
                    name += "/" + m->objectName().toStdString();
        out += "\n  " + name + " " + ::testing::PrintToString(w->geometry());
    }
    return out;
}

// The least share of its window every screen's step covers (see takenShare()): half.
constexpr double kLeastTakenShare = 0.5;

// A window as large as its step and no larger: no room beyond what it shows but its margins
// (the window is only ever wider for its whole menu bar, or larger for a message), and what it
// shows covers enough of it.
inline void expectWindowTakenByItsStep(gui::FormWindow* window, const QString& where)
{
    QRect extent;
    for (QObject* o : window->surface()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() &&
                                                  w != window->faultPanel() &&
                                                  w->isVisibleTo(window->surface()))
            extent |= w->geometry();
    // Beyond the margins, less than a line: the least size a window's frame keeps.
    constexpr int kSlack = 16;
    const int menus =
        window->menuBar()->actions().isEmpty() ? 0 : window->menuBar()->sizeHint().width() + 8;
    if (extent.isValid())
        untilSettled([&] {
            const QSize now = window->centralWidget()->size();
            return now.width() <= std::max(extent.right() + 1 + 20 + kSlack, menus) &&
                   now.height() <= extent.bottom() + 1 + 16 + kSlack;
        });
    const QSize inside = window->centralWidget()->size();
    if (extent.isValid() && window->form().fault().empty()) {
        EXPECT_LE(inside.width(), std::max(extent.right() + 1 + 20 + kSlack, menus))
            << where.toStdString() << " is wider than its step: " << inside.width() << " for "
            << ::testing::PrintToString(extent);
        EXPECT_LE(inside.height(), extent.bottom() + 1 + 16 + kSlack)
            << where.toStdString() << " is taller than its step: " << inside.height() << " for "
            << ::testing::PrintToString(extent);
    }
    const double share = takenShare(window);
    EXPECT_GE(share, kLeastTakenShare)
        << where.toStdString() << ": its step covers " << int(share * 100) << "% of the window "
        << window->centralWidget()->width() << "x" << window->centralWidget()->height()
        << shownBlocks(window);
}

// What a person's action raises in the window they act in (a question, a refusal, a way on it
// makes usable) should stand beside the control they used, so that they see it without searching
// the window. Measured only while that control stays on view: a step that puts its page away and
// shows the next one raises a page, not a question. Near is within the room of a frame's list or
// grid of eight lines between the control and the frame after it, with the spacing around them.
// The roads measure it at every step and tell what stood farther (not yet held: see farthest()).
class RaisedDistances {
public:
    static constexpr int kNear = 240;

    // Before the person uses `c`: what its window shows and offers now.
    void using_(gui::Renderer& renderer, const ui::Control& c)
    {
        m_window = renderer.window(c.form());
        m_used = m_window ? m_window->widgetFor(c) : nullptr;
        m_usedName = c.form().name() + "." + c.name();
        m_before.clear();
        if (m_window && m_used)
            for (QWidget* w : raised(m_window))
                m_before.emplace(w);
    }

    // What a step still raises beyond kNear from the control that raised it, and the farthest
    // it stands on the walks today: the flow puts them there (the lone buttons' row heads it; a
    // frame under a turn's place stands below the largest page; one in another column rises to
    // its top). They may come nearer, never go farther; anything else stays within kNear.
    struct FarToday {
        const char* raised;
        const char* from;
        int apart;
    };
    static const std::vector<FarToday>& farToday()
    {
        static const std::vector<FarToday> rows{
            {"frmActivity.frameActTimeDateDisplay", "frmActivity.calActivity", 590},
            {"frmActivity.frameActivityComments", "frmActivity.txtNewActivity", 570},
            {"frmActivity.frameDateTimeOptions", "frmActivity.cmdOK", 509},
            {"frmActivity.frameDateTimeOptions", "frmActivity.txtNewActivity", 678},
            {"frmDataEntry.cmdChoices", "frmDataEntry.lstIndividual", 589},
            {"frmDataEntry.cmdLabTest", "frmDataEntry.lstIndividual", 472},
            {"frmNewTrip.cmdContinue", "frmNewTrip.cmdTripContinue", 433},
            {"frmStandAlone.cmdSave", "frmStandAlone.cmdStationNext", 559},
            {"frmStandAlone.cmdSave", "frmStandAlone.optChangeDateNo", 386},
            {"frmStart.cmdSave", "frmStart.MSHFlexALP", 507},
            {"frmStart.cmdSave", "frmStart.cmdAlpNext", 534},
            {"frmStart.cmdSave", "frmStart.cmdKavNext", 574},
            {"frmStart.cmdSave", "frmStart.optChangeDateNo", 671},
            {"frmStart.frameChangeDate", "frmStart.cmdAlpNext", 401},
        };
        return rows;
    }
    // The farthest `raised` may stand from `from`.
    static double farthestAllowed(const std::string& raised, const std::string& from)
    {
        for (const FarToday& f : farToday())
            if (raised == f.raised && from == f.from)
                return f.apart + 1;
        return kNear;
    }

    // After a step: every question frame newly on view in that window and every lone button
    // newly usable, measured from the control used; the farthest of each kept with `where`.
    // With `hold`, each must stand within what `farthestAllowed` gives.
    void measure(const std::string& where, bool hold = false)
    {
        if (!m_window || !m_used || !m_window->isVisible() || !m_used->isVisible())
            return;
        const std::vector<QWidget*> now = raised(m_window);
        const QRect used(m_used->mapTo(m_window, QPoint()), m_used->size());
        for (QWidget* w : now) {
            if (m_before.count(w) || w->isAncestorOf(m_used))
                continue;
            // A frame come on view with the frame holding it is measured by that one.
            bool inNew = false;
            for (QWidget* up = w->parentWidget(); up && up != m_window; up = up->parentWidget())
                inNew = inNew || (qobject_cast<QGroupBox*>(up) && !m_before.count(up) &&
                                  std::find(now.begin(), now.end(), up) != now.end() &&
                                  !up->isAncestorOf(m_used));
            if (inNew)
                continue;
            const QRect at(w->mapTo(m_window, QPoint()), w->size());
            const int dx = std::max({0, at.left() - used.right(), used.left() - at.right()});
            const int dy = std::max({0, at.top() - used.bottom(), used.top() - at.bottom()});
            const double apart = std::hypot(dx, dy);
            const std::string raisedName =
                m_window->form().name() + "." + w->objectName().toStdString();
            if (hold) {
                EXPECT_LE(apart, farthestAllowed(raisedName, m_usedName))
                    << raisedName << " drawn " << int(apart) << " px from " << m_usedName
                    << ", what raised it";
            }
            auto& far = m_farthest[raisedName + " from " + m_usedName];
            if (apart > far.first)
                far = {apart, where};
        }
    }

    // What stood beyond kNear from what raised it, farthest first, each with where.
    std::vector<std::string> farthest() const
    {
        std::vector<std::pair<double, std::string>> rows;
        for (const auto& [what, far] : m_farthest)
            if (far.first > kNear)
                rows.emplace_back(far.first, what + " (" + far.second + ")");
        std::sort(rows.rbegin(), rows.rend());
        std::vector<std::string> out;
        for (const auto& [apart, what] : rows)
            out.push_back(std::to_string(int(apart)) + " px  " + what);
        return out;
    }

private:
    // The question frames a window shows and the buttons standing on it alone that can be clicked.
    static std::vector<QWidget*> raised(gui::FormWindow* window)
    {
        std::vector<QWidget*> out;
        // A question or a message holds words and buttons to answer it, nothing to fill in.
        auto asks = [](QGroupBox* f) {
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisibleTo(f) && (qobject_cast<QAbstractItemView*>(w) ||
                                          qobject_cast<QLineEdit*>(w) ||
                                          qobject_cast<QCalendarWidget*>(w)))
                    return false;
            return true;
        };
        for (QGroupBox* f : window->surface()->findChildren<QGroupBox*>())
            if (f->isVisibleTo(window) && !f->size().isEmpty() && asks(f))
                out.push_back(f);
        for (QObject* o : window->surface()->children())
            if (auto* b = qobject_cast<QPushButton*>(o); b && b->isVisibleTo(window) && b->isEnabled())
                out.push_back(b);
        return out;
    }

    QPointer<gui::FormWindow> m_window;
    QPointer<QWidget> m_used;
    std::string m_usedName;
    std::set<QWidget*> m_before;
    std::map<std::string, std::pair<double, std::string>> m_farthest;
};

// After every step of a road, in every window shown: nothing the person saw moved, no two
// controls overlap, captions head their grids, no row looks chosen for the person.
class EveryStep {
public:
    EveryStep(gui::Renderer& renderer, SteadyWindows& steady)
        : m_connection(QObject::connect(&renderer, &gui::Renderer::synced,
                                        [this, &steady] { check(steady); }))
    {
    }
    ~EveryStep() { QObject::disconnect(m_connection); }
    EveryStep(const EveryStep&) = delete;
    EveryStep& operator=(const EveryStep&) = delete;

private:
    void check(SteadyWindows& steady)
    {
        ++m_step;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = dynamic_cast<gui::FormWindow*>(top);
            if (!w || !w->isVisible())
                continue;
            const QString where = QStringLiteral("step %1 %2").arg(m_step).arg(w->objectName());
            steady.expectSteady(w, where);
            expectTidy(w->surface(), where);
            expectDrawnAsShown(w, where);
            expectNoEmptyPanel(w, where);
            expectOneWayOnPerCaption(w, where);
            expectCaptionsInTheHeaderRow(w, where);
            expectNothingChosenForThePerson(w, where);
            expectCaptionsBesideTheirBoxes(w, where);
            expectNoTextCut(w, where);
        }
    }
    QMetaObject::Connection m_connection;
    int m_step = 0;
};

// Every cell of the shown grids is wide enough for its whole text.
inline void expectWholeCells(QWidget* window, const QString& where)
{
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (!t->isVisible())
            continue;
        QStyleOptionViewItem option;
        option.initFrom(t->viewport());
        option.font = t->font();
        option.widget = t;
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            for (int r = 0; r < t->rowCount(); ++r) {
                const QModelIndex at = t->model()->index(r, c);
                const int need = t->itemDelegateForIndex(at)->sizeHint(option, at).width() +
                                 (t->showGrid() ? 1 : 0);
                EXPECT_LE(need, t->columnWidth(c))
                    << where.toStdString() << "/" << t->objectName().toStdString() << " cuts \""
                    << at.data().toString().toStdString() << "\"";
            }
        }
    }
}

// No shown grid scrolls across: every column it shows stands in its width.
inline void expectGridsWhole(QWidget* window, const QString& where)
{
    for (QTableWidget* t : window->findChildren<QTableWidget*>())
        if (t->isVisible()) {
            EXPECT_FALSE(t->horizontalScrollBar()->isVisible())
                << where.toStdString() << "/" << t->objectName().toStdString() << " scrolls across";
        }
}

// Every item of the shown lists is read whole (a time zone's name, a project's line).
inline void expectWholeItems(QWidget* window, const QString& where)
{
    for (QListView* list : window->findChildren<QListView*>()) {
        if (!list->isVisible() || !list->model() || list->window() != window)
            continue;
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.font = list->font();
        option.widget = list;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex at = list->model()->index(r, 0);
            EXPECT_LE(list->itemDelegateForIndex(at)->sizeHint(option, at).width(),
                      list->viewport()->width())
                << where.toStdString() << "/" << list->objectName().toStdString() << " cuts \""
                << at.data().toString().toStdString() << "\"";
        }
    }
}

// The whole window as a picture, grown first to show all its content (the test screen is small).
inline QImage grabWhole(QMainWindow* window, QWidget* content)
{
    QSize whole = content->sizeHint().expandedTo(content->minimumSize());
    if (window->menuBar() && !window->menuBar()->actions().isEmpty())
        whole.rheight() += window->menuBar()->sizeHint().height();
    window->resize(whole.expandedTo(window->size()));
    return window->grab().toImage();
}

// Draws the screen as it stands, checks that it fits the screen with whole cells, and saves
// its picture to `path`.
inline void shootChecked(gui::Renderer& renderer, ui::Form& form, const QString& path,
                         SteadyWindows* steady = nullptr)
{
    renderer.sync();
    gui::FormWindow* w = renderer.window(form);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << path.toStdString();
    // A window shown again is framed first, then sized to its page.
    QApplication::processEvents();
    QApplication::processEvents();
    expectFitsTheScreen(w, path);
    expectOnScreen(w, path);
    expectWholeMenuBar(w, path);
    expectWholeCells(w, path);
    expectCaptionsOverColumns(w, path);
    expectCaptionsInTheHeaderRow(w, path);
    expectNothingChosenForThePerson(w, path);
    expectNoEmptyPanel(w, path);
    expectWindowTakenByItsStep(w, path);
    expectNoTextCut(w, path);
    if (steady)
        steady->expectSteady(w, path);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(w->grab().toImage().save(path));
}

// The picture of a page of a screen, <build>/screens/<prefix><name>.png, checked as above and
// with its layout tidy.
inline void shootPage(gui::Renderer& renderer, ui::Form& form, const QString& prefix,
                      const char* name, SteadyWindows* steady = nullptr)
{
    shootChecked(renderer, form,
                 QStringLiteral(REEDLARK_BINARY_DIR) + "/screens/" + prefix + name + ".png",
                 steady);
    if (gui::FormWindow* w = renderer.window(form))
        expectTidy(w->surface(), name);
}

}  // namespace guitest
