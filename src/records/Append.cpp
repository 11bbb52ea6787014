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
        file.writeBlock(lines);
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
    // The file was made when it was named: one that is gone now is never made anew holding only
    // this block, without the lines that begin a file.
    appendBlock(platform, chosenOutputFile(work), lines, false);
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
