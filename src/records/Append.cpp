#include "records/Append.h"

#include "context/Program.h"
#include "platform/Platform.h"
#include "records/KeyValueLine.h"
#include "records/OutputFile.h"

namespace rl::records {

void appendLines(Program& program, const std::vector<std::string>& lines)
{
    const std::string path = currentOutputFile(program);
    if (path.empty())
        throw platform::FileError(
            "No output file is chosen: start a new file or pick one from the list of files.");
    appendLinesTo(program, path, lines);
}

void appendLinesTo(Program& program, const std::string& path, const std::vector<std::string>& lines)
{
    platform::Platform& p = program.platform();
    p.closeAll();
    platform::OutputFile& file = p.file1();
    file.openAppend(path);
    try {
        for (const std::string& line : lines)
            file.writeLine(oneLine(line));
    } catch (...) {
        file.close();
        throw;
    }
    file.close();
}

}  // namespace rl::records
