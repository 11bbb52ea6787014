#pragma once

#include <string>

#include "platform/Platform.h"
#include "work/Work.h"

namespace rl::loggers {

// The work's Automatic Data Logger File for a step that must write to it. Throws
// platform::FileError when no file is named.
std::string chosenLoggerFile(const work::Work& work);

// Writes the work's logger file afresh with the lines `produce` hands on, through a temporary
// file renamed over it, so that a failure leaves the old file whole; a picked file keeps its
// lines before the new ones. Throws platform::FileError (also when no file is named).
void writeLoggerFile(platform::Platform& platform, const work::Work& work,
                     const platform::Produce& produce);

}  // namespace rl::loggers
