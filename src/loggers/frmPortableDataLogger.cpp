#include "loggers/frmPortableDataLogger.h"

namespace rl {

frmPortableDataLogger::frmPortableDataLogger(Program& program)
    : Screen(program, "frmPortableDataLogger", "Portable Data Logger")
{
}

}  // namespace rl
