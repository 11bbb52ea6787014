#include "startup/frmNewTrip.h"

namespace rl {

frmNewTrip::frmNewTrip(Program& program) : Screen(program, "frmNewTrip", "New Trip") {}

}  // namespace rl
