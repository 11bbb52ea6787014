#pragma once

#include <string>

namespace rl {

class Program;

namespace records {

// The program path of the file every writer appends to, and "END" too: the file picked from
// the list when one is picked, else the file created in this run; "" when neither names one.
std::string currentOutputFile(Program& program);

}  // namespace records
}  // namespace rl
