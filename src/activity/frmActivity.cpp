#include "activity/frmActivity.h"

namespace rl {

frmActivity::frmActivity(Program& program) : Screen(program, "frmActivity", "Field Activity") {}

}  // namespace rl
