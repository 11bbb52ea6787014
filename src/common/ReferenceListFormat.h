#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ResultSet.h"

namespace rl::reflist {

// Where the reference lists of stand-alone work live.
inline constexpr const char* kImportFolder = "c:\\reedlark\\import";
// The organization-level lists the export writes and stand-alone work reads.
inline constexpr const char* kOrganizationList =
    "c:\\reedlark\\import\\organization\\organization.txt";
inline constexpr const char* kUnitList = "c:\\reedlark\\import\\uom.txt";

// One field of a fixed-column record: its 1-based start column and its text.
struct Field {
    std::size_t column = 1;
    std::string text;
};

// The text a database value is written as: "Null" for NULL, otherwise as returned or trimmed.
std::string valueText(const base::Value& v, bool trimmed = false);
// A category field of a list file as every test of it reads it: trimmed, and "" where the
// export wrote "Null" for a value the database left empty.
std::string categoryValue(std::string_view text);

// The lines of one fixed-column record: blanks up to each field's column, no field ever cut;
// a field that no longer fits before the next column moves that next field to a new line
// begun with blanks up to its column. The last field runs to the end of its line.
std::vector<std::string> fixedColumnLines(const std::vector<Field>& fields);

// Characters of a line from a 1-based column, `count` of them or to the end; a line that
// ends earlier gives what it has, or "". Not trimmed.
std::string cut(std::string_view line, std::size_t column,
                std::size_t count = std::string_view::npos);
// A field as a stand-alone reader takes it: from its column up to the next field's column
// (0 = to the end of the line), trimmed.
std::string field(std::string_view line, std::size_t column, std::size_t nextColumn = 0);

// Whether a name from the database can name a file or folder inside its folder.
bool plainName(const std::string& name);

// Why an organization ID cannot name its folder ("" when it can): the folder must stay a
// plain name inside the import folder.
std::string organizationFolderProblem(const std::string& organization);
// "c:\reedlark\import\" and the organization ID, trimmed, in upper case.
std::string organizationFolder(const std::string& organization);

}  // namespace rl::reflist
