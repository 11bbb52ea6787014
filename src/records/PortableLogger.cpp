/*
 * Turns a portable data logger's block into batch-file lines and appends them to the document's
 * output file.
 */
#include "records/PortableLogger.h"

#include "base/Text.h"
#include "records/Append.h"

namespace rl::records {

std::vector<std::string> portableBlockLines(const work::PortableBlock& block)
{
    std::vector<std::string> lines;
    // The three extra slots are for the optional group line, the count line and the row-ID line;
    // each data line adds one more.
    lines.reserve(block.lines.size() + 3);
    // With an empty group there is no group line, so the block starts with the count.
    if (!block.group.empty())
        lines.push_back("Char Group ID," + block.group + ",");
    lines.push_back("Data Line Count," + base::trim(block.lineCount) + ",");
    std::string rowIds = "Row ID,";
    for (const std::string& id : block.rowIds)
        rowIds += id + ",";
    lines.push_back(std::move(rowIds));
    for (const work::PortableLine& l : block.lines) {
        // The number and label are written as held, with no trimming.
        std::string line = "Result," + l.number + "," + l.label + ",";
        for (const std::string& v : l.values)
            line += v + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

void appendPortableBlock(platform::Platform& platform, const work::Document& document)
{
    appendLines(platform, document, portableBlockLines(document.portableBlock));
}

}  // namespace rl::records
