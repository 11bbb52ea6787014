#include "sample/frmSample.h"

namespace rl {

frmSample::frmSample(Program& program) : Screen(program, "frmSample", "Sample") {}

}  // namespace rl
