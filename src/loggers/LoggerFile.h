#pragma once

#include <string>

#include "loggers/LoggerConversion.h"
#include "platform/Platform.h"

namespace rl {

class Program;

namespace loggers {

// The Automatic Data Logger File of this run: the file picked from the list when one is
// picked, else the file created in this run; "" when neither names one.
std::string loggerFilePath(Program& program);
// The same path for a step that must write to it. Throws platform::FileError when no file is
// named.
std::string chosenLoggerFile(Program& program);

// The header of the logger file as this run's screens hold it: organization, installation
// and operating period chosen on the visit screen, the group and its row IDs.
LoggerHeader currentHeader(Program& program);

// Writes the logger file afresh with the lines `produce` hands on, through a temporary file
// renamed over it, so that a failure leaves the old file whole; a picked file keeps its lines
// before the new ones. Throws platform::FileError (also when no file is named).
void writeLoggerFile(Program& program, const platform::Produce& produce);

}  // namespace loggers
}  // namespace rl
