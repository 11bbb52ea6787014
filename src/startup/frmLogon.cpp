#include "startup/frmLogon.h"

namespace rl {

frmLogon::frmLogon(Program& program) : Screen(program, "frmLogon", "Start") {}

}  // namespace rl
