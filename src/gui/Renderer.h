#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

#include "gui/Pictures.h"

namespace rl {
class Program;
}
namespace ui {
class Form;
}

namespace gui {

class FormWindow;

// Draws every screen of the model as a window and keeps the windows in step with it: after
// each person's action every window is redrawn where its controls changed, shown or hidden as
// its screen is; windows come and go with the screens.
class Renderer : public QObject {
    Q_OBJECT
public:
    // Follows a program: a window for every screen it makes, from now on and already made.
    explicit Renderer(rl::Program& program, QStringList pictureFolders = {});
    // Screens attached one by one (a test's own screen).
    explicit Renderer(QStringList pictureFolders = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    FormWindow* attach(ui::Form& form);
    // The screen is about to go: its window stops reaching it and is removed.
    void discard(ui::Form& form);
    FormWindow* window(const ui::Form& form) const;

    // Redraws every window from the model. Runs after every person's action by itself; call it
    // after the model changed by other means (the program's start).
    void sync();

signals:
    // Every window was drawn anew (after a person's action, or a sync() asked for).
    void synced();
    // The program ended (Exit, Quit): the windows are gone and the application may quit.
    void programEnded();

private:
    void syncOnce();
    void endProgram();

    rl::Program* m_program = nullptr;
    Pictures m_pictures;
    std::map<const ui::Form*, std::unique_ptr<FormWindow>> m_windows;
    bool m_syncing = false;
    bool m_again = false;
    bool m_busy = false;
    bool m_ended = false;
};

}  // namespace gui
