#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace rl {
class Program;
}

namespace rl::sample {

// The gear list, one for all organizations.
inline constexpr const char* kGearList = "c:\\reedlark\\gear\\gear.txt";

// Characters of a fixed-column line from a 1-based column, `count` of them or to the end;
// a shorter line gives what it has, or "".
std::string cut(std::string_view line, std::size_t column, std::size_t count = std::string::npos);

// "c:\reedlark\import\<organization>\<file>"; throws platform::FileError for an organization
// that is no plain folder name.
std::string organizationList(const std::string& organization, const std::string& file);

// Lines of the stand-alone organization's reference list `file`; throws platform::FileError.
std::vector<std::string> readOrganizationList(Program& program, const std::string& file);

// What a person reads when a reference list could not be read.
std::string listMessage(const std::exception& e);

}  // namespace rl::sample
