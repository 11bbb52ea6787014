#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

class Form;
class Frame;

enum class Kind {
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    Image,
    Menu,
    ListBox,
    ComboBox,
    FlexGrid,
    BoundGrid,
    DataControl,
    DataCombo,
    DataList,
    Calendar,
    FileList,
    DirList,
    DriveList
};

const char* kindName(Kind k);

using Handler = std::function<void()>;

// Runs a handler if one is wired. Handlers run synchronously and may nest.
inline void fire(const Handler& h)
{
    if (h)
        h();
}

// What a person may put into a box: given the characters an edit adds (a keystroke, or a
// paste as a whole), why they are refused; "" when they may stand.
using EntryRule = std::function<std::string(std::string_view added)>;

// A box's check of the person's edits: the rule its screen gives it, and the reason the last
// refused edit was refused, which stands until the box's text changes.
class Entry {
public:
    // Sets the rule; none admits everything.
    void setRule(EntryRule rule) { m_rule = std::move(rule); }
    // True when `after` may replace `before`: the rule judges only what the edit adds.
    // Otherwise keeps the reason.
    bool admits(std::string_view before, std::string_view after);
    // Why the last refused edit was refused; "" when none stands.
    const std::string& refusal() const { return m_refusal; }
    // The text changed: an earlier refusal no longer stands.
    void forget() { m_refusal.clear(); }

private:
    EntryRule m_rule;
    std::string m_refusal;
};

// A window control of the headless model. State writes that are not values (visible,
// enabled, caption, position) never fire events.
class Control {
public:
    Control(Form& form, Kind kind, std::string name, Control* container);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    Form& form() const { return m_form; }
    Control* container() const { return m_container; }

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    // Visible here, in every container and on a visible screen.
    bool seen() const;
    // Seen, and enabled here and in every container: what a person can act on.
    bool usable() const;

    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& c);
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(const std::string& t);
    // Back colour 0xRRGGBB, kDefaultBackColor for the front end's own.
    static constexpr int kDefaultBackColor = -1;
    int backColor() const { return m_backColor; }
    void setBackColor(int rgb);

    // Position and size in twips; 0 width means "as the front end lays it out".
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void move(int left, int top, int width = -1, int height = -1);
    void setLeft(int v) { move(v, m_top); }
    void setTop(int v) { move(m_left, v); }

    virtual bool canTakeFocus() const { return false; }
    // Focusing what cannot take focus is a no-op.
    void setFocus();
    bool hasFocus() const;

    // Bumped on every change of state, so that a front end can redraw only what changed.
    std::uint64_t revision() const { return m_revision; }

protected:
    void touch();
    // True when the person's edit of the box's text from `before` to `after` keeps its entry
    // rule; otherwise the reason is kept, the control touched and `refused` fired.
    bool admitEdit(Entry& entry, std::string_view before, std::string_view after,
                   const Handler& refused);

private:
    Form& m_form;
    Kind m_kind;
    std::string m_name;
    Control* m_container;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_caption;
    std::string m_toolTip;
    int m_backColor = kDefaultBackColor;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    std::uint64_t m_revision = 0;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, Control* container = nullptr, std::string caption = {});
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, Control* container = nullptr, std::string caption = {});
};

class Image : public Control {
public:
    Image(Form& f, std::string name, Control* container = nullptr);
    const std::string& picture() const { return m_picture; }
    // Picture name and its size in pixels.
    void setPicture(const std::string& name, int widthPx, int heightPx);
    int pictureWidth() const { return m_pw; }
    int pictureHeight() const { return m_ph; }

private:
    std::string m_picture;
    int m_pw = 0, m_ph = 0;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, Control* container = nullptr);
    // A password box wipes its text.
    ~TextBox() override;

    const std::string& text() const { return m_text; }
    // Fires Change when the text changes.
    void setText(const std::string& t);
    // Limits typing only; code may write a longer text. 0 = no limit.
    std::size_t maxLength() const { return m_maxLength; }
    void setMaxLength(std::size_t n);
    char passwordChar() const { return m_passwordChar; }
    void setPasswordChar(char c);
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool m);
    bool locked() const { return m_locked; }
    void setLocked(bool l);
    // Whether a person's first keystroke replaces a text written by code (a prefilled "00")
    // rather than adding to it.
    bool typedOver() const { return m_typedOver; }
    void setTypedOver(bool t);

    // A person's keystroke: a character appends (within maxLength, counted in characters),
    // "\b" removes the last character.
    void typeKey(const std::string& key);
    void typeKey(char c) { typeKey(std::string(1, c)); }
    // A person's edit that leaves the box holding `t` (cut to maxLength), as one change.
    void userEdit(const std::string& t);
    void userClick();
    // The rule every keystroke and edit of the person must keep: a refused one leaves the
    // text as it was, keeps the reason and fires Refused. Code's writes are not checked.
    void setEntryRule(EntryRule rule) { m_entry.setRule(std::move(rule)); }
    // Why the person's last edit was refused, until the text next changes; "" otherwise.
    const std::string& refusal() const { return m_entry.refusal(); }

    bool canTakeFocus() const override { return usable(); }

    Handler Change;
    Handler Click;
    Handler Refused;

private:
    Entry m_entry;
    // setText, and the text given wiped after it in a password box.
    void takeText(std::string t);
    std::string m_text;
    std::size_t m_maxLength = 0;
    char m_passwordChar = 0;
    bool m_multiLine = false;
    bool m_locked = false;
    bool m_typedOver = false;
    bool m_byCode = false;  // the text was last written by code, not by the person
    bool m_userWriting = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, Control* container = nullptr, std::string caption = {});
    int value() const { return m_value; }
    // Fires Click when the value changes.
    void setValue(int v);
    void userClick();
    bool canTakeFocus() const override { return usable(); }

    Handler Click;

private:
    int m_value = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, Control* container = nullptr, std::string caption = {});
    bool value() const { return m_value; }
    // On from off: the other options of the container go off silently, then Click fires.
    // Setting on what is on, or setting off, fires nothing.
    void setValue(bool v);
    void userClick();
    bool canTakeFocus() const override { return usable(); }

    Handler Click;

private:
    bool m_value = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, Control* container = nullptr,
                  std::string caption = {});
    bool isDefault() const { return m_default; }
    void setDefault(bool d);
    // Code pressing the button (Value = True): runs its Click.
    void press();
    void userClick();
    bool canTakeFocus() const override { return usable(); }

    Handler Click;

private:
    bool m_default = false;
};

}  // namespace ui
