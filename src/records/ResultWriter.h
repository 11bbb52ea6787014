#pragma once

namespace rl {

class Program;

namespace records {

// Appends the results now in the result grid to the current output file: result, individual
// and laboratory lines of a batch file, or one record per result of a KAV file. Throws
// platform::FileError when the file cannot be written; nothing counts as saved then.
void writeEnteredResults(Program& program);

}  // namespace records
}  // namespace rl
