#include "export/frmPreferencesExport.h"

namespace rl {

frmPreferencesExport::frmPreferencesExport(Program& program)
    : Screen(program, "frmPreferencesExport", "Reference Files")
{
    // Fields other screens write
    MSHFlexOrganization.setColumns({"org_id", "name"});
    MSHFlexOrganization.bind(AdodcOrganization);
}

void frmPreferencesExport::openForReferenceLists()
{
    show();
    frameSelectOrganization.setVisible(true);
    lblFileCreated.setCaption("");
    frameFileCreated.setVisible(false);
    frameDisplay.setVisible(false);
    lblSelectedCategory.setCaption("");
    lstOrganization.clear();
    lstOrganizationRestore.clear();
    lblOrganizationDisplay.setVisible(false);
    lstOrganization.setVisible(true);
    cmdContinue.setEnabled(false);
    frameDataLogger.setVisible(false);
    frameSpecies.setVisible(false);
    frameCharacteristicGroup.setVisible(false);
    lstCreatedFiles.clear();
    lstCreatedFiles.setVisible(false);
    optSampleCollectionProcedures.setValue(false);
    optCharacteristicGroups.setValue(false);
    optDataLogger.setValue(false);
    optSpecies.setValue(false);
}

void frmPreferencesExport::openForSpecies(const std::string& organizationId)
{
    frameSelectOrganization.setVisible(false);
    lblOrganization.setCaption(organizationId);
    show();
    optCharacteristicGroups.setEnabled(false);
    optDataLogger.setEnabled(false);
    optSampleCollectionProcedures.setEnabled(false);
    optSpecies.setValue(true);
}

}  // namespace rl
