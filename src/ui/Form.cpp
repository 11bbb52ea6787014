/*
 * Keeps a screen's own state and the list of its controls, and bumps a revision on every change so
 * a front end can redraw. Controls register themselves through add and move the focus through
 * focusOn. userAction is the boundary that every person's action runs inside.
 */
#include "ui/Form.h"

#include "ui/Control.h"

namespace ui {

Form::Form(Environment& env, std::string name, std::string caption)
    : m_env(env), m_name(std::move(name)), m_caption(std::move(caption))
{
}

void Form::setCaption(const std::string& c)
{
    m_caption = c;
    touch();
}

void Form::show()
{
    m_visible = true;
    // Form_Activate runs on every show, even when the screen is already visible.
    Form_Activate();
    touch();
}

void Form::hide()
{
    m_visible = false;
    touch();
}

void Form::setBusy(bool b)
{
    m_busy = b;
    touch();
}

void Form::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    touch();
}

void Form::setBackground(const Image& image)
{
    m_background = &image;
    touch();
}

Control* Form::find(const std::string& name) const
{
    for (Control* c : m_controls)
        if (c->name() == name)
            return c;
    return nullptr;
}

CommandButton* Form::defaultButton() const
{
    for (Control* c : m_controls)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->isDefault())
            return static_cast<CommandButton*>(c);
    return nullptr;
}

void Form::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before Form_Load runs, so a Form_Load that calls ensureLoaded again does not run a
    // second time.
    m_loaded = true;
    Form_Load();
}

void Form::focusOn(Control* c)
{
    m_focus = c;
    touch();
}

void Form::showFault(const std::string& message)
{
    m_fault = message;
    touch();
}

void Form::clearFault()
{
    m_fault.clear();
    touch();
}

void Form::userAction(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        showFault(e.what());
    }
    if (onUserActionDone)
        onUserActionDone();
}

}  // namespace ui
