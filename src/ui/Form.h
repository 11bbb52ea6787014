#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "ui/Control.h"

namespace ui {

class CommandButton;
class Image;

// What controls need from outside the model: the database for data controls and folder
// listings for file, folder and drive lists. Paths are the program's own ("c:\reedlark\...").
struct Environment {
    base::QueryRunner* queries = nullptr;
    std::function<std::vector<std::string>(const std::string& dir)> listFiles;
    std::function<std::vector<std::string>(const std::string& dir)> listDirs;
    std::function<std::vector<std::string>()> listDrives;
};

// A screen: caption, visibility, busy pointer and its controls in declaration order.
// Every screen is modeless: show() and hide() never block.
class Form {
public:
    Form(Environment& env, std::string name, std::string caption = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& c);
    bool visible() const { return m_visible; }
    void show();
    void hide();
    // The hourglass pointer during long steps.
    bool busy() const { return m_busy; }
    void setBusy(bool b);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Size in twips.
    void setSize(int width, int height);

    // The picture tiled over the screen's background, behind its controls; it is painted,
    // never shown as a control of its own. None by default.
    void setBackground(const Image& image);
    const Image* background() const { return m_background; }

    const std::vector<Control*>& controls() const { return m_controls; }
    Control* find(const std::string& name) const;
    CommandButton* defaultButton() const;

    Control* focused() const { return m_focus; }

    // First touch of the screen: Form_Load runs once.
    bool loaded() const { return m_loaded; }
    void ensureLoaded();

    // A failure that a handler did not deal with, shown on this screen until dismissed.
    const std::string& fault() const { return m_fault; }
    void showFault(const std::string& message);
    void clearFault();

    // The boundary of one person's action: an error escaping the handlers is shown as a fault
    // and the values already entered stay.
    void userAction(const std::function<void()>& action);

    Environment& env() const { return m_env; }
    std::uint64_t revision() const { return m_revision; }

    // Runs after every person's action and fault, for a front end to redraw.
    std::function<void()> onUserActionDone;
    // Lets a front end redraw in the middle of a long step (the busy pointer, a line count).
    void repaintNow()
    {
        if (onRepaint)
            onRepaint();
    }
    std::function<void()> onRepaint;

protected:
    virtual void Form_Load() {}
    // Each show(): a screen loads there what the document holds for it.
    virtual void Form_Activate() {}

private:
    friend class Control;
    void add(Control* c) { m_controls.push_back(c); }
    void focusOn(Control* c);
    void touch() { ++m_revision; }

    Environment& m_env;
    std::string m_name, m_caption;
    bool m_visible = false, m_busy = false, m_loaded = false;
    int m_width = 0, m_height = 0;
    std::vector<Control*> m_controls;
    Control* m_focus = nullptr;
    const Image* m_background = nullptr;
    std::string m_fault;
    std::uint64_t m_revision = 0;
};

}  // namespace ui
