// Reference lists are text files anyone may edit, and the export writes them from database
// values anyone may have typed: whatever they hold, the readers find the lines the writer meant
// (a line break inside a value never makes an entry), and the fixed-column cut stays inside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "base/Text.h"
#include "common/ReferenceListFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFile file;
    // As a list on disk: no line holds a line end, and every field cut fits its line.
    file.put(data, size);
    for (const std::string& line : file.files().readLines(FuzzFile::kPath)) {
        if (line.find_first_of("\r\n") != std::string::npos)
            __builtin_trap();
        for (std::size_t column : {1, 10, 15, 20, 25, 40, 80, 110, 257})
            if (rl::reflist::field(line, column, column + 15).size() > line.size())
                __builtin_trap();
    }

    // As database values (NUL apart): each record the export writes reads back as its lines.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> values;
    for (std::size_t at = 0;;) {
        const std::size_t nul = bytes.find('\0', at);
        values.push_back(bytes.substr(at, nul == std::string::npos ? nul : nul - at));
        if (nul == std::string::npos)
            break;
        at = nul + 1;
    }
    std::vector<std::string> written;
    for (std::size_t v = 0; v + 1 < values.size(); v += 2)
        for (const std::string& line :
             rl::reflist::fixedColumnLines({{1, values[v]}, {15, values[v + 1]}}))
            written.push_back(base::oneLine(line));
    file.files().rewrite(FuzzFile::kPath, written, platform::Durable::AtSync);
    if (file.files().readLines(FuzzFile::kPath).size() != written.size())
        __builtin_trap();
    return 0;
}
