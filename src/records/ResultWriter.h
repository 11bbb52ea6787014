#pragma once

#include <string>
#include <vector>

#include "work/Document.h"

namespace rl::records {

// The lines of the results entered for one characteristic group: result, individual and
// laboratory lines of a batch file, or one record per result of a KAV file.
std::vector<std::string> enteredResultLines(const work::Document& document);

}  // namespace rl::records
