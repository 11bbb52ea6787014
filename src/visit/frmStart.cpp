#include "visit/frmStart.h"

namespace rl {

frmStart::frmStart(Program& program) : Screen(program, "frmStart", "Station Visit") {}

}  // namespace rl
