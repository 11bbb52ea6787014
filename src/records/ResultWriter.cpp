// The results of one characteristic group: batch result lines or KAV records.
#include "records/ResultWriter.h"

#include <array>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/Append.h"
#include "records/KavRecord.h"
#include "records/KeyValueLine.h"
#include "records/OutputFile.h"

namespace rl::records {

namespace {

using base::trim;

// Columns of the limits grid.
enum LabColumn { kRowId, kDisplayName, kUnits, kResult, kDetection, kLow, kHigh, kLabColumns };
using LabRow = std::array<std::string, kLabColumns>;

std::vector<LabRow> labRows(const ui::FlexGrid& grid)
{
    std::vector<LabRow> rows(static_cast<std::size_t>(grid.rows()));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < kLabColumns; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = grid.textMatrix(r, c);
    return rows;
}

// The laboratory lines that follow each result of a group with laboratory details.
std::vector<std::string> laboratoryLines(frmLabInfo& lab)
{
    std::vector<std::string> lines;
    auto addIf = [&lines](const char* key, const std::string& field) {
        if (!field.empty())
            lines.push_back(keyValueLine(key, {trim(field)}));
    };
    addIf("Result Lab ID", lab.lblLabID.caption());
    addIf("Lab Batch ID", lab.txtLabBatchID.text());
    if (lab.chkLabCertifiedNo.value() == 1)
        lines.push_back("Lab Certification,N,");
    if (lab.chkLabCertifiedYes.value() == 1)
        lines.push_back("Lab Certification,Y,");
    addIf("Result Analysis Date", lab.lblDate.caption());
    addIf("Result Analysis Time", lab.lblTime.caption());
    addIf("Result Analysis Time Zone", lab.lblTimeZone.caption());
    return lines;
}

// A row's limits: units only when a detection or low limit is given.
void addLimitLines(std::vector<std::string>& lines, const LabRow& row)
{
    if (!row[kDetection].empty() || !row[kLow].empty())
        lines.push_back(keyValueLine("Detection/Quantification Limit Units", {trim(row[kUnits])}));
    if (!row[kDetection].empty())
        lines.push_back(keyValueLine("Detection Limit", {trim(row[kDetection])}));
    if (!row[kLow].empty())
        lines.push_back(keyValueLine("Quantification Limit-Low", {trim(row[kLow])}));
    if (!row[kHigh].empty())
        lines.push_back(keyValueLine("Quantification Limit-High", {trim(row[kHigh])}));
}

std::vector<std::string> batchLines(Program& program)
{
    frmDataEntry& entry = program.frmDataEntry();
    const ui::FlexGrid& grid = entry.MSFlexresult;
    std::vector<std::string> rowIds;
    for (int r = 0; r < grid.rows(); ++r)
        if (!grid.textMatrix(r, 0).empty())
            rowIds.push_back(grid.textMatrix(r, 0));
    const auto ids = static_cast<int>(rowIds.size());

    std::vector<std::string> lines;
    if (program.frmResult().chkSTI.value() != 0) {
        const std::string individual = trim(entry.txtIndividual.text());
        for (int i = 0; i < grid.rows() && i < ids; ++i)
            if (const std::string result = grid.textMatrix(i, 3); !result.empty())
                lines.push_back(keyValueLine(
                    "Individual",
                    {individual, trim(rowIds[static_cast<std::size_t>(i)]), trim(result)}));
        return lines;
    }
    if (entry.chkLab.value() == 0) {
        for (int i = 0; i < grid.rows() && i < ids; ++i)
            if (const std::string result = grid.textMatrix(i, 3); !result.empty())
                lines.push_back(keyValueLine(
                    "Result", {trim(rowIds[static_cast<std::size_t>(i)]), trim(result)}));
        return lines;
    }
    // With laboratory details the results are those "Add Lab Info =>" copied beside the limits.
    frmLabInfo& lab = program.frmLabInfo();
    const std::vector<std::string> labLines = laboratoryLines(lab);
    const std::vector<LabRow> rows = labRows(lab.MSFlexLab);
    for (std::size_t i = 0; i < rows.size() && i < rowIds.size(); ++i) {
        const LabRow& row = rows[i];
        if (!row[kResult].empty()) {
            lines.push_back(keyValueLine("Result", {trim(rowIds[i]), trim(row[kResult])}));
            lines.insert(lines.end(), labLines.begin(), labLines.end());
        }
        addLimitLines(lines, row);
    }
    return lines;
}

// The group's rows as the KAV records see them: the limits grid with the group's rows added
// after its own, and the results of the result grid beside them.
std::vector<LabRow> kavRows(Program& program, std::vector<std::string>& added)
{
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    std::vector<LabRow> rows = labRows(program.frmLabInfo().MSFlexLab);
    for (int i = 0; !groups.lstFinalOut.list(i).empty(); ++i) {
        LabRow row;
        row[kRowId] = groups.lstFinalOut.list(i);
        row[kDisplayName] = groups.lstDisplayName.list(i);
        row[kUnits] = groups.lstUnits.list(i);
        rows.push_back(row);
        added.push_back(row[kRowId] + "\t" + row[kDisplayName] + "\t" + row[kUnits]);
    }
    const ui::FlexGrid& results = program.frmDataEntry().MSFlexresult;
    for (int r = 0; r < results.rows() && r < static_cast<int>(rows.size()); ++r)
        rows[static_cast<std::size_t>(r)][kResult] = results.textMatrix(r, 3);
    return rows;
}

void writeKavRecords(Program& program)
{
    const KavRecord record(program, kavKindOf(program));
    std::vector<std::string> added;
    const std::vector<LabRow> rows = kavRows(program, added);
    // Rows count while they name a characteristic.
    std::size_t counted = 0;
    for (const LabRow& row : rows)
        if (!row[kDisplayName].empty())
            ++counted;
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    const std::string groupId = groups.groupId();
    const std::string individual = program.frmDataEntry().txtIndividual.text();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < rows.size() && i < counted; ++i) {
        const LabRow& row = rows[i];
        if (row[kResult].empty())
            continue;
        lines.push_back(
            record.line({individual, row[kUnits], row[kDetection], row[kLow], row[kHigh], groupId,
                         groups.lstFinalOut.list(static_cast<int>(i)), row[kResult]}));
    }
    appendLines(program.platform(), program.work(), lines);

    // The limits grid keeps its rows without texts; the next group builds it anew.
    ui::FlexGrid& lab = program.frmLabInfo().MSFlexLab;
    for (const std::string& row : added)
        lab.addItem(row);
    lab.clear();
}

}  // namespace

void writeEnteredResults(Program& program)
{
    if (work::writesKav(program.work().format))
        writeKavRecords(program);
    else
        appendLines(program.platform(), program.work(), batchLines(program));
}

}  // namespace rl::records
