#pragma once

#include <optional>
#include <string>
#include <vector>

namespace base {

// A database value read as text; nullopt is SQL NULL, which is not the same as "".
using Value = std::optional<std::string>;
using Row = std::vector<Value>;

// The rows of one SELECT, walked forward, every column as text.
struct ResultSet {
    std::vector<std::string> columns;
    std::vector<Row> rows;

    // Index of a column by name, compared without regard to case; -1 when absent.
    int columnIndex(const std::string& name) const;
    // The text of a cell; NULL and a missing column read as "".
    std::string text(std::size_t row, const std::string& column) const;
};

}  // namespace base
