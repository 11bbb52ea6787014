/*
 * Keeps list items as length-prefixed text packed into growing char blocks, with ItemList holding
 * one pointer per item. When sorted, ItemList inserts case-insensitively in order; it also tracks
 * whether its items are in order and repacks once most stored bytes belong to removed or replaced
 * items. ListBox shows either its own ItemList or a shared read-only ItemSource, copies the source
 * into its own list at the first edit, and keeps a current index plus lazily grown multi-select
 * flags. ComboBox adds free text that follows picks and admitted edits, with its index looked up
 * from that text.
 */
#include "ui/Lists.h"

#include <algorithm>

#include "base/Text.h"
#include "ui/Form.h"

namespace ui {

namespace {

// Blocks grow from small (most lists hold a few items) to large (a long file).
constexpr std::size_t kFirstBlock = 4096;
// Items that need more than a quarter of this get a block of their own; shared blocks double from
// kFirstBlock up to this size.
constexpr std::size_t kBlock = 2 * 1024 * 1024;

std::unique_ptr<char[]> newBlock(std::size_t size)
{
    // The bytes are left uninitialised; store writes every byte it hands out before it is read.
    return std::make_unique_for_overwrite<char[]>(size);
}

}  // namespace

// Writes a length prefix of 7-bit groups, low group first, with the high bit set while more groups
// follow, then the text bytes; the slot points at the prefix. A 300-byte item gets the prefix 0xAC
// 0x02 and takes 302 bytes in all.
ItemList::Slot ItemList::store(std::string_view text)
{
    static const char kEmpty = 0;
    // Every empty item shares one static zero byte, which textOf reads as length 0, so empty items
    // use no block space.
    if (text.empty())
        return &kEmpty;
    // Ten 7-bit groups cover a 64-bit size.
    char length[10];
    std::size_t lengthBytes = 0;
    for (std::size_t n = text.size();; n >>= 7) {
        length[lengthBytes++] = static_cast<char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80)
            break;
    }
    const std::size_t need = lengthBytes + text.size();
    char* at;
    if (need > kBlock / 4) {
        // A long item has a block of its own: no block is left mostly empty.
        m_blocks.push_back(newBlock(need));
        at = m_blocks.back().get();
    } else {
        // When the item does not fit, the rest of the current block is abandoned. The new block
        // doubles the last size, capped at kBlock (4096, then 8192, and so on), and doubles
        // further if even that is too small.
        if (m_room < need) {
            std::size_t size = m_lastBlock == 0 ? kFirstBlock : std::min(m_lastBlock * 2, kBlock);
            while (size < need)
                size *= 2;
            m_blocks.push_back(newBlock(size));
            m_lastBlock = size;
            m_next = m_blocks.back().get();
            m_room = size;
        }
        at = m_next;
        m_next += need;
        m_room -= need;
    }
    std::copy(length, length + lengthBytes, at);
    std::copy(text.begin(), text.end(), at + lengthBytes);
    // Counts every byte handed out, prefix included, as the base of dropText's dead ratio.
    m_stored += need;
    return at;
}

// Decodes the prefix written by store and returns a view into the block, which stays valid only
// until clear or a repack frees that block.
std::string_view ItemList::textOf(Slot s)
{
    std::size_t size = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(*s++);
        size |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    return {s, size};
}

void ItemList::dropText(Slot s)
{
    const std::string_view text = textOf(s);
    if (text.empty())
        return;  // empty items take no room
    // The prefix counts as dead along with the text, matching what store added to m_stored.
    m_dead += static_cast<std::size_t>(text.data() + text.size() - s);
    // Mostly dead text is packed afresh, so that edits never let the blocks grow without end.
    if (m_dead > kBlock && m_dead * 2 > m_stored) {
        // The texts are copied out before clear frees the blocks. clear resets m_inOrder, so the
        // flag is saved and restored, since the items keep their order.
        std::vector<std::string> keep = items();
        const bool inOrder = m_inOrder;
        clear();
        for (const auto& k : keep)
            m_slots.push_back(store(k));
        m_inOrder = inOrder;
    }
}

int ItemList::add(std::string_view item, int index)
{
    // Every change bumps m_revision, even one that lands where an index asked.
    ++m_revision;
    int at = count();
    if (m_sorted && m_inOrder) {
        // After every item that does not sort after it: stable for equal items.
        at = static_cast<int>(std::upper_bound(m_slots.begin(), m_slots.end(), item,
                                               [](std::string_view v, Slot s) {
                                                   // With apple, Banana, banana and cherry, adding
                                                   // BANANA compares equal to both bananas and lands at
                                                   // index 3.
                                                   return base::compareNoCase(v, textOf(s)) < 0;
                                               }) -
                              m_slots.begin());
    } else if (m_sorted) {
        // Items out of order (replaced, or added before sorting was asked): the same rule, item
        // by item.
        at = 0;
        while (at < count() && base::compareNoCase(view(at), item) <= 0)
            ++at;
    } else if (index >= 0 && index < count()) {
        // On an unsorted list, an index outside 0..count - 1 appends.
        at = index;
    }
    // Checked against the two items that become its neighbours. One misfit clears m_inOrder until
    // clear or assign starts it afresh.
    m_inOrder = m_inOrder && fitsBetween(at - 1, at, item);
    const Slot s = store(item);
    m_slots.insert(m_slots.begin() + at, s);
    return at;
}

bool ItemList::fitsBetween(int before, int after, std::string_view item) const
{
    // A negative before, or an after at or past the end, is an open side, so the first and last
    // positions check only one neighbour.
    return (before < 0 || base::compareNoCase(view(before), item) <= 0) &&
           (after >= count() || base::compareNoCase(item, view(after)) <= 0);
}

void ItemList::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    ++m_revision;
    // The slot leaves m_slots before dropText, so a repack there copies only the remaining items.
    const Slot gone = m_slots[static_cast<std::size_t>(index)];
    m_slots.erase(m_slots.begin() + index);
    dropText(gone);
}

void ItemList::clear()
{
    ++m_revision;
    m_slots.clear();
    // Frees every block, so every earlier slot and view becomes invalid.
    m_blocks.clear();
    m_next = nullptr;
    m_room = 0;
    m_lastBlock = 0;
    m_stored = m_dead = 0;
    m_inOrder = true;
}

void ItemList::assign(const std::vector<std::string>& items)
{
    clear();
    // Sorting indices rather than strings lets stable_sort move no text, and equal items keep
    // their input order.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, as adding one by one keeps equal items in the order they came. A long list
    // mostly comes in order already (a file the program wrote sorted).
    const auto before = [&](std::size_t a, std::size_t b) {
        return base::compareNoCase(items[a], items[b]) < 0;
    };
    // The is_sorted check skips the sort for input that is already in order.
    if (m_sorted && !std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    m_slots.reserve(items.size());
    for (std::size_t i : order) {
        // Sorted, the items are in order by now.
        m_inOrder = m_inOrder && (m_sorted || fitsBetween(count() - 1, count(), items[i]));
        m_slots.push_back(store(items[i]));
    }
}

std::string_view ItemList::view(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return textOf(m_slots[static_cast<std::size_t>(index)]);
}

void ItemList::set(int index, std::string_view item)
{
    if (index < 0 || index >= count())
        return;
    ++m_revision;
    // The new text is checked against the items on both sides of the replaced position.
    m_inOrder = m_inOrder && fitsBetween(index - 1, index + 1, item);
    Slot& s = m_slots[static_cast<std::size_t>(index)];
    const Slot old = s;
    // The new text is stored and put in place before the old one is dropped, so a repack inside
    // dropText copies the new text and leaves no freed slot in m_slots.
    s = store(item);
    dropText(old);
}

// An exact match anywhere wins over a case-insensitive one: with abc then ABC, find of ABC returns
// 1. The result is -1 when nothing matches.
int ItemList::find(std::string_view text) const
{
    for (int i = 0; i < count(); ++i)
        if (view(i) == text)
            return i;
    for (int i = 0; i < count(); ++i)
        if (base::equalsNoCase(view(i), text))
            return i;
    return -1;
}

std::vector<std::string> ItemList::items() const
{
    std::vector<std::string> out;
    out.reserve(m_slots.size());
    for (int i = 0; i < count(); ++i)
        out.emplace_back(view(i));
    return out;
}

// ---- ListBox

ListBox::ListBox(Form& f, std::string name, Control* container, Kind kind)
    : Control(f, kind, std::move(name), container)
{
}

void ListBox::setMultiSelect(bool m)
{
    // The item selected so far stays selected among the many.
    if (m && !m_multi) {
        m_selected.clear();
        m_multi = true;
        if (m_index >= 0)
            flag(m_index) = true;
    }
    m_multi = m;
    touch();
}

std::vector<bool>::reference ListBox::flag(int i)
{
    // Grows the flags to the list length on demand, with new entries false; elsewhere, a shorter
    // vector means the missing tail is unselected.
    if (m_selected.size() < static_cast<std::size_t>(listCount()))
        m_selected.resize(static_cast<std::size_t>(listCount()), false);
    return m_selected[static_cast<std::size_t>(i)];
}

void ListBox::takeItems()
{
    if (!m_source)
        return;
    // items() must run before the reset because it reads from the source. The copy goes through
    // assign, so it follows the list's sort setting.
    std::vector<std::string> items = this->items();
    m_source.reset();
    m_list.assign(items);
}

std::string ListBox::list(int index) const
{
    if (!m_source)
        return m_list.at(index);
    // With a source, indexes out of range read as empty.
    return index >= 0 && index < m_source->count() ? m_source->item(index) : std::string();
}

std::vector<std::string> ListBox::items() const
{
    if (!m_source)
        return m_list.items();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(m_source->count()));
    for (int i = 0; i < m_source->count(); ++i)
        out.push_back(m_source->item(i));
    return out;
}

int ListBox::addItem(const std::string& item, int index)
{
    takeItems();
    const int at = m_list.add(item, index);
    // Flags exist only up to m_selected's size; an insert beyond it needs no entry, since missing
    // flags read false.
    if (m_selected.size() > static_cast<std::size_t>(at))
        m_selected.insert(m_selected.begin() + at, false);
    // The current index follows its item when a new item goes in at or before it.
    if (m_index >= at)
        ++m_index;
    touch();
    return at;
}

void ListBox::removeItem(int index)
{
    // Checked before takeItems, so a bad index leaves a source-backed list untouched.
    if (index < 0 || index >= listCount())
        return;
    takeItems();
    m_list.remove(index);
    if (m_selected.size() > static_cast<std::size_t>(index))
        m_selected.erase(m_selected.begin() + index);
    if (m_index == index)
        m_index = -1;
    else if (m_index > index)
        --m_index;
    touch();
}

void ListBox::clear()
{
    m_source.reset();
    m_list.clear();
    m_selected.clear();
    m_index = -1;
    touch();
}

void ListBox::setItems(const std::vector<std::string>& items)
{
    m_source.reset();
    m_selected.clear();
    m_list.assign(items);
    m_index = -1;
    touch();
}

void ListBox::setSource(std::shared_ptr<const ItemSource> source)
{
    // A new source drops the own list, the flags and the current index; m_sources is bumped on
    // each call.
    m_list.clear();
    m_source = std::move(source);
    ++m_sources;
    m_selected.clear();
    m_index = -1;
    touch();
}

void ListBox::setList(int index, const std::string& item)
{
    takeItems();
    m_list.set(index, item);
    touch();
}

void ListBox::setListIndex(int i)
{
    // -1 clears the current item without an event; Click fires only on a move to an item, and
    // setting the same index does nothing.
    if (i < -1 || i >= listCount() || i == m_index)
        return;
    m_index = i;
    touch();
    if (i >= 0)
        fire(Click);
}

bool ListBox::selected(int i) const
{
    if (i < 0 || i >= listCount())
        return false;
    if (!m_multi)
        return i == m_index;
    return static_cast<std::size_t>(i) < m_selected.size() &&
           m_selected[static_cast<std::size_t>(i)];
}

void ListBox::setSelected(int i, bool s)
{
    if (i < 0 || i >= listCount())
        return;
    // In single-select, selecting goes through setListIndex (Click on a change), while deselecting
    // the current item clears it without an event.
    if (!m_multi) {
        if (s)
            setListIndex(i);
        else if (i == m_index) {
            m_index = -1;
            touch();
        }
        return;
    }
    if (selected(i) == s)
        return;
    flag(i) = s;
    // In multi-select, the changed item also becomes the current one, and Click fires.
    m_index = i;
    touch();
    fire(Click);
}

int ListBox::selCount() const
{
    if (!m_multi)
        return m_index >= 0 ? 1 : 0;
    int n = 0;
    for (bool s : m_selected)
        n += s ? 1 : 0;
    return n;
}

void ListBox::setText(const std::string& t)
{
    int i = -1;
    if (!m_source) {
        i = m_list.find(t);
    } else {
        // Exact first, then without regard to case, as a list of its own finds it.
        for (int k = 0; k < listCount() && i < 0; ++k)
            if (list(k) == t)
                i = k;
        for (int k = 0; k < listCount() && i < 0; ++k)
            if (base::equalsNoCase(list(k), t))
                i = k;
    }
    // Text that matches no item leaves the current index as it was.
    if (i >= 0)
        setListIndex(i);
}

void ListBox::userPick(int index)
{
    form().userAction([&] {
        if (index < 0 || index >= listCount())
            return;
        setFocus();
        m_index = index;
        // In multi-select, a pick toggles the item's flag, so picking it again deselects it. Click
        // fires even when the index did not change.
        if (m_multi)
            flag(index) = !flag(index);
        touch();
        fire(Click);
    });
}

void ListBox::userDoubleClick(int index)
{
    userPick(index);
    // DblClick fires in a second user action, after the pick's Click.
    form().userAction([&] { fire(DblClick); });
}

// ---- ComboBox

ComboBox::ComboBox(Form& f, std::string name, Control* container, Kind kind)
    : Control(f, kind, std::move(name), container)
{
}

void ComboBox::setStyle(Style s)
{
    m_style = s;
    touch();
}

int ComboBox::addItem(const std::string& item, int index)
{
    const int at = m_list.add(item, index);
    if (m_index >= at)
        ++m_index;
    touch();
    return at;
}

void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    m_list.remove(index);
    if (m_index == index)
        m_index = -1;
    else if (m_index > index)
        --m_index;
    touch();
}

void ComboBox::clear()
{
    m_list.clear();
    m_index = -1;
    touch();
    // setText fires Change only if the text was not already empty.
    setText("");
}

void ComboBox::setItems(const std::vector<std::string>& items)
{
    m_list.assign(items);
    m_index = -1;
    touch();
}

void ComboBox::setText(const std::string& t)
{
    // Change fires only on a real difference. The index becomes the item matching the text exactly
    // or without case, or -1 when none matches.
    if (m_text == t)
        return;
    m_entry.forget();
    m_text = t;
    m_index = m_list.find(t);
    touch();
    fire(Change);
}

void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= listCount() || i == m_index)
        return;
    m_index = i;
    m_entry.forget();
    // Takes the item's text directly rather than through setText, so Click fires but Change does
    // not.
    m_text = m_list.at(i);
    touch();
    if (i >= 0)
        fire(Click);
}

void ComboBox::typeKey(const std::string& key)
{
    form().userAction([&] {
        // A DropDownList takes no typed text; only picks change it.
        if (m_style == Style::DropDownList || key.empty())
            return;
        if (key == "\b") {
            // Backspace removes the last UTF-8 character, not the last byte; empty text stays
            // empty.
            const std::size_t length = base::utf8Length(m_text);
            if (length > 0)
                setText(base::utf8Left(m_text, length - 1));
            return;
        }
        // Other keys append only when admitEdit accepts the resulting text for m_entry, with
        // Refused passed along.
        if (admitEdit(m_entry, m_text, m_text + key, Refused))
            setText(m_text + key);
    });
}

void ComboBox::userEdit(const std::string& t)
{
    form().userAction([&] {
        if (m_style != Style::DropDownList && admitEdit(m_entry, m_text, t, Refused))
            setText(t);
    });
}

void ComboBox::userPick(int index)
{
    form().userAction([&] {
        if (index < 0 || index >= listCount())
            return;
        setFocus();
        // A pick fires Click even when the index is already current, and it never fires Change.
        m_index = index;
        m_entry.forget();
        m_text = m_list.at(index);
        touch();
        fire(Click);
    });
}

void ComboBox::replaceItems(const std::vector<std::string>& items)
{
    m_list.assign(items);
    // The text stays as it is, and its index is looked up again in the new items (-1 if gone); no
    // event fires.
    m_index = m_list.find(m_text);
    touch();
}

void ListBox::replaceItems(const std::vector<std::string>& items)
{
    // Unlike in ComboBox, the current index and flags are cleared rather than looked up again.
    setItems(items);
}

}  // namespace ui
