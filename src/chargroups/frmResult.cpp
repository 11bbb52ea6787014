#include "chargroups/frmResult.h"

namespace rl {

frmResult::frmResult(Program& program) : Screen(program, "frmResult", "Results") {}

}  // namespace rl
