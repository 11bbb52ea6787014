/*
 * Lays out fixed-column reference-list records, reads their fields back, and checks organization
 * IDs as folder names. fixedColumnLines places fields by column, while cut and field take them out
 * again, counting columns in UTF-8 characters through byteOffset. valueText and categoryValue map
 * NULL to the text "Null" and back.
 */
#include "common/ReferenceListFormat.h"

#include "base/Text.h"
#include "startup/FileName.h"

namespace rl::reflist {

namespace {

// Byte offset of the character at 0-based index `chars` (or the end).
std::size_t byteOffset(std::string_view s, std::size_t chars)
{
    std::size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        // Steps over one lead byte and then any continuation bytes (10xxxxxx), so a multi-byte
        // character counts once; in "é1", character index 1 is byte 2.
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --chars;
    }
    return i;
}

}  // namespace

std::string valueText(const base::Value& v, bool trimmed)
{
    if (!v)
        return "Null";
    return trimmed ? base::trim(*v) : *v;
}

std::string categoryValue(std::string_view text)
{
    std::string value = base::trim(std::string(text));
    return value == "Null" ? std::string() : value;
}

std::vector<std::string> fixedColumnLines(const std::vector<Field>& fields)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t width = 0;  // characters on the line so far
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const std::size_t start = f.column > 0 ? f.column - 1 : 0;
        // A field whose column is already passed starts a new line. For "ABCDE" at column 1 then a
        // field at column 4, width 5 > start 3, so the second field begins a fresh line after
        // three blanks.
        if (i > 0 && width > start) {
            lines.push_back(line);
            line.clear();
            width = 0;
        }
        line.append(start - std::min(start, width), ' ');
        width = std::max(width, start);
        line += f.text;
        width += base::utf8Length(f.text);
    }
    lines.push_back(line);
    return lines;
}

std::string cut(std::string_view line, std::size_t column, std::size_t count)
{
    if (column == 0)
        column = 1;
    const std::size_t from = byteOffset(line, column - 1);
    if (count == std::string_view::npos)
        return std::string(line.substr(from));
    const std::size_t to = from + byteOffset(line.substr(from), count);
    return std::string(line.substr(from, to - from));
}

std::string field(std::string_view line, std::size_t column, std::size_t nextColumn)
{
    // A next column of 0, or one not beyond this column, makes the field run to the end of the
    // line.
    if (nextColumn == 0 || nextColumn <= column)
        return base::trim(cut(line, column));
    return base::trim(cut(line, column, nextColumn - column));
}

bool plainName(const std::string& name)
{
    return !name.empty() && fileNameProblem(name).empty();
}

std::string organizationFolderProblem(const std::string& organization)
{
    const std::string id = base::trim(organization);
    if (id.empty())
        return "No organization is chosen, so no reference list was written.";
    if (!plainName(id))
        return "The organization ID \"" + id +
               "\" cannot be used as a folder name, so no reference list was written for it.";
    return {};
}

std::string organizationFolder(const std::string& organization)
{
    return std::string(kImportFolder) + "\\" + base::toUpper(base::trim(organization));
}

}  // namespace rl::reflist
