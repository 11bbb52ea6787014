// The ways the laboratory screen opens: the limits grid's rows, the results beside them and the
// laboratories as a group's results begin.
#include <algorithm>

#include "common/HalvenQuery.h"
#include "results/frmLabInfo.h"
#include "sample/ReferenceLists.h"
#include "work/Slices.h"

namespace rl {

// Reads the carried laboratory once. On GroupLimits it builds the grid from the group's rows and
// loads the laboratory choices; on LimitsAgain it shows the carried limit rows. Both cases end by
// drawing the details and then the results.
void frmLabInfo::openFor(Page page)
{
    show();
    const work::Laboratory lab = work::carriedLaboratory(program.document());
    switch (page) {
        case Page::GroupLimits:
            layOutGroupRows();
            loadLaboratories();
            break;
        case Page::LimitsAgain:
            showLimits(lab.rows);
            break;
    }
    showDetails(lab);
    drawResults();
}

void frmLabInfo::layOutGroupRows()
{
    MSFlexLab.clear();
    MSFlexLab.setRows(0);
    for (const work::GroupRow& row : program.document().group.rows) {
        // Listing stops at the first row with an empty ID, so rows after it are not shown even if
        // they have IDs.
        if (row.rowId.empty())
            break;
        MSFlexLab.addItem(row.rowId + "\t" + row.name + "\t" + row.units);
    }
    // The current cell is set only when the grid has a row, because an empty grid has no row 0.
    if (MSFlexLab.rows() > 0) {
        MSFlexLab.setCurrent(0, 4);
        MSFlexLab.setFocus();
    }
}

void frmLabInfo::drawResults()
{
    // Only the rows both grids have are shown; a row past result entry's shows none.
    const std::vector<work::ResultRow>& results = program.document().entered.rows;
    for (int r = 0; r < MSFlexLab.rows(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        // For example, with 5 grid rows and 3 results, rows 3 and 4 get an empty result cell.
        MSFlexLab.setTextMatrix(r, 3, i < results.size() ? results[i].result : std::string());
    }
    if (!results.empty() && MSFlexLab.rows() > 0) {
        MSFlexLab.setColWidth(1, 3300);
        MSFlexLab.setColWidth(3, 1100);
    }
}

void frmLabInfo::loadLaboratories()
{
    if (work::standAlone(program.work())) {
        MSHFlexLab.setVisible(false);
        lstLab.setVisible(true);
        // The list is cleared first, so a failed read leaves it empty and shows the message.
        lstLab.clear();
        try {
            for (const std::string& line : sample::readOrganizationList(program, "lab.txt"))
                lstLab.addItem(line);
        } catch (const std::exception& e) {
            showMessage(sample::listMessage(e));
        }
        return;
    }
    MSHFlexLab.setVisible(true);
    MSHFlexLab.setColWidth(1, 3500);
    // The organization's column is bound to the query's single placeholder. A returned failure is
    // shown as a message.
    if (auto failure =
            runQuery(program, AdodcLab, "SELECT name, id_code FROM tsrlab WHERE tsrlab_org_id = ?",
                     {program.work().organization.column()}))
        showMessage(*failure);
}

}  // namespace rl
