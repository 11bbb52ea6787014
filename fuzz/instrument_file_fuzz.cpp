// An instrument file is whatever the instrument, its software or a cut-short copy left: its
// conversion gives the header, one record of two lines per reading line and END, no line ever
// holding a line break, and the display shows exactly the lines the conversion read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "loggers/LoggerConversion.h"
#include "platform/FileLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFile file;
    file.put(data, size);
    const std::vector<std::string> header = {"Organization ID,REEDBAY,", "Row Id,LWT,"};
    std::vector<std::string> out;
    const bool readings = rl::loggers::convertInstrumentFile(
        file.files(), FuzzFile::kPath, header, [&](const std::string& line) {
            if (line.find_first_of("\r\n") != std::string::npos)
                __builtin_trap();
            out.push_back(line);
        });
    const std::vector<std::string> lines = file.files().readLines(FuzzFile::kPath);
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

    const platform::FileLines view(file.files(), FuzzFile::kPath);
    if (view.count() != static_cast<int>(lines.size()))
        __builtin_trap();
    for (int i = 0; i < view.count(); ++i) {
        const std::string shown = view.line(i);
        if (shown != lines[static_cast<std::size_t>(i)].substr(0, shown.size()) ||
            (lines[static_cast<std::size_t>(i)].size() <= platform::FileLines::kLongestLine &&
             shown != lines[static_cast<std::size_t>(i)]))
            __builtin_trap();
    }
    return 0;
}
