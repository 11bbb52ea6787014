#include "sample/frmSampleOptions.h"

namespace rl {

frmSampleOptions::frmSampleOptions(Program& program)
    : Screen(program, "frmSampleOptions", "Sample Options")
{
    // Fields other screens write
    lblLocation.setVisible(false);
}

}  // namespace rl
