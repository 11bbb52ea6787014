#include "gui/Renderer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>

#include "context/Program.h"
#include "gui/FormWindow.h"
#include "ui/Form.h"

namespace gui {

Renderer::Renderer(QStringList pictureFolders) : m_pictures(std::move(pictureFolders)) {}

Renderer::Renderer(rl::Program& program, QStringList pictureFolders)
    : m_program(&program), m_pictures(std::move(pictureFolders))
{
    program.onFormCreated = [this](ui::Form& f) { attach(f); };
    program.onFormDiscarded = [this](ui::Form& f) { discard(f); };
    program.onEnded = [this] { endProgram(); };
    for (ui::Form* f : program.loadedForms())
        attach(*f);
}

Renderer::~Renderer()
{
    if (m_program) {
        m_program->onFormCreated = nullptr;
        m_program->onFormDiscarded = nullptr;
        m_program->onEnded = nullptr;
    }
    for (auto& [form, window] : m_windows) {
        const_cast<ui::Form*>(form)->onUserActionDone = nullptr;
        const_cast<ui::Form*>(form)->onRepaint = nullptr;
    }
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

FormWindow* Renderer::attach(ui::Form& form)
{
    auto& slot = m_windows[&form];
    if (!slot) {
        // The window's widgets are built at its first drawing, once the screen has loaded.
        slot = std::make_unique<FormWindow>(form, m_pictures);
        form.onUserActionDone = [this] { sync(); };
        // A long step repaints without taking the person's next action early.
        form.onRepaint = [this] {
            sync();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }
    return slot.get();
}

void Renderer::discard(ui::Form& form)
{
    auto it = m_windows.find(&form);
    if (it == m_windows.end())
        return;
    // The screen outlives its window until the action that discarded it is done, and that
    // action's end still redraws the screens shown in its place.
    form.onRepaint = nullptr;
    FormWindow* w = it->second.release();
    m_windows.erase(it);
    w->detach();
    w->hide();
    // The discard may come from inside one of this window's own signals.
    w->deleteLater();
}

FormWindow* Renderer::window(const ui::Form& form) const
{
    auto it = m_windows.find(&form);
    return it == m_windows.end() ? nullptr : it->second.get();
}

void Renderer::sync()
{
    // A redraw never acts on the model, but a window made during one must be drawn too.
    if (m_syncing) {
        m_again = true;
        return;
    }
    m_syncing = true;
    do {
        m_again = false;
        syncOnce();
    } while (m_again);
    m_syncing = false;
    if (!m_ended)
        emit synced();
}

void Renderer::syncOnce()
{
    if (m_ended)
        return;
    for (auto& [form, window] : m_windows)
        window->sync();
    // Windows that appear first, then those that go: the application never sees none open.
    for (auto& [form, window] : m_windows)
        window->applyVisibility(true);
    for (auto& [form, window] : m_windows)
        window->applyVisibility(false);

    bool busy = false;
    for (auto& [form, window] : m_windows)
        busy |= form->visible() && form->busy();
    if (busy != m_busy) {
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}

void Renderer::endProgram()
{
    if (m_ended)
        return;
    // What the end emptied (a password box) is drawn so, and overwritten in the widget.
    sync();
    m_ended = true;
    for (auto& [form, window] : m_windows)
        window->hide();
    if (m_busy) {
        m_busy = false;
        QApplication::restoreOverrideCursor();
    }
    emit programEnded();
}

}  // namespace gui
