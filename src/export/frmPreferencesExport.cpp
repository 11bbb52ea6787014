#include "export/frmPreferencesExport.h"

namespace rl {

frmPreferencesExport::frmPreferencesExport(Program& program)
    : Screen(program, "frmPreferencesExport", "Reference Files")
{
    // Fields other screens write
    MSHFlexOrganization.setColumns({"org_id", "name"});
    MSHFlexOrganization.bind(AdodcOrganization);
}

}  // namespace rl
