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

// One block, whole or not at all; `create` makes a missing file.
void appendBlock(Program& program, const std::string& path, const std::vector<std::string>& lines,
                 bool create)
{
    platform::Platform& p = program.platform();
    p.closeAll();
    platform::OutputFile& file = p.file1();
    if (create)
        file.openAppend(path);
    else
        file.openAppendExisting(path);
    long long before = -1;
    try {
        before = file.size();
        std::string block;
        // A last line left open (by another program, or a crash mid-write) is ended first: the
        // block's first line, "END" too, stands on a line of its own.
        if (file.endsInsideLine())
            block = "\r\n";
        for (const std::string& line : lines) {
            block += oneLine(line);
            block += "\r\n";
        }
        file.write(block);
        file.flush();
    } catch (...) {
        // Part of a block, or one that may not have reached the disk, is taken back: the person
        // is told and can do the step again without it showing twice.
        if (before >= 0) {
            try {
                file.truncate(before);
            } catch (const platform::FileError&) {
            }
        }
        file.close();
        throw;
    }
    file.close();
}

}  // namespace

void appendLines(Program& program, const std::vector<std::string>& lines)
{
    appendLinesTo(program, chosenOutputFile(program), lines);
}

void appendEndLine(Program& program)
{
    appendBlock(program, chosenOutputFile(program), {"END"}, false);
}

void appendLinesTo(Program& program, const std::string& path, const std::vector<std::string>& lines)
{
    appendBlock(program, path, lines, true);
}

}  // namespace rl::records
