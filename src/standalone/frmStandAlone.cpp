#include "standalone/frmStandAlone.h"

namespace rl {

frmStandAlone::frmStandAlone(Program& program) : Screen(program, "frmStandAlone", "Not Connected to HALVEN") {}

}  // namespace rl
