/*
 * Lists files, folders and drives through the form's environment callbacks. Each refresh asks for
 * names, filters and sorts them without regard to case, then replaces the items; a missing
 * callback or an empty path gives an empty list. DirList re-reads and then fires Change when its
 * path changes, and a person opening a sub-folder builds the new path with a backslash separator.
 */
#include "ui/FileLists.h"

#include <algorithm>

#include "base/Text.h"
#include "ui/Form.h"

namespace ui {

namespace {
std::vector<std::string> sortedNoCase(std::vector<std::string> v)
{
    // stable_sort keeps names that differ only in case in the order the environment gave them.
    std::stable_sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
        return base::compareNoCase(a, b) < 0;
    });
    return v;
}

bool matchesAny(const std::string& patterns, const std::string& name)
{
    // Patterns are split on ';' and trimmed, so for "*.txt; *.csv" a name matching either one
    // passes; empty pieces match nothing.
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = patterns.find(';', start);
        const std::string p =
            base::trim(patterns.substr(start, semi == std::string::npos ? semi : semi - start));
        if (!p.empty() && base::wildcardMatch(p, name))
            return true;
        if (semi == std::string::npos)
            return false;
        start = semi + 1;
    }
}
}  // namespace

FileList::FileList(Form& f, std::string name, Control* container)
    : ListBox(f, std::move(name), container, Kind::FileList)
{
}

void FileList::setPath(const std::string& p)
{
    if (m_path != p) {
        m_path = p;
        refresh();
    }
}

void FileList::setPattern(const std::string& p)
{
    if (m_pattern != p) {
        m_pattern = p;
        refresh();
    }
}

void FileList::refresh()
{
    std::vector<std::string> names;
    if (form().env().listFiles && !m_path.empty())
        for (const auto& n : form().env().listFiles(m_path))
            if (matchesAny(m_pattern, n))
                names.push_back(n);
    replaceItems(sortedNoCase(std::move(names)));
}

DirList::DirList(Form& f, std::string name, Control* container)
    : ListBox(f, std::move(name), container, Kind::DirList)
{
}

void DirList::setPath(const std::string& p)
{
    if (m_path == p)
        return;
    m_path = p;
    refresh();
    // Change fires after the items are re-read, so handlers see the new folder's list.
    fire(Change);
}

void DirList::refresh()
{
    std::vector<std::string> names;
    if (form().env().listDirs && !m_path.empty())
        for (auto& n : form().env().listDirs(m_path))
            if (!n.starts_with('.'))  // hidden folders are no place for a person's files
                names.push_back(std::move(n));
    replaceItems(sortedNoCase(std::move(names)));
}

void DirList::userOpen(int index)
{
    form().userAction([&] {
        const std::string sub = list(index);
        // An empty name opens nothing.
        if (sub.empty())
            return;
        std::string p = m_path;
        // Adds a separator only when one is missing: opening "sub" from "c:" or from "c:\" both
        // give "c:\sub".
        if (!p.empty() && p.back() != '\\')
            p += '\\';
        setPath(p + sub);
    });
}

DriveList::DriveList(Form& f, std::string name, Control* container)
    : ComboBox(f, std::move(name), container, Kind::DriveList)
{
    setStyle(Style::DropDownList);
}

void DriveList::userPick(int index)
{
    form().userAction([&] {
        if (index < 0 || index >= listCount())
            return;
        setFocus();
        setText(list(index));
    });
}

void DriveList::refresh()
{
    replaceItems(form().env().listDrives ? form().env().listDrives() : std::vector<std::string>{});
}

}  // namespace ui
