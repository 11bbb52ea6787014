#include "loggers/LoggerFile.h"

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
    if (!work::appendsToPickedLogger(work) || !files.exists(path)) {
        files.rewrite(path, produce);
        return;
    }
    platform::Rewrite old(files, path);
    old.replaceFrom([&](const std::function<void(const std::string&)>& emit) {
        old.readLines([&](std::string&& line) {
            emit(line);
            return true;
        });
        produce(emit);
    });
}

}  // namespace rl::loggers
