#pragma once

#include <string>

namespace rl {

class Program;

namespace records {

// Whether a file name box holds a name: it compares greater than a single blank; a held name
// is used as it stands.
bool held(const std::string& name);

// The program path of the file every writer appends to, and "END" too: the file picked from
// the list when one is picked, else the file created in this run; "" when neither names one.
std::string currentOutputFile(Program& program);

// The KAV format: the batch box is not 1 and one of the KAV boxes is. A file with no format box
// set is taken as a batch file.
bool isKavFormat(Program& program);

}  // namespace records
}  // namespace rl
