/*
 * Builds the lines of the work's Automatic Data Logger File and writes them. unfinishedLines gives
 * the header of a run not yet converted, and readingsLines gives the run's header followed by one
 * record of the typed readings. Both write functions build their lines first, then hand
 * writeLoggerFile a producer that emits them in order. writeLoggerFile finds the path through
 * chosenLoggerFile. It then either rewrites the file with only those lines or, for a picked file
 * that exists, copies the file's old lines ahead of them.
 */
#include "loggers/LoggerFile.h"

#include "base/Text.h"

namespace rl::loggers {

std::string chosenLoggerFile(const work::Work& work)
{
    std::string path = work::loggerPath(work);
    if (path.empty())
        throw platform::FileError(
            "No logger file is chosen: start a new logger file from the Files menu.");
    return path;
}

void writeLoggerFile(platform::Platform& platform, const work::Work& work,
                     const platform::Produce& produce)
{
    const std::string path = chosenLoggerFile(work);
    platform.closeAll();
    platform::Files& files = platform.files();
    // A file not picked to be appended to, or a picked file that no longer exists, is rewritten
    // with only the produced lines.
    if (!work::appendsToPickedLogger(work) || !files.exists(path)) {
        files.rewrite(path, produce);
        return;
    }
    platform::Rewrite old(files, path);
    // Inside the replacement the old lines are emitted first, each as read, and then the new ones.
    // The readLines callback returns true, so every old line is copied.
    old.replaceFrom([&](const std::function<void(const std::string&)>& emit) {
        old.readLines([&](std::string&& line) {
            emit(line);
            return true;
        });
        produce(emit);
    });
}

std::vector<std::string> unfinishedLines(const work::Document& document)
{
    const work::LoggerRun& run = document.logger;
    // The organization ID is used as given, while the installation and operating period are
    // trimmed. Each line ends with a comma.
    std::vector<std::string> lines{"Organization ID," + document.organization.id() + ",",
                                   "Installation ID," + base::trim(run.installation) + ",",
                                   "Op Log," + base::trim(run.operatingPeriod) + ","};
    // A group without rows gets no line: the file would name a group without readings.
    if (!run.group.empty() && !run.rowIds.empty() && !run.rowIds.front().empty())
        lines.push_back("Char Group ID," + run.group + ",");
    return lines;
}

LoggerHeader runHeader(const work::Document& document)
{
    const work::LoggerRun& run = document.logger;
    return {document.organization.asPicked(), run.installation, run.operatingPeriod, run.group,
            run.rowIds};
}

std::vector<std::string> readingsLines(const work::Document& document)
{
    const work::LoggerReadings& typed = document.loggerReadings;
    std::vector<std::string> values{typed.date, typed.time};
    values.insert(values.end(), typed.readings.begin(), typed.readings.end());
    // These views point into `values`, which stays alive until convertFields has built the record
    // from them.
    const std::vector<std::string_view> fields(values.begin(), values.end());
    LoggerRecord record;
    convertFields(fields, record);
    std::vector<std::string> lines = headerLines(runHeader(document));
    lines.push_back(std::move(record.dateLine));
    lines.push_back(std::move(record.resultLine));
    return lines;
}

void writeLoggerReadings(platform::Platform& platform, const work::Document& document)
{
    const std::vector<std::string> lines = readingsLines(document);
    writeLoggerFile(platform, document, [&](const std::function<void(const std::string&)>& emit) {
        for (const std::string& line : lines)
            emit(line);
    });
}

void writeUnfinishedLoggerFile(platform::Platform& platform, const work::Document& document)
{
    const std::vector<std::string> lines = unfinishedLines(document);
    writeLoggerFile(platform, document, [&](const std::function<void(const std::string&)>& emit) {
        for (const std::string& line : lines)
            emit(line);
    });
}

}  // namespace rl::loggers
