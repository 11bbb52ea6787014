#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "base/Date.h"
#include "ui/Calendar.h"
#include "ui/Control.h"
#include "ui/FileLists.h"
#include "ui/Grid.h"
#include "ui/Lists.h"
#include "ui/Menu.h"

namespace ui {

class Form;

// What a person cannot do: acting on a control that is hidden or disabled, picking an item
// that is not there. Tests fail on it.
class UserError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Acts on the screens as a person does, and only where a person can.
class User {
public:
    void click(Control& c);
    // One keystroke at a time; '\b' is Backspace.
    void type(TextBox& box, const std::string& keys);
    void type(ComboBox& box, const std::string& keys);
    // Pastes `text` at the end of what the box holds, as one edit.
    void paste(TextBox& box, const std::string& text);
    void paste(ComboBox& box, const std::string& text);
    // Select all and delete, as one change.
    void clear(TextBox& box);
    // Select all and type over it.
    void retype(TextBox& box, const std::string& keys);
    void pick(ListBox& list, const std::string& item);
    void pick(ListBox& list, int index);
    void pick(ComboBox& box, const std::string& item);
    void pick(ComboBox& box, int index);
    void doubleClick(ListBox& list, const std::string& item);
    void pickRow(FlexGrid& grid, int row);
    void clickCell(FlexGrid& grid, int row, int col);
    // Keys into a grid's current cell: printable characters each as one key.
    void key(FlexGrid& grid, int keyCode, char ascii = 0);
    void typeInto(FlexGrid& grid, const std::string& text);
    void pickDate(Calendar& cal, const base::Date& d);
    // Opens every menu on the way to the item, then the item itself.
    void openMenu(Menu& item);
    // Enter on the screen: the default button.
    void pressEnter(Form& form);

    // Called as the person reaches for a control, before acting on it; a front end's tests
    // check there that the control is drawn where the person reaches.
    std::function<void(const Control&)> reaching;

private:
    void require(const Control& c, const char* action) const;
};

}  // namespace ui
