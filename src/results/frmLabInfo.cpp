#include "results/frmLabInfo.h"

namespace rl {

frmLabInfo::frmLabInfo(Program& program) : Screen(program, "frmLabInfo", "Laboratory Information")
{
}

}  // namespace rl
