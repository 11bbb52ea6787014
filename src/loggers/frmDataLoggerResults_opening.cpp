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

}  // namespace rl
