#include "records/Append.h"

#include "context/Program.h"
#include "platform/Platform.h"
#include "records/KeyValueLine.h"
#include "records/OutputFile.h"

namespace rl::records {

namespace {

std::string chosenOutputFile(Program& program)
{
    const std::string path = currentOutputFile(program);
    if (path.empty())
        throw platform::FileError(
            "No output file is chosen: start a new file or pick one from the list of files.");
    return path;
}

}  // namespace

void appendLines(Program& program, const std::vector<std::string>& lines)
{
    appendLinesTo(program, chosenOutputFile(program), lines);
}

void appendEndLine(Program& program)
{
    const std::string path = chosenOutputFile(program);
    platform::Platform& p = program.platform();
    p.closeAll();
    platform::OutputFile& file = p.file1();
    file.openAppendExisting(path);
    const long long before = file.size();
    try {
        file.writeLine("END");
        file.flush();
    } catch (...) {
        // Half an end line, or one that may not have reached the disk, is taken back: the
        // person is told and can end the file again.
        try {
            file.truncate(before);
        } catch (const platform::FileError&) {
        }
        file.close();
        throw;
    }
    file.close();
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
