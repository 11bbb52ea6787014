#pragma once

#include <string>

namespace rl {

// A trip's start date as the database sends it ("2024-04-15", perhaps with a time after it)
// in the form every screen holds a date: "04-15-2024". Text that is no date stays as it is.
std::string tripStartDate(const std::string& databaseDate);

// An item of the new-trip project lists: the ID padded to 8 characters, two TABs, the name.
std::string projectListItem(const std::string& id, const std::string& name);

}  // namespace rl
