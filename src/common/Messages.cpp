/*
 * Builds the wording shown when a database read, a file write or a file read fails, each ending
 * with the exception's own text in parentheses.
 */
#include "common/Messages.h"

namespace rl {

std::string databaseMessage(const base::DatabaseError& e)
{
    return "The HALVEN database could not be read, so this step was not done. "
           "Please check the connection and try again. (" +
           std::string(e.what()) + ")";
}

std::string fileMessage(const platform::FileError& e)
{
    return "The file could not be written, so this step was not done. (" + std::string(e.what()) +
           ")";
}

std::string unreadableFileMessage(const platform::FileError& e)
{
    return "The file could not be read; it may have been moved or deleted. (" +
           std::string(e.what()) + ")";
}

}  // namespace rl
