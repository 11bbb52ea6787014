#include "activity/frmProject.h"

namespace rl {

frmProject::frmProject(Program& program) : Screen(program, "frmProject", "Projects") {}

}  // namespace rl
