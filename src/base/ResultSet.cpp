/*
 * Looks up the cells of a result set by column name, without regard to case, as text.
 */
#include "base/ResultSet.h"

#include "base/Text.h"

namespace base {

int ResultSet::columnIndex(const std::string& name) const
{
    // The first column whose name matches wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (equalsNoCase(columns[i], name))
            return static_cast<int>(i);
    return -1;
}

std::string ResultSet::text(std::size_t row, const std::string& column) const
{
    const int c = columnIndex(column);
    // A row past the end also reads as "".
    if (c < 0 || row >= rows.size())
        return {};
    const Value& v = rows[row][static_cast<std::size_t>(c)];
    return v ? *v : std::string{};
}

}  // namespace base
