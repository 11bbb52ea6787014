#include "activity/frmProject.h"

namespace rl {

frmProject::frmProject(Program& program) : Screen(program, "frmProject", "Projects")
{
    // Fields other screens write
    frameOption.setVisible(false);
    txtChainOfCustody.setMaxLength(30);
    cmdNext.setEnabled(false);
}

}  // namespace rl
