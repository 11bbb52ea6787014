// An instrument file is whatever the instrument, its software or a cut-short copy left: in
// Windows-1252 or, after its byte-order mark, UTF-16 or UTF-8. Its conversion gives the header,
// one record of two lines per reading line and END, no line ever holding a line break, and the
// display shows exactly the lines the conversion read. A file holding a NUL character, or bytes
// after the UTF-8 mark that are no UTF-8, is refused by both; a conversion is refused otherwise
// only for a reading with a character Windows-1252 lacks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "base/Text.h"
#include "loggers/LoggerConversion.h"

namespace {

bool inCp1252(const std::string& utf8)
{
    return base::cp1252ToUtf8(base::utf8ToCp1252(utf8)) == utf8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFile file;
    file.put(data, size);
    std::vector<std::string> lines;
    bool nul = false;
    try {
        rl::loggers::forEachInstrumentLine(file.files(), FuzzFile::kPath, [&](std::string&& l) {
            if (l.find('\0') != std::string::npos)
                __builtin_trap();
            lines.push_back(std::move(l));
        });
    } catch (const platform::FileRefused&) {
        nul = true;
    }

    const std::vector<std::string> header = {"Organization ID,REEDBAY,", "Row Id,LWT,"};
    std::vector<std::string> out;
    bool readings = false, refused = false;
    try {
        readings = rl::loggers::convertInstrumentFile(
            file.files(), FuzzFile::kPath, header, [&](const std::string& line) {
                if (line.find_first_of("\r\n") != std::string::npos || !inCp1252(line))
                    __builtin_trap();
                out.push_back(line);
            });
    } catch (const platform::FileRefused&) {
        refused = true;
    }
    if (nul != refused && (nul || lines.size() <= rl::loggers::kInstrumentHeaderLines))
        __builtin_trap();
    if (!refused) {
        const std::size_t records = lines.size() > rl::loggers::kInstrumentHeaderLines
                                        ? lines.size() - rl::loggers::kInstrumentHeaderLines
                                        : 0;
        if (out.size() != header.size() + 2 * records + 1 || out.back() != "END" ||
            readings != (records > 0))
            __builtin_trap();
        for (std::size_t r = 0; r < records; ++r)
            if (out[header.size() + 2 * r].rfind("Record Date,", 0) != 0 ||
                out[header.size() + 2 * r + 1].rfind("Result,", 0) != 0)
                __builtin_trap();
    } else if (!nul) {
        // Refused for a character: some reading holds one Windows-1252 lacks.
        bool lacking = false;
        for (std::size_t i = rl::loggers::kInstrumentHeaderLines; i < lines.size(); ++i)
            lacking = lacking || !inCp1252(lines[i]);
        if (!lacking)
            __builtin_trap();
    }

    try {
        const rl::loggers::InstrumentLines view(file.files(), FuzzFile::kPath);
        if (nul || view.count() != static_cast<int>(lines.size()))
            __builtin_trap();
        for (int i = 0; i < view.count(); ++i) {
            const std::string shown = view.line(i);
            const std::string& read = lines[static_cast<std::size_t>(i)];
            if (shown != read.substr(0, shown.size()) ||
                (read.size() <= platform::FileLines::kLongestLine && shown != read))
                __builtin_trap();
        }
    } catch (const platform::FileRefused&) {
        if (!nul)
            __builtin_trap();
    }
    return 0;
}
