#include "loggers/frmDataLoggerResults.h"

#include "common/ReferenceListFormat.h"

namespace rl {

namespace {

// The record dates of the stand-alone run's operating period; none when its file cannot be read.
std::optional<std::vector<std::string>> recordDates(const Reach& program)
{
    const work::LoggerRun& run = program.document().logger;
    try {
        if (!reflist::plainName(run.installation) || !reflist::plainName(run.operatingPeriod))
            throw platform::FileError("No operating period file \"" + run.operatingPeriod + "\"");
        const std::string org = program.work().standAloneOrganization.id();
        if (const std::string problem = reflist::organizationFolderProblem(org); !problem.empty())
            throw platform::FileError(problem);
        const std::string path = reflist::organizationFolder(org) + "\\datalogger\\" +
                                 run.installation + "\\" + run.operatingPeriod;
        return program.platform().files().readLines(path);
    } catch (const platform::FileError&) {
        // No record dates to offer: the frame goes away without a word.
        return std::nullopt;
    }
}

}  // namespace

void frmDataLoggerResults::openFor(Page page)
{
    switch (page) {
        // ---- the groups, result entry and the laboratory details
        case Page::ConnectedReadings:
            openForConnectedReadings(program.document().logger.installation,
                                     program.document().logger.operatingPeriod);
            break;
        case Page::StandAloneReadings:
            openForStandAloneReadings(recordDates(program));
            break;
    }
}

bool frmDataLoggerResults::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::LoggerOrganizationPicked:
            return true;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::LoggerChosen:
            return true;
        default:
            return false;
    }
}

void frmDataLoggerResults::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::LoggerOrganizationPicked:
            prepareForLoggerFile(program.document().loggerConvert);
            break;
        // ---- the visit, the logger choice and the subject taxa
        case Happening::LoggerChosen:
            drawLoggerChoice();
            break;
        default:
            break;
    }
}

}  // namespace rl
