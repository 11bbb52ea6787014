// The limits grid and the laboratories as the laboratory step of a group opens.
#include <algorithm>

#include "common/HalvenQuery.h"
#include "results/frmLabInfo.h"
#include "sample/ReferenceLists.h"

namespace rl {

void frmLabInfo::layOutRowsWithResults(const std::vector<std::string>& rows,
                                       const std::vector<work::ResultRow>& results)
{
    MSFlexLab.clear();
    MSFlexLab.setRows(0);
    for (const std::string& row : rows)
        MSFlexLab.addItem(row);
    // Only the rows both grids have are copied.
    const int n = std::min(static_cast<int>(results.size()), MSFlexLab.rows());
    for (int r = 0; r < n; ++r) {
        MSFlexLab.setColWidth(1, 3300);
        MSFlexLab.setColWidth(3, 1100);
        MSFlexLab.setTextMatrix(r, 3, results[static_cast<std::size_t>(r)].result);
    }
    if (MSFlexLab.rows() > 0) {
        MSFlexLab.setCurrent(0, 4);
        MSFlexLab.setFocus();
    }
}

void frmLabInfo::loadLaboratories()
{
    if (work::standAlone(program.work())) {
        MSHFlexLab.setVisible(false);
        lstLab.setVisible(true);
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
    if (auto failure =
            runQuery(program, AdodcLab, "SELECT name, id_code FROM tsrlab WHERE tsrlab_org_id = ?",
                     {program.work().organization.column()}))
        showMessage(*failure);
}

}  // namespace rl
