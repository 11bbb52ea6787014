#pragma once

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <vector>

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

// The whole window as a picture, grown first to show all its content (the test screen is small).
inline QImage grabWhole(QMainWindow* window, QWidget* content)
{
    QSize whole = content->sizeHint().expandedTo(content->minimumSize());
    if (window->menuBar() && !window->menuBar()->actions().isEmpty())
        whole.rheight() += window->menuBar()->sizeHint().height();
    window->resize(whole.expandedTo(window->size()));
    return window->grab().toImage();
}

}  // namespace guitest
