#pragma once

#include <string>

#include "context/Screen.h"
#include "ui/Data.h"

namespace rl {

class frmPreferencesExport : public Screen {
public:
    explicit frmPreferencesExport(Program& program);

    // Fields other screens write
    ui::Frame frameSelectOrganization{*this, "frameSelectOrganization", nullptr,
                                      "Select Organization"};
    ui::DataControl AdodcOrganization{*this, "AdodcOrganization", &frameSelectOrganization};
    ui::BoundGrid MSHFlexOrganization{*this, "MSHFlexOrganization", &frameSelectOrganization};
    ui::ListBox lstOrganization{*this, "lstOrganization", &frameSelectOrganization};
    ui::ListBox lstOrganizationRestore{*this, "lstOrganizationRestore", &frameSelectOrganization};
    ui::Label lblOrganizationDisplay{*this, "lblOrganizationDisplay", &frameSelectOrganization,
                                     "Selected Organization"};
    ui::Label lblOrganization{*this, "lblOrganization"};
    ui::OptionButton optSampleCollectionProcedures{*this, "optSampleCollectionProcedures", nullptr,
                                                   "Sample Descriptions - Includes:"};
    ui::OptionButton optCharacteristicGroups{*this, "optCharacteristicGroups", nullptr,
                                             "Characteristic Groups"};
    ui::OptionButton optDataLogger{*this, "optDataLogger", nullptr,
                                   "Data Logger Record Dates/Times"};
    ui::OptionButton optSpecies{*this, "optSpecies", nullptr, "Field Activity Subject Taxon List"};
    ui::Label lblSelectedCategory{*this, "lblSelectedCategory"};
    ui::CommandButton cmdContinue{*this, "cmdContinue", nullptr, "Continue =>"};
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger Selection"};
    ui::Frame frameSpecies{*this, "frameSpecies"};
    ui::Frame frameCharacteristicGroup{*this, "frameCharacteristicGroup", nullptr,
                                       "Select Characteristic Group"};
    ui::Frame frameDisplay{*this, "frameDisplay", nullptr, "Characteristics In Selected Group"};
    ui::Frame frameFileCreated{*this, "frameFileCreated"};
    ui::Label lblFileCreated{*this, "lblFileCreated", &frameFileCreated};
    ui::ListBox lstCreatedFiles{*this, "lstCreatedFiles"};

    // ---- what other screens ask of this screen
    // Opens on the organization choice with nothing chosen or created yet (the organizations
    // already read into the grid).
    void openForReferenceLists();
    // Opens straight on the species list of this organization, the other lists not offered.
    void openForSpecies(const std::string& organizationId);
};

}  // namespace rl
