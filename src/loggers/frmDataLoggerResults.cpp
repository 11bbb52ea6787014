#include "loggers/frmDataLoggerResults.h"

namespace rl {

frmDataLoggerResults::frmDataLoggerResults(Program& program)
    : Screen(program, "frmDataLoggerResults", "Data Logger Results")
{
}

}  // namespace rl
