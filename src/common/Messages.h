#pragma once

#include <string>

#include "base/QueryRunner.h"
#include "platform/Platform.h"

namespace rl {

using base::noDatabase;

// Messages for a step that could not be done; never a password or connection string.
std::string databaseMessage(const base::DatabaseError& e);
std::string fileMessage(const platform::FileError& e);
// A file picked from a list that can no longer be read.
std::string unreadableFileMessage(const platform::FileError& e);

}  // namespace rl
