#include "ui/Lists.h"

#include <algorithm>

#include "base/Text.h"
#include "ui/Form.h"

namespace ui {

int ItemList::add(const std::string& item, int index)
{
    int at = count();
    if (m_sorted) {
        // After every item that does not sort after it: stable for equal items.
        at = 0;
        while (at < count() &&
               base::compareNoCase(m_items[static_cast<std::size_t>(at)], item) <= 0)
            ++at;
    } else if (index >= 0 && index < count()) {
        at = index;
    }
    m_items.insert(m_items.begin() + at, item);
    return at;
}

void ItemList::assign(std::vector<std::string> items)
{
    m_items = std::move(items);
    // Stable, as adding one by one keeps equal items in the order they came.
    if (m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(), [](const auto& a, const auto& b) {
            return base::compareNoCase(a, b) < 0;
        });
}

void ItemList::remove(int index)
{
    if (index >= 0 && index < count())
        m_items.erase(m_items.begin() + index);
}

std::string ItemList::at(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

void ItemList::set(int index, const std::string& item)
{
    if (index >= 0 && index < count())
        m_items[static_cast<std::size_t>(index)] = item;
}

int ItemList::find(const std::string& text) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[static_cast<std::size_t>(i)] == text)
            return i;
    for (int i = 0; i < count(); ++i)
        if (base::equalsNoCase(m_items[static_cast<std::size_t>(i)], text))
            return i;
    return -1;
}

// ---- ListBox

ListBox::ListBox(Form& f, std::string name, Control* container, Kind kind)
    : Control(f, kind, std::move(name), container)
{
}

void ListBox::setMultiSelect(bool m)
{
    m_multi = m;
    touch();
}

void ListBox::itemsChanged()
{
    ++m_itemsRevision;
    touch();
}

int ListBox::addItem(const std::string& item, int index)
{
    const int at = m_list.add(item, index);
    m_selected.insert(m_selected.begin() + at, false);
    if (m_index >= at)
        ++m_index;
    itemsChanged();
    return at;
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        return;
    m_list.remove(index);
    m_selected.erase(m_selected.begin() + index);
    if (m_index == index)
        m_index = -1;
    else if (m_index > index)
        --m_index;
    itemsChanged();
}

void ListBox::clear()
{
    m_list.clear();
    m_selected.clear();
    m_index = -1;
    itemsChanged();
}

void ListBox::setItems(std::vector<std::string> items)
{
    m_selected.assign(items.size(), false);
    m_list.assign(std::move(items));
    m_index = -1;
    itemsChanged();
}

void ListBox::setList(int index, const std::string& item)
{
    m_list.set(index, item);
    itemsChanged();
}

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= listCount() || i == m_index)
        return;
    m_index = i;
    if (!m_multi)
        for (std::size_t k = 0; k < m_selected.size(); ++k)
            m_selected[k] = static_cast<int>(k) == i;
    touch();
    if (i >= 0)
        fire(Click);
}

bool ListBox::selected(int i) const
{
    if (i < 0 || i >= listCount())
        return false;
    return m_multi ? m_selected[static_cast<std::size_t>(i)] : i == m_index;
}

void ListBox::setSelected(int i, bool s)
{
    if (i < 0 || i >= listCount())
        return;
    if (!m_multi) {
        if (s)
            setListIndex(i);
        else if (i == m_index) {
            m_index = -1;
            m_selected[static_cast<std::size_t>(i)] = false;
            touch();
        }
        return;
    }
    if (m_selected[static_cast<std::size_t>(i)] == s)
        return;
    m_selected[static_cast<std::size_t>(i)] = s;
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
    const int i = m_list.find(t);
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
        if (m_multi)
            m_selected[static_cast<std::size_t>(index)] =
                !m_selected[static_cast<std::size_t>(index)];
        else
            for (std::size_t k = 0; k < m_selected.size(); ++k)
                m_selected[k] = static_cast<int>(k) == index;
        touch();
        fire(Click);
    });
}

void ListBox::userDoubleClick(int index)
{
    userPick(index);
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
    setText("");
}

void ComboBox::setItems(std::vector<std::string> items)
{
    m_list.assign(std::move(items));
    m_index = -1;
    touch();
}

void ComboBox::setText(const std::string& t)
{
    if (m_text == t)
        return;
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
    m_text = m_list.at(i);
    touch();
    if (i >= 0)
        fire(Click);
}

void ComboBox::typeKey(const std::string& key)
{
    form().userAction([&] {
        if (m_style == Style::DropDownList || key.empty())
            return;
        if (key == "\b") {
            const std::size_t length = base::utf8Length(m_text);
            if (length > 0)
                setText(base::utf8Left(m_text, length - 1));
            return;
        }
        setText(m_text + key);
    });
}

void ComboBox::userEdit(const std::string& t)
{
    form().userAction([&] {
        if (m_style != Style::DropDownList)
            setText(t);
    });
}

void ComboBox::userPick(int index)
{
    form().userAction([&] {
        if (index < 0 || index >= listCount())
            return;
        setFocus();
        m_index = index;
        m_text = m_list.at(index);
        touch();
        fire(Click);
    });
}

void ComboBox::replaceItems(const std::vector<std::string>& items)
{
    m_list.assign(items);
    m_index = m_list.find(m_text);
    touch();
}

void ListBox::replaceItems(const std::vector<std::string>& items)
{
    setItems(items);
}

}  // namespace ui
