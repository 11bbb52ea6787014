#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rl {

// What a batch file begun for an existing trip tells about itself in its first three lines.
struct ExistingTripHeader {
    std::string organization;  // upper case
    std::string tripId;
    std::string tripNumber;
};

// Reads the organization, trip ID and trip number back from the first three lines. A file that
// does not begin as an existing-trip batch file ("Organization ID,", "Trip ID," without "*ADD",
// "#" and the number) gives nullopt and, in `why`, a message for the person.
std::optional<ExistingTripHeader> readExistingTripHeader(const std::vector<std::string>& lines,
                                                         std::string* why = nullptr);

// An end mark ("END" or "# END", with or without blanks around it) becomes the bare "# END";
// every other line stays as it is.
std::string retireEndMark(std::string line);
std::vector<std::string> retireEndMarks(std::vector<std::string> lines);

}  // namespace rl
