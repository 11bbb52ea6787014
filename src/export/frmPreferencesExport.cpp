#include "export/frmPreferencesExport.h"

namespace rl {

frmPreferencesExport::frmPreferencesExport(Program& program) : Screen(program, "frmPreferencesExport", "Reference Files") {}

}  // namespace rl
