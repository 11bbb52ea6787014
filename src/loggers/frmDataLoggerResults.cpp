#include "loggers/frmDataLoggerResults.h"

namespace rl {

frmDataLoggerResults::frmDataLoggerResults(Program& program)
    : Screen(program, "frmDataLoggerResults", "Data Logger Results Import")
{
    frameLogDateTime.setVisible(false);
    frameEnterMoreData.setVisible(false);
    cmdContinue.setEnabled(false);
    MSFlexresult.setCols(4);
    MSFlexresult.setFixedRows(0);
    MSFlexresult.setRows(0);
    MSFlexresult.setFixedCols(3);
}

}  // namespace rl
