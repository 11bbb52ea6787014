/*
 * Implements the headless controls. Every state change goes through touch, which bumps both the
 * control's revision and its form's so a front end can redraw. Code-side setters change state
 * directly, while each user* method runs inside Form::userAction, which turns an escaping
 * exception into a screen fault. A text box passes a person's edits through Entry::admits, which
 * hands the rule only the characters the edit adds. Option buttons in one container exclude each
 * other, and making one command button the default clears every other button's flag.
 */
#include "ui/Control.h"

#include "base/Secret.h"
#include "base/Text.h"

#include "ui/Form.h"
#include "ui/Menu.h"

namespace ui {

const char* kindName(Kind k)
{
    switch (k) {
        case Kind::Label:
            return "Label";
        case Kind::TextBox:
            return "TextBox";
        case Kind::CheckBox:
            return "CheckBox";
        case Kind::OptionButton:
            return "OptionButton";
        case Kind::CommandButton:
            return "CommandButton";
        case Kind::Frame:
            return "Frame";
        case Kind::Image:
            return "Image";
        case Kind::Menu:
            return "Menu";
        case Kind::ListBox:
            return "ListBox";
        case Kind::ComboBox:
            return "ComboBox";
        case Kind::FlexGrid:
            return "FlexGrid";
        case Kind::BoundGrid:
            return "BoundGrid";
        case Kind::DataControl:
            return "DataControl";
        case Kind::DataCombo:
            return "DataCombo";
        case Kind::DataList:
            return "DataList";
        case Kind::Calendar:
            return "Calendar";
        case Kind::FileList:
            return "FileList";
        case Kind::DirList:
            return "DirList";
        case Kind::DriveList:
            return "DriveList";
    }
    // Reached only for a value outside the enumerators, since each enumerator has a case above.
    return "?";
}

Control::Control(Form& form, Kind kind, std::string name, Control* container)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_container(container)
{
    // Registers with the form before any derived constructor runs, so the form holds its controls
    // in construction order for find, defaultButton and option grouping.
    form.add(this);
}

void Control::touch()
{
    ++m_revision;
    m_form.touch();
}

bool Control::admitEdit(Entry& entry, std::string_view before, std::string_view after,
                        const Handler& refused)
{
    // On refusal the text stays as it was, but touch still bumps the revision so a front end can
    // show the kept reason, and then Refused fires.
    if (entry.admits(before, after))
        return true;
    touch();
    fire(refused);
    return false;
}

void Control::setVisible(bool v)
{
    if (m_visible != v) {
        m_visible = v;
        touch();
    }
}

void Control::setEnabled(bool e)
{
    if (m_enabled != e) {
        m_enabled = e;
        touch();
    }
}

bool Control::seen() const
{
    if (!m_visible)
        return false;
    // A control with no container takes its visibility from the screen itself.
    return m_container ? m_container->seen() : m_form.visible();
}

bool Control::usable() const
{
    // Walks up through every container: one disabled ancestor makes the control unusable even when
    // it is itself enabled.
    for (const Control* c = this; c; c = c->m_container)
        if (!c->m_enabled)
            return false;
    return seen();
}

void Control::setCaption(const std::string& c)
{
    if (m_caption != c) {
        m_caption = c;
        touch();
    }
}

void Control::setToolTip(const std::string& t)
{
    if (m_toolTip != t) {
        m_toolTip = t;
        touch();
    }
}

void Control::setBackColor(int rgb)
{
    if (m_backColor != rgb) {
        m_backColor = rgb;
        touch();
    }
}

void Control::move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    // A negative width or height keeps the current size, which is how setLeft and setTop move
    // without resizing; move touches even when nothing changed.
    if (width >= 0)
        m_width = width;
    if (height >= 0)
        m_height = height;
    touch();
}

void Control::setFocus()
{
    // Labels, frames, images, menus and unusable controls refuse focus, so the focus stays where
    // it was.
    if (canTakeFocus())
        m_form.focusOn(this);
}

bool Control::hasFocus() const
{
    return m_form.focused() == this;
}

Label::Label(Form& f, std::string name, Control* container, std::string caption)
    : Control(f, Kind::Label, std::move(name), container)
{
    setCaption(caption);
}

Frame::Frame(Form& f, std::string name, Control* container, std::string caption)
    : Control(f, Kind::Frame, std::move(name), container)
{
    setCaption(caption);
}

Image::Image(Form& f, std::string name, Control* container)
    : Control(f, Kind::Image, std::move(name), container)
{
}

void Image::setPicture(const std::string& name, int widthPx, int heightPx)
{
    m_picture = name;
    m_pw = widthPx;
    m_ph = heightPx;
    touch();
}

bool Entry::admits(std::string_view before, std::string_view after)
{
    // With no rule set, every edit stands.
    if (!m_rule)
        return true;
    // What the edit put between the part it kept at the start and the part it kept at the end,
    // cut at whole characters.
    auto lead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    // Common prefix: for "ab" becoming "axb", start stops at 1.
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    // Backs start up to a UTF-8 lead byte, so a multi-byte character whose first bytes match the
    // old text reaches the rule whole.
    while (start > 0 && start < after.size() && !lead(after[start]))
        --start;
    std::size_t end = after.size();
    // Common suffix, never overlapping the prefix: for "ab" to "axb", end drops from 3 to 2, so
    // the added part is "x".
    for (std::size_t b = before.size(); end > start && b > start && before[b - 1] == after[end - 1];
         --b)
        --end;
    // Moves end past continuation bytes, so the added part ends on a whole character.
    while (end < after.size() && !lead(after[end]))
        ++end;
    // A pure deletion such as "abc" to "ac" gives an empty added part, which the rule still
    // judges.
    std::string why = m_rule(after.substr(start, end - start));
    if (why.empty())
        return true;
    // The reason stands until forget clears it on the next text change.
    m_refusal = std::move(why);
    return false;
}

TextBox::TextBox(Form& f, std::string name, Control* container)
    : Control(f, Kind::TextBox, std::move(name), container)
{
}

TextBox::~TextBox()
{
    // Only password boxes wipe their text on destruction.
    if (m_passwordChar)
        base::wipe(m_text);
}

void TextBox::setText(const std::string& t)
{
    if (m_text == t)
        return;
    // Any change of text, whether by code or by a person, drops the last refusal.
    m_entry.forget();
    // A password box leaves nothing of its old text in memory it gives back.
    if (m_passwordChar)
        base::wipe(m_text);
    m_text = t;
    // Records whether code wrote the text: typeKey reads this flag to decide whether to type over
    // a prefill, and a person's own edit clears it.
    m_byCode = !m_userWriting;
    touch();
    // Change fires for writes by code too, whenever the text differs.
    fire(Change);
}

void TextBox::setMaxLength(std::size_t n)
{
    m_maxLength = n;
    touch();
}

void TextBox::setPasswordChar(char c)
{
    m_passwordChar = c;
    touch();
}

void TextBox::setMultiLine(bool m)
{
    m_multiLine = m;
    touch();
}

void TextBox::setLocked(bool l)
{
    m_locked = l;
    touch();
}

void TextBox::setTypedOver(bool t)
{
    m_typedOver = t;
}

void TextBox::typeKey(const std::string& key)
{
    form().userAction([&] {
        if (m_locked || key.empty())
            return;
        m_userWriting = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_userWriting};
        // The first keystroke on a typed-over box holding text from code replaces it whole; for
        // example, "00" followed by "5" leaves "5". A backspace falls through instead and deletes
        // one character.
        if (m_typedOver && m_byCode && key != "\b") {
            if (admitEdit(m_entry, m_text, key, Refused))
                setText(key);
            return;
        }
        // Length counts UTF-8 characters, so maxLength and backspace work on whole characters, not
        // bytes.
        const std::size_t length = base::utf8Length(m_text);
        if (key == "\b") {
            if (length > 0)
                takeText(base::utf8Left(m_text, length - 1));
            return;
        }
        // At the limit, further characters are dropped silently, and Refused does not fire.
        if (m_maxLength && length >= m_maxLength)
            return;
        if (admitEdit(m_entry, m_text, m_text + key, Refused))
            takeText(m_text + key);
    });
}

void TextBox::userEdit(const std::string& t)
{
    form().userAction([&] {
        if (m_locked)
            return;
        m_userWriting = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_userWriting};
        // A paste is cut to maxLength characters before the rule judges it, so the rule sees only
        // what would stay.
        std::string after = m_maxLength ? base::utf8Left(t, m_maxLength) : t;
        if (admitEdit(m_entry, m_text, after, Refused))
            takeText(after);
        // In a password box, the local copy is wiped as well.
        if (m_passwordChar)
            base::wipe(after);
    });
}

void TextBox::takeText(std::string t)
{
    // Takes the text by value, so in a password box this copy can be wiped once setText has copied
    // it into m_text.
    setText(t);
    if (m_passwordChar)
        base::wipe(t);
}

void TextBox::userClick()
{
    form().userAction([&] {
        setFocus();
        fire(Click);
    });
}

CheckBox::CheckBox(Form& f, std::string name, Control* container, std::string caption)
    : Control(f, Kind::CheckBox, std::move(name), container)
{
    setCaption(caption);
}

void CheckBox::setValue(int v)
{
    // Click fires for changes made by code as well, but never when the value is unchanged.
    if (m_value == v)
        return;
    m_value = v;
    touch();
    fire(Click);
}

void CheckBox::userClick()
{
    form().userAction([&] {
        setFocus();
        // Any nonzero value counts as checked, so clicking a box holding 2 sets it to 0.
        setValue(m_value ? 0 : 1);
    });
}

OptionButton::OptionButton(Form& f, std::string name, Control* container, std::string caption)
    : Control(f, Kind::OptionButton, std::move(name), container)
{
    setCaption(caption);
}

void OptionButton::setValue(bool v)
{
    if (m_value == v)
        return;
    m_value = v;
    touch();
    // Turning a button off never touches its siblings and fires nothing.
    if (!v)
        return;
    // Siblings are the other option buttons in the same container: each that was on goes off and
    // is touched without an event, and then this button's Click fires.
    for (Control* c : form().controls()) {
        if (c == this || c->kind() != Kind::OptionButton || c->container() != container())
            continue;
        auto* other = static_cast<OptionButton*>(c);
        if (other->m_value) {
            other->m_value = false;
            other->touch();
        }
    }
    fire(Click);
}

void OptionButton::userClick()
{
    form().userAction([&] {
        setFocus();
        setValue(true);
    });
}

CommandButton::CommandButton(Form& f, std::string name, Control* container, std::string caption)
    : Control(f, Kind::CommandButton, std::move(name), container)
{
    setCaption(caption);
}

void CommandButton::setDefault(bool d)
{
    // Clears the default flag on every other command button without touching them, so their
    // revisions stay the same.
    if (d)
        for (Control* c : form().controls())
            if (c != this && c->kind() == Kind::CommandButton)
                static_cast<CommandButton*>(c)->m_default = false;
    m_default = d;
    touch();
}

void CommandButton::press()
{
    // Runs outside the user-action boundary, so an exception from Click reaches the caller instead
    // of becoming a fault.
    fire(Click);
}

void CommandButton::userClick()
{
    form().userAction([&] {
        setFocus();
        fire(Click);
    });
}

Menu::Menu(Form& f, std::string name, Menu* parent, std::string caption)
    : Control(f, Kind::Menu, std::move(name), parent)
{
    setCaption(caption);
}

Menu* Menu::parentMenu() const
{
    // The static cast relies on the constructor accepting only a Menu* as the container.
    return static_cast<Menu*>(container());
}

void Menu::setChecked(bool c)
{
    if (m_checked != c) {
        m_checked = c;
        touch();
    }
}

void Menu::userOpen()
{
    // Opening a menu only fires Click and does not move the focus.
    form().userAction([&] { fire(Click); });
}

}  // namespace ui
