/*
 * Answers the questions each step asks of the work in progress. It says which rule a Format's
 * three flags satisfy, keeps the organization ID in its normalized and CHAR(8)-padded forms, and
 * names the output and logger files and their folders. Names fall back from a picked file to a
 * created one, and stand-alone work falls back to the set-up's names.
 */
#include "work/Work.h"

#include "base/Text.h"
#include "work/OutputFolders.h"

namespace rl::work {

bool batchChosen(const Format& format)
{
    return format.batch;
}

bool kavChosen(const Format& format)
{
    return format.kav;
}

bool kavFile(const Format& format)
{
    return !format.batch && format.kav;
}

// Example: batch false, kav false and saveKav true gives true, while batch true with both KAV
// flags set gives false.
bool writesKav(const Format& format)
{
    return !format.batch && (format.kav || format.saveKav);
}

bool batchOnly(const Format& format)
{
    return format.batch && !format.saveKav && !format.kav;
}

// m_id is trimmed and upper-cased once here, while m_asPicked keeps the text exactly as given.
Organization::Organization(std::string_view picked)
    : m_id(base::toUpper(base::trim(picked))), m_asPicked(picked)
{
}

std::string Organization::column() const
{
    return base::padRight(m_id, 8);
}

bool standAlone(const Work& work)
{
    return work.mode == Mode::StandAlone;
}

bool standAloneBatch(const Work& work)
{
    return standAlone(work) && batchChosen(work.format);
}

std::string outputName(const Work& work)
{
    std::string picked = work.output.picked;
    std::string created = work.output.created;
    // Each name falls back to the stand-alone set-up's only when the start-up screen's is not
    // held, so a start-up name still wins.
    if (standAlone(work) && !base::held(picked))
        picked = work.standAloneOutput.picked;
    if (standAlone(work) && !base::held(created))
        created = work.standAloneOutput.created;
    if (base::held(picked))
        return picked;
    if (base::held(created))
        return created;
    return {};
}

const char* outputFolder(const Work& work)
{
    return writesKav(work.format) ? kKavFolder : kBatchFolder;
}

std::string outputPath(const Work& work)
{
    const std::string name = outputName(work);
    // The folder is prepended only to a non-empty name, so no name yields "" rather than a bare
    // folder path.
    return name.empty() ? std::string() : outputFolder(work) + name;
}

std::string loggerPath(const Work& work)
{
    if (base::held(work.output.picked))
        return kLoggerFolder + work.output.picked;
    if (base::held(work.output.created))
        return kLoggerFolder + work.output.created;
    return {};
}

bool appendsToPickedLogger(const Work& work)
{
    return base::held(work.output.picked);
}

}  // namespace rl::work
