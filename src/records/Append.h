#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "work/Work.h"

namespace rl::records {

// Appends the lines, each with its line end, to the work's output file as one block, whole or
// not at all (what a failure left is cut away again, and what a crash left is cut away at the
// next open of the file or the next start), made durable. The file must still be there: a
// missing one is never made anew, and a link put in its place, or in the place of a folder
// between it and the working root, is refused as a missing file (nothing is written where it
// leads).
// No line is split by a line break inside it, and a last line the file left open is ended
// first. The file is locked against other copies of the program meanwhile (waiting a little for
// one that holds it). Any open file is closed first and the output file is closed at the end.
// Throws platform::FileError when no file is chosen or the file cannot be written, and
// platform::FileRefused when another copy keeps it in use.
void appendLines(platform::Platform& platform, const work::Work& work,
                 const std::vector<std::string>& lines);
// Appends the end line "END" to the work's output file as appendLines appends a block, on a
// line of its own. The file must still be there: a missing one is never made anew holding only
// "END". Throws platform::FileError, leaving the file as it was.
void appendEndLine(platform::Platform& platform, const work::Work& work);
// The same for a file of the program's own naming (the logger file); a missing file is made.
void appendLinesTo(platform::Platform& platform, const std::string& path,
                   const std::vector<std::string>& lines);

}  // namespace rl::records
