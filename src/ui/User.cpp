/*
 * Acts on controls the way a person would, refusing anything a person could not do. Each action
 * first goes through require(), which throws UserError when the control's form is not visible, the
 * control is not seen, or it is not usable, and only then calls the `reaching` hook. After that
 * the matching user* method of the control runs. Picking by text finds the first exact match and
 * hands it to the index overload, which checks the range. Typing gives the box focus and sends the
 * keys one UTF-8 character at a time.
 */
#include "ui/User.h"

#include "base/Text.h"

#include <cctype>
#include <vector>

#include "ui/Form.h"

namespace ui {

// The checks run from the outside in (screen, then seen, then usable), and the first that fails
// throws, so the message names the outermost cause. `reaching` runs only once all three have
// passed.
void User::require(const Control& c, const char* action) const
{
    if (!c.form().visible())
        throw UserError("cannot " + std::string(action) + " " + c.form().name() + "." + c.name() +
                        ": the screen is not shown");
    if (!c.seen())
        throw UserError("cannot " + std::string(action) + " " + c.form().name() + "." + c.name() +
                        ": it is not seen");
    if (!c.usable())
        throw UserError("cannot " + std::string(action) + " " + c.form().name() + "." + c.name() +
                        ": it is disabled");
    if (reaching)
        reaching(c);
}

void User::click(Control& c)
{
    require(c, "click");
    // The static_casts rely on kind() naming the control's real type. Lists, combo boxes, grids
    // and calendars fall to the default and throw; they have their own actions here.
    switch (c.kind()) {
        case Kind::CommandButton:
            static_cast<CommandButton&>(c).userClick();
            break;
        case Kind::CheckBox:
            static_cast<CheckBox&>(c).userClick();
            break;
        case Kind::OptionButton:
            static_cast<OptionButton&>(c).userClick();
            break;
        case Kind::TextBox:
            static_cast<TextBox&>(c).userClick();
            break;
        case Kind::Menu:
            openMenu(static_cast<Menu&>(c));
            break;
        default:
            throw UserError(c.name() + ": a " + kindName(c.kind()) + " takes no click");
    }
}

void User::type(TextBox& box, const std::string& keys)
{
    require(box, "type into");
    box.setFocus();
    for (const std::string& k : base::utf8Chars(keys))
        box.typeKey(k);
}

void User::type(ComboBox& box, const std::string& keys)
{
    require(box, "type into");
    // The style is checked after require(), so a hidden or disabled drop-down list reports that
    // first.
    if (box.style() == ComboBox::Style::DropDownList)
        throw UserError(box.name() + ": a drop-down list takes no typing");
    box.setFocus();
    for (const std::string& k : base::utf8Chars(keys))
        box.typeKey(k);
}

void User::paste(TextBox& box, const std::string& text)
{
    require(box, "paste into");
    box.setFocus();
    // The whole text goes in as one userEdit, so the box sees a single change rather than one per
    // character.
    box.userEdit(box.text() + text);
}

void User::paste(ComboBox& box, const std::string& text)
{
    require(box, "paste into");
    if (box.style() == ComboBox::Style::DropDownList)
        throw UserError(box.name() + ": a drop-down list takes no typing");
    box.setFocus();
    box.userEdit(box.text() + text);
}

void User::clear(TextBox& box)
{
    require(box, "clear");
    box.setFocus();
    box.userEdit("");
}

void User::retype(TextBox& box, const std::string& keys)
{
    require(box, "type into");
    box.setFocus();
    // Empty keys become a single edit to "". Otherwise the first character replaces everything, as
    // typing over a selection does. For example, "12" on a box holding "99" runs userEdit("1") and
    // then typeKey("2").
    if (keys.empty()) {
        box.userEdit("");
        return;
    }
    const std::vector<std::string> chars = base::utf8Chars(keys);
    box.userEdit(chars.front());
    for (std::size_t i = 1; i < chars.size(); ++i)
        box.typeKey(chars[i]);
}

void User::pick(ListBox& list, const std::string& item)
{
    int at = -1;
    // The search is exact and case-sensitive and stops at the first match. require() runs only in
    // the index overload, so a missing item is reported before a hidden or disabled list is.
    for (int i = 0; i < list.listCount() && at < 0; ++i)
        if (list.list(i) == item)
            at = i;
    if (at < 0)
        throw UserError(list.name() + ": no item \"" + item + "\"");
    pick(list, at);
}

void User::pick(ListBox& list, int index)
{
    require(list, "pick in");
    if (index < 0 || index >= list.listCount())
        throw UserError(list.name() + ": no item " + std::to_string(index));
    list.userPick(index);
}

void User::pick(ComboBox& box, const std::string& item)
{
    int at = -1;
    for (int i = 0; i < box.listCount() && at < 0; ++i)
        if (box.list(i) == item)
            at = i;
    if (at < 0)
        throw UserError(box.name() + ": no item \"" + item + "\"");
    pick(box, at);
}

void User::pick(ComboBox& box, int index)
{
    require(box, "pick in");
    if (index < 0 || index >= box.listCount())
        throw UserError(box.name() + ": no item " + std::to_string(index));
    box.userPick(index);
}

void User::doubleClick(ListBox& list, const std::string& item)
{
    // Unlike pick(), the control is checked before the search, and the first item with the text
    // gets the double-click.
    require(list, "double-click");
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == item) {
            list.userDoubleClick(i);
            return;
        }
    throw UserError(list.name() + ": no item \"" + item + "\"");
}

void User::pickRow(FlexGrid& grid, int row)
{
    // The first column after the fixed ones is clicked. A grid with no scrolling columns fails the
    // range check in clickCell().
    clickCell(grid, row, grid.fixedCols());
}

void User::clickCell(FlexGrid& grid, int row, int col)
{
    require(grid, "click in");
    if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols())
        throw UserError(grid.name() + ": no cell " + std::to_string(row) + "," +
                        std::to_string(col));
    grid.userClickCell(row, col);
}

void User::key(FlexGrid& grid, int keyCode, char ascii)
{
    require(grid, "type into");
    grid.setFocus();
    grid.userKey(keyCode, ascii);
}

void User::typeInto(FlexGrid& grid, const std::string& text)
{
    // The text is split per byte, not per UTF-8 character. Each key repeats require() and
    // setFocus().
    for (char ch : text)
        key(grid, keys::codeFor(ch), ch);
}

void User::pickDate(Calendar& cal, const base::Date& d)
{
    require(cal, "pick a date in");
    if (!d.valid())
        throw UserError(cal.name() + ": not a date");
    cal.userPick(d);
}

void User::openMenu(Menu& item)
{
    // Inserting at the front puts the outermost menu first. For File > Open the path is [File,
    // Open].
    std::vector<Menu*> path;
    for (Menu* m = &item; m; m = m->parentMenu())
        path.insert(path.begin(), m);
    for (Menu* m : path) {
        // Each menu is checked just before it opens. If a parent's Click hides or disables the
        // item, the item's own check throws.
        require(*m, "open");
        m->userOpen();
    }
}

void User::pressEnter(Form& form)
{
    // A form without a default button throws before any visibility check.
    CommandButton* b = form.defaultButton();
    if (!b)
        throw UserError(form.name() + ": no default button");
    require(*b, "press Enter for");
    b->userClick();
}

}  // namespace ui
