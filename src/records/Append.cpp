#include "records/Append.h"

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

// One block, whole or not at all, also after a crash; `create` makes a missing file.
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
        // From here until the block is durable, a crash leaves a note of where it began.
        file.beginBlock();
        // A last line left open (by another program) is ended first: the block's first line,
        // "END" too, stands on a line of its own.
        if (file.endsInsideLine())
            file.writeLine("");
        file.writeLines(lines);
        file.flush();
        file.endBlock();
    } catch (...) {
        // Part of a block, or one that may not have reached the disk, is taken back: the person
        // is told and can do the step again without it showing twice. Where that fails, the
        // note stays and the next open cuts the block away.
        if (before >= 0) {
            try {
                file.truncate(before);
                file.flush();
                file.endBlock();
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
