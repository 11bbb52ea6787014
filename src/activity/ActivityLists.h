#pragma once

#include <string>
#include <vector>

#include "common/CategoryNames.h"

namespace rl::activity {

// The fixed pick lists of the activity screen, in the order the user sees them; the
// categories are in common/CategoryNames.h.
const std::vector<std::string>& fieldMedia();
const std::vector<std::string>& sampleMedia();
const std::vector<std::string>& communities();
const std::vector<std::string>& bioparts();

}  // namespace rl::activity
