#include "startup/frmHelp.h"

namespace rl {

frmHelp::frmHelp(Program& program) : Screen(program, "frmHelp", "Reedlark Help") {}

}  // namespace rl
