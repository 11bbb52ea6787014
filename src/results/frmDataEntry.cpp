#include "results/frmDataEntry.h"

namespace rl {

frmDataEntry::frmDataEntry(Program& program) : Screen(program, "frmDataEntry", "Data Entry") {}

}  // namespace rl
