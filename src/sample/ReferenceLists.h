#pragma once

#include <exception>
#include <string>
#include <vector>

namespace rl {
class Program;
}

namespace rl::sample {

// The gear list, one for all organizations.
inline constexpr const char* kGearList = "c:\\reedlark\\gear\\gear.txt";

// Lines of the stand-alone organization's reference list `file`; throws platform::FileError,
// also for an organization that cannot name a folder.
std::vector<std::string> readOrganizationList(Program& program, const std::string& file);

// What a person reads when a reference list could not be read.
std::string listMessage(const std::exception& e);

}  // namespace rl::sample
