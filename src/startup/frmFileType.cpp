#include "startup/frmFileType.h"

namespace rl {

frmFileType::frmFileType(Program& program) : Screen(program, "frmFileType", "File Information") {}

}  // namespace rl
