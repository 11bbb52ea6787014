#include "sample/frmSampleOptions.h"

namespace rl {

frmSampleOptions::frmSampleOptions(Program& program) : Screen(program, "frmSampleOptions", "Sample Options") {}

}  // namespace rl
