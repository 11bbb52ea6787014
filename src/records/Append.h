#pragma once

#include <string>
#include <vector>

namespace rl {

class Program;

namespace records {

// Appends the lines, each with its line end, to the current output file, creating it when
// missing; no line is split by a line break inside it. Any open file is closed first and the
// output file is closed at the end. Throws platform::FileError when no file is chosen or the
// file cannot be written.
void appendLines(Program& program, const std::vector<std::string>& lines);
// Appends the end line "END" to the current output file, made durable before the file is
// closed. The file must still be there: a missing one is never made anew holding only "END".
// Throws platform::FileError, leaving the file as it was.
void appendEndLine(Program& program);
// The same for a file of the program's own naming (the logger file).
void appendLinesTo(Program& program, const std::string& path,
                   const std::vector<std::string>& lines);

}  // namespace records
}  // namespace rl
