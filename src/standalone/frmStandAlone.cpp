#include "standalone/frmStandAlone.h"

namespace rl {

frmStandAlone::frmStandAlone(Program& program)
    : Screen(program, "frmStandAlone", "Not Connected to HALVEN")
{
    // Fields other screens write
    frameProjectStation.setVisible(false);
}

}  // namespace rl
