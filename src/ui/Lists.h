#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Control.h"

namespace ui {

// The items of a list or combo box; sorted lists insert without regard to case and keep
// equal items in the order they came. The texts lie end to end in large blocks, so that a list
// of a million lines costs little more than the lines themselves.
class ItemList {
public:
    ItemList() = default;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    bool sorted() const { return m_sorted; }
    void setSorted(bool s) { m_sorted = s; }
    // Returns the index the item went to.
    int add(std::string_view item, int index = -1);
    void remove(int index);
    void clear();
    // All items at once, in one step: as clear() and add() of each, in order.
    void assign(const std::vector<std::string>& items);
    int count() const { return static_cast<int>(m_slots.size()); }
    // Past the end (or before the start) reads "".
    std::string at(int index) const { return std::string(view(index)); }
    std::string_view view(int index) const;
    void set(int index, std::string_view item);
    // Index of the item with this text: exact first, then without regard to case; -1 if none.
    int find(std::string_view text) const;
    std::vector<std::string> items() const;
    // Changes whenever an item is added, removed or replaced.
    std::uint64_t revision() const { return m_revision; }

private:
    // Each item's text is kept behind its length (7 bits a byte), so an item costs one pointer.
    using Slot = const char*;
    Slot store(std::string_view text);
    static std::string_view textOf(Slot s);
    void dropText(Slot s);
    // `item` sorts at or after the item at `before` and at or before the one at `after` (an
    // index outside the list sets no bound).
    bool fitsBetween(int before, int after, std::string_view item) const;
    std::vector<Slot> m_slots;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_room = 0;  // bytes left after m_next
    std::size_t m_lastBlock = 0;
    std::size_t m_stored = 0, m_dead = 0;  // bytes of text kept, and of those no longer used
    bool m_sorted = false;
    // Every item sorts at or after the one before it: a sorted add may then search by halves.
    bool m_inOrder = true;
    std::uint64_t m_revision = 0;
};

// Items a list reads only when it needs them (a long file's lines) instead of holding them.
class ItemSource {
public:
    virtual ~ItemSource() = default;
    virtual int count() const = 0;
    // Item `index`, 0 <= index < count().
    virtual std::string item(int index) const = 0;
};

class ListBox : public Control {
public:
    ListBox(Form& f, std::string name, Control* container = nullptr, Kind kind = Kind::ListBox);

    bool sorted() const { return m_list.sorted(); }
    void setSorted(bool s) { m_list.setSorted(s); }
    bool multiSelect() const { return m_multi; }
    void setMultiSelect(bool m);

    // Adding, removing and clearing fire nothing.
    int addItem(const std::string& item, int index = -1);
    void removeItem(int index);
    void clear();
    // Replaces every item in one step (as clear() and addItem() of each); the selection goes.
    void setItems(const std::vector<std::string>& items);
    // Shows the items of `source`, read when asked for, in place of every item; the selection
    // goes. Adding, removing or changing an item later takes a copy of them first; clear() and
    // setItems() let the source go.
    void setSource(std::shared_ptr<const ItemSource> source);
    // Changes whenever the items change (not the selection): views redraw the lines only then.
    std::uint64_t itemsRevision() const { return m_list.revision() + m_sources; }
    int listCount() const { return m_source ? m_source->count() : m_list.count(); }
    std::string list(int index) const;
    void setList(int index, const std::string& item);
    std::vector<std::string> items() const;

    int listIndex() const { return m_index; }
    // Selecting an item fires Click when the selection changes; -1 deselects silently.
    void setListIndex(int i);
    bool selected(int i) const;
    // Fires Click when the flag changes.
    void setSelected(int i, bool s);
    int selCount() const;
    // The selected item's text, "" when none.
    std::string text() const { return list(m_index); }
    // Selects the item with this text (and fires Click); a text that matches nothing does nothing.
    void setText(const std::string& t);

    // A person clicking an item: selects it (toggles it in a multi-select list) and fires Click.
    void userPick(int index);
    void userDoubleClick(int index);
    bool canTakeFocus() const override { return usable(); }

    Handler Click;
    Handler DblClick;

protected:
    // Fills the list from data without firing anything; the selection is dropped.
    void replaceItems(const std::vector<std::string>& items);

private:
    // The source's items copied into the list, before a change to one of them.
    void takeItems();
    // The multi-select flag of an item in range, made as the items grow.
    std::vector<bool>::reference flag(int i);
    ItemList m_list;
    std::shared_ptr<const ItemSource> m_source;
    std::uint64_t m_sources = 0;  // sources shown so far
    int m_index = -1;
    bool m_multi = false;
    // Only what a multi-select list has selected; a single-select list has m_index alone.
    std::vector<bool> m_selected;
};

class ComboBox : public Control {
public:
    enum class Style { DropDown, DropDownList };
    ComboBox(Form& f, std::string name, Control* container = nullptr, Kind kind = Kind::ComboBox);

    Style style() const { return m_style; }
    void setStyle(Style s);
    bool sorted() const { return m_list.sorted(); }
    void setSorted(bool s) { m_list.setSorted(s); }

    int addItem(const std::string& item, int index = -1);
    void removeItem(int index);
    // Empties the list and the text; the text's change fires Change.
    void clear();
    // Replaces every item in one step (as removing each and adding these); fires nothing, and
    // the text stays as it is.
    void setItems(const std::vector<std::string>& items);
    int listCount() const { return m_list.count(); }
    std::string list(int index) const { return m_list.at(index); }
    std::vector<std::string> items() const { return m_list.items(); }
    // Changes whenever the items change: views reload their lines only then.
    std::uint64_t itemsRevision() const { return m_list.revision(); }

    const std::string& text() const { return m_text; }
    // Fires Change when the text changes.
    void setText(const std::string& t);
    int listIndex() const { return m_index; }
    // Picking an item by code: the text follows, Click fires.
    void setListIndex(int i);

    void typeKey(const std::string& key);
    void typeKey(char c) { typeKey(std::string(1, c)); }
    void userEdit(const std::string& t);
    virtual void userPick(int index);
    bool canTakeFocus() const override { return usable(); }
    // The rule what the person types must keep, as a text box's (picks are not checked).
    void setEntryRule(EntryRule rule) { m_entry.setRule(std::move(rule)); }
    // Why the person's last typing was refused, until the text next changes; "" otherwise.
    const std::string& refusal() const { return m_entry.refusal(); }

    Handler Change;
    Handler Click;
    Handler Refused;

protected:
    // Fills the list from data without firing anything; the text stays.
    void replaceItems(const std::vector<std::string>& items);

private:
    Entry m_entry;
    ItemList m_list;
    std::string m_text;
    int m_index = -1;
    Style m_style = Style::DropDown;
};

}  // namespace ui
