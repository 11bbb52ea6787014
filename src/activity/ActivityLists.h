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

// The subject-taxon list file, read as comma-separated fields: a field ends at a comma or the
// line's end, leading blanks are skipped, and a quoted field loses its quotes.
std::vector<std::string> parseSubjectTaxa(const std::vector<std::string>& lines);
inline constexpr const char* kSpeciesFile = "c:\\reedlark\\species.txt";

}  // namespace rl::activity
