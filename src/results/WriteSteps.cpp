/*
 * Chooses each write by work::writesKav on the document's format. Activity details and bio-result
 * group lines go only to batch files, frequency classes take either a batch or a KAV writer, and
 * entered results are written for both formats. After the append, KAV files also keep the group
 * rows through work::keepGroupRows.
 */
#include "results/WriteSteps.h"

#include "records/ActivityDetails.h"
#include "records/Append.h"
#include "records/ResultWriter.h"
#include "work/Slices.h"

namespace rl::steps {

namespace {

// What the block put in the file, for the screens that show it.
void commitWritten(work::Document& document, const records::Followers& f)
{
    // The gear details stay until the activity's lines carry them.
    if (f.gearWritten)
        document.gear = {};
}

}  // namespace

void writeActivityDetails(platform::Platform& platform, work::Document& document)
{
    if (work::writesKav(document.format))
        return;
    const records::Block block = records::activityDetailsBlock(document);
    records::appendLines(platform, document, block.lines);
    // Runs only after appendLines has returned, so if the append throws, the gear details stay in
    // the document for a later attempt.
    commitWritten(document, block.followers);
}

void writeEnteredResults(platform::Platform& platform, work::Document& document)
{
    records::appendLines(platform, document, records::enteredResultLines(document));
    // Follows the append, so the group rows are kept only once the results are in the file.
    if (work::writesKav(document.format))
        work::keepGroupRows(document.lab, document.group);
}

void writeFrequencyClassGroup(platform::Platform& platform, work::Document& document,
                              records::FrequencyClass kind)
{
    if (!work::writesKav(document.format)) {
        records::appendLines(platform, document,
                             records::frequencyClassLines(document.bioGroup, kind));
        return;
    }
    records::appendLines(platform, document, records::frequencyClassRecords(document, kind));
}

void writeBioResultGroupLines(platform::Platform& platform, work::Document& document)
{
    if (work::writesKav(document.format))
        return;
    records::appendLines(platform, document, records::bioResultGroupLines(document.bioGroup));
}

}  // namespace rl::steps
