#include "chargroups/frmCharacteristicGroup.h"

namespace rl {

frmCharacteristicGroup::frmCharacteristicGroup(Program& program)
    : Screen(program, "frmCharacteristicGroup", "Characteristic Group")
{
}

}  // namespace rl
