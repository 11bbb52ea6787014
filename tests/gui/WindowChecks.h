#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QWidget>
#include <map>
#include <vector>

#include "gui/FormWindow.h"
#include "gui/Renderer.h"

namespace guitest {

// In every container the front end lays out itself: the shown children do not overlap and
// lie wholly inside it.
inline void expectTidy(QWidget* container, const QString& where)
{
    std::vector<QWidget*> shown;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(container))
            shown.push_back(w);
    }
    if (container->layout()) {
        const QRect inside = container->rect();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QString name = where + "/" + shown[i]->objectName();
            EXPECT_TRUE(inside.contains(shown[i]->geometry()))
                << name.toStdString() << " is cut off";
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << name.toStdString() << " overlaps " << shown[j]->objectName().toStdString();
        }
    }
    for (QWidget* w : shown)
        if (qobject_cast<QGroupBox*>(w))
            expectTidy(w, where + "/" + w->objectName());
}

// The window fits the 1280 by 1024 screen the program is used on and shows all it holds
// without scrolling.
inline void expectFitsTheScreen(QMainWindow* window, const QString& where)
{
    const QSize frame = window->frameGeometry().size();
    EXPECT_LE(frame.width(), 1280) << where.toStdString();
    EXPECT_LE(frame.height(), 1024) << where.toStdString();
    if (auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget())) {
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

// A screen's window keeps its place and size from the first time it is drawn.
class SteadyWindows {
public:
    void expectSteady(QMainWindow* window, const QString& where)
    {
        const QRect now(window->pos(), window->size());
        auto& [seen, first] = m_first[window];
        if (seen == window)
            EXPECT_EQ(now, first) << where.toStdString() << " moved or changed its size";
        else  // a new window, perhaps where a discarded one was
            m_first[window] = {window, now};
    }

private:
    std::map<const QMainWindow*, std::pair<QPointer<QMainWindow>, QRect>> m_first;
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
    QApplication::processEvents();
    expectFitsTheScreen(w, path);
    expectOnScreen(w, path);
    expectWholeMenuBar(w, path);
    expectWholeCells(w, path);
    expectCaptionsOverColumns(w, path);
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
        expectTidy(w->centralWidget(), name);
}

}  // namespace guitest
