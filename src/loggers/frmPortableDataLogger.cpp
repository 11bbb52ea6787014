#include "loggers/frmPortableDataLogger.h"

namespace rl {

frmPortableDataLogger::frmPortableDataLogger(Program& program)
    : Screen(program, "frmPortableDataLogger", "Portable Data Logger")
{
    for (ui::Frame* f : {&frameLabelLines, &frameResults, &frameEnterMoreData, &frameMoreData})
        f->setVisible(false);
    cmdContinue.setEnabled(false);
}

}  // namespace rl
