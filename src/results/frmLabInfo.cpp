#include "results/frmLabInfo.h"

#include "common/Visibility.h"

namespace rl {

frmLabInfo::frmLabInfo(Program& program) : Screen(program, "frmLabInfo", "Laboratory Information")
{
    setShown({&lblLabID, &txtLabBatchID, &chkLabCertifiedYes, &chkLabCertifiedNo, &lblDate,
              &lblTime, &lblTimeZone},
             false);
}

void frmLabInfo::Form_Load()
{
    MSFlexLab.setCols(7);
    MSFlexLab.setFixedRows(0);
    MSFlexLab.setRows(0);
    MSFlexLab.setFixedCols(4);
    MSFlexLab.setColWidth(0, 1200);
    MSFlexLab.setColWidth(1, 4000);
    for (int c = 0; c < 7; ++c)
        MSFlexLab.setColAlignment(c, 1);
}

}  // namespace rl
