#pragma once

#include <string>
#include <vector>

namespace test {

// The fields of each record of a KAV file, split at every "~"; a last line without its line end
// is a record too.
inline std::vector<std::vector<std::string>> kavRecords(const std::string& bytes)
{
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::string line = bytes.substr(start, end - start);
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tilde; (tilde = line.find('~', from)) != std::string::npos;
             from = tilde + 1)
            fields.push_back(line.substr(from, tilde - from));
        fields.push_back(line.substr(from));
        records.push_back(fields);
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return records;
}

}  // namespace test
