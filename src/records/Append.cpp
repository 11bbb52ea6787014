#include "records/Append.h"

#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

std::string chosenOutputFile(const work::Work& work)
{
    const std::string path = work::outputPath(work);
    if (path.empty())
        throw platform::FileError(
            "No output file is chosen: start a new file or pick one from the list of files.");
    return path;
}

// One block, whole or not at all; `create` makes a missing file.
void appendBlock(platform::Platform& p, const std::string& path,
                 const std::vector<std::string>& lines, bool create)
{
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

void appendLines(platform::Platform& platform, const work::Work& work,
                 const std::vector<std::string>& lines)
{
    appendLinesTo(platform, chosenOutputFile(work), lines);
}

void appendEndLine(platform::Platform& platform, const work::Work& work)
{
    appendBlock(platform, chosenOutputFile(work), {"END"}, false);
}

void appendLinesTo(platform::Platform& platform, const std::string& path,
                   const std::vector<std::string>& lines)
{
    appendBlock(platform, path, lines, true);
}

}  // namespace rl::records
