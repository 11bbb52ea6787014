// The results of one characteristic group: batch result lines or KAV records.
#include "records/ResultWriter.h"

#include "base/Text.h"
#include "records/KavRecord.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

// The laboratory lines that follow each result of a group with laboratory details.
std::vector<std::string> laboratoryLines(const work::Laboratory& lab)
{
    std::vector<std::string> lines;
    auto addIf = [&lines](const char* key, const std::string& field) {
        if (!field.empty())
            lines.push_back(keyValueLine(key, {trim(field)}));
    };
    addIf("Result Lab ID", lab.labId);
    addIf("Lab Batch ID", lab.batchId);
    if (lab.certifiedNo)
        lines.push_back("Lab Certification,N,");
    if (lab.certifiedYes)
        lines.push_back("Lab Certification,Y,");
    addIf("Result Analysis Date", lab.date);
    addIf("Result Analysis Time", lab.time);
    addIf("Result Analysis Time Zone", lab.zone);
    return lines;
}

// A row's limits: units only when a detection or low limit is given.
void addLimitLines(std::vector<std::string>& lines, const work::LimitRow& row)
{
    if (!row.detection.empty() || !row.low.empty())
        lines.push_back(keyValueLine("Detection/Quantification Limit Units", {trim(row.units)}));
    if (!row.detection.empty())
        lines.push_back(keyValueLine("Detection Limit", {trim(row.detection)}));
    if (!row.low.empty())
        lines.push_back(keyValueLine("Quantification Limit-Low", {trim(row.low)}));
    if (!row.high.empty())
        lines.push_back(keyValueLine("Quantification Limit-High", {trim(row.high)}));
}

// The result typed in the result grid's row `i`, "" past its end.
std::string resultOf(const std::vector<work::ResultRow>& grid, std::size_t i)
{
    return i < grid.size() ? grid[i].result : std::string();
}

std::vector<std::string> batchLines(const work::Document& document)
{
    const std::vector<work::ResultRow>& grid = document.entered.rows;
    // The row IDs pair with the rows in order, the rows without one left out.
    std::vector<std::string> rowIds;
    for (const work::ResultRow& row : grid)
        if (!row.rowId.empty())
            rowIds.push_back(row.rowId);

    std::vector<std::string> lines;
    if (document.bioGroup.individuals) {
        const std::string individual = trim(document.entered.individual);
        for (std::size_t i = 0; i < grid.size() && i < rowIds.size(); ++i)
            if (const std::string& result = grid[i].result; !result.empty())
                lines.push_back(
                    keyValueLine("Individual", {individual, trim(rowIds[i]), trim(result)}));
        return lines;
    }
    if (!document.entered.withLab) {
        for (std::size_t i = 0; i < grid.size() && i < rowIds.size(); ++i)
            if (const std::string& result = grid[i].result; !result.empty())
                lines.push_back(keyValueLine("Result", {trim(rowIds[i]), trim(result)}));
        return lines;
    }
    // With laboratory details each result as it stands on result entry, its row's limits after.
    const std::vector<std::string> labLines = laboratoryLines(document.lab);
    const std::vector<work::LimitRow>& rows = document.lab.rows;
    for (std::size_t i = 0; i < rows.size() && i < rowIds.size(); ++i) {
        if (const std::string result = resultOf(grid, i); !result.empty()) {
            lines.push_back(keyValueLine("Result", {trim(rowIds[i]), trim(result)}));
            lines.insert(lines.end(), labLines.begin(), labLines.end());
        }
        addLimitLines(lines, rows[i]);
    }
    return lines;
}

// The group's rows as the KAV records see them: the limits grid with the group's rows added
// after its own.
std::vector<work::LimitRow> kavRows(const work::Document& document)
{
    std::vector<work::LimitRow> rows = document.lab.rows;
    for (const work::GroupRow& g : document.group.rows) {
        if (g.rowId.empty())
            break;
        work::LimitRow row;
        row.rowId = g.rowId;
        row.name = g.name;
        row.units = g.units;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> kavLines(const work::Document& document)
{
    const KavRecord record(document, kavKindOf(document.activity));
    const std::vector<work::LimitRow> rows = kavRows(document);
    // Rows count while they name a characteristic.
    std::size_t counted = 0;
    for (const work::LimitRow& row : rows)
        if (!row.name.empty())
            ++counted;
    // Each record names the group's own row of its place.
    auto groupRowId = [&document](std::size_t i) {
        return i < document.group.rows.size() ? document.group.rows[i].rowId : std::string();
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size() && i < counted; ++i) {
        const work::LimitRow& row = rows[i];
        const std::string result = resultOf(document.entered.rows, i);
        if (result.empty())
            continue;
        lines.push_back(record.line({document.entered.individual, row.units, row.detection, row.low,
                                     row.high, document.group.id, groupRowId(i), result}));
    }
    return lines;
}

}  // namespace

std::vector<std::string> enteredResultLines(const work::Document& document)
{
    return work::writesKav(document.format) ? kavLines(document) : batchLines(document);
}

}  // namespace rl::records
