/*
 * Builds comma-separated batch-file lines. Every value is followed by a comma, so a line with no
 * values is just "key,".
 */
#include "records/KeyValueLine.h"

#include "base/Text.h"

namespace rl::records {

std::string keyValueLine(std::string_view key, std::initializer_list<std::string_view> values)
{
    std::string line(key);
    line += ',';
    for (std::string_view v : values) {
        line += v;
        line += ',';
    }
    return line;
}

std::string inQuotes(std::string_view value)
{
    return "\"" + std::string(value) + "\"";
}

}  // namespace rl::records
