/*
 * Reads back the header of a batch file begun for an existing trip, and turns its end marks into
 * comments. readExistingTripHeader checks the three fixed lead lines, then cuts fixed-width values
 * from them; any refusal comes back as nullopt, with the message written only when a `why` pointer
 * is given. retireEndMarks passes every line through retireEndMark and returns the changed copy.
 */
#include "startup/BatchAppend.h"

#include "base/Text.h"

namespace rl {

namespace {

// The value after a key: a fixed cut from a 1-based column, a final comma dropped, trimmed.
std::string cutValue(const std::string& line, std::size_t column, std::size_t width)
{
    // Example: "Organization ID,ABC123," cut from column 17 for 16 gives "ABC123,", and the comma
    // is then dropped, leaving "ABC123".
    std::string v = base::mid(line, column, width);
    if (!v.empty() && v.back() == ',')
        v.pop_back();
    return base::trim(v);
}

// The message is written only when the caller passed somewhere to put it; the result is always
// false.
bool fail(std::string* why, const char* message)
{
    if (why)
        *why = message;
    return false;
}

}  // namespace

std::optional<ExistingTripHeader> readExistingTripHeader(const std::vector<std::string>& lines,
                                                         std::string* why)
{
    static const char* kNotExisting =
        "This file was not begun for an existing trip, so data cannot be added to it.";
    if (lines.size() < 3) {
        fail(why, "This file is too short to be a batch file begun for an existing trip.");
        return std::nullopt;
    }
    const std::string& org = lines[0];
    const std::string& trip = lines[1];
    const std::string& number = lines[2];
    // rfind(prefix, 0) == 0 is a starts-with test; a trip line holding "*ADD" anywhere is refused.
    if (org.rfind("Organization ID,", 0) != 0 || trip.rfind("Trip ID,", 0) != 0 ||
        trip.find("*ADD") != std::string::npos || number.rfind("#", 0) != 0) {
        fail(why, kNotExisting);
        return std::nullopt;
    }
    ExistingTripHeader h;
    h.organization = base::toUpper(cutValue(org, 17, 16));
    // "Trip ID," is 8 characters, so the value starts at column 9.
    h.tripId = cutValue(trip, 9, 15);
    // The number follows the "#" in column 1: "#00042" gives "00042".
    h.tripNumber = base::trim(base::mid(number, 2, 8));
    // Blank values get the same message as a wrong layout.
    if (h.organization.empty() || h.tripId.empty() || h.tripNumber.empty()) {
        fail(why, kNotExisting);
        return std::nullopt;
    }
    return h;
}

std::string retireEndMark(std::string line)
{
    std::string_view t = line;
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    // Only spaces are trimmed and the match is case-sensitive: "  END " becomes "# END", but "end"
    // stays as it is.
    if (t == "END" || t == "# END")
        return "# END";
    return line;
}

std::vector<std::string> retireEndMarks(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        line = retireEndMark(std::move(line));
    return lines;
}

}  // namespace rl
