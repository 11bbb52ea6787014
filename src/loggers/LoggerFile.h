#pragma once

#include <string>
#include <vector>

#include "loggers/LoggerConversion.h"
#include "platform/Platform.h"
#include "work/Document.h"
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

// The lines of a logger file whose run is not converted or saved yet: the header of the
// organization and the run's installation and operating period, then the group's line once a
// group with rows is confirmed.
std::vector<std::string> unfinishedLines(const work::Document& document);

// The header of a conversion or a Save: the organization as picked, the run's installation and
// operating period, its group and the group's row IDs.
LoggerHeader runHeader(const work::Document& document);

// The lines of a Save of typed readings: the run's header, then the record of the document's
// readings under their record date and time, as a conversion writes a reading.
std::vector<std::string> readingsLines(const work::Document& document);

// Writes the work's logger file afresh with the readings' lines. Throws platform::FileError,
// leaving the file as it was.
void writeLoggerReadings(platform::Platform& platform, const work::Document& document);

// Writes the work's logger file afresh with its run's unfinished lines, so that confirming a
// choice again leaves each line once. Throws platform::FileError.
void writeUnfinishedLoggerFile(platform::Platform& platform, const work::Document& document);

}  // namespace rl::loggers
