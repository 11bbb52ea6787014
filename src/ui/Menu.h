#pragma once

#include "ui/Control.h"

namespace ui {

// A menu bar entry or menu item; its container is the menu it opens from (none for the bar).
class Menu : public Control {
public:
    Menu(Form& f, std::string name, Menu* parent = nullptr, std::string caption = {});
    Menu* parentMenu() const;
    bool checked() const { return m_checked; }
    void setChecked(bool c);
    // Opening a menu or choosing an item: runs its Click.
    void userOpen();

    Handler Click;

private:
    bool m_checked = false;
};

}  // namespace ui
