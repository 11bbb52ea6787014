#pragma once

#include "context/Screen.h"

namespace rl {

class frmPreferencesExport : public Screen {
public:
    explicit frmPreferencesExport(Program& program);

    // Fields other screens write
    ui::Frame frameSelectOrganization{*this, "frameSelectOrganization", nullptr, "Select Organization"};
    ui::Label lblOrganization{*this, "lblOrganization"};
    ui::OptionButton optSampleCollectionProcedures{*this, "optSampleCollectionProcedures", nullptr,
                                                   "Sample Descriptions - Includes:"};
    ui::OptionButton optCharacteristicGroups{*this, "optCharacteristicGroups", nullptr, "Characteristic Groups"};
    ui::OptionButton optDataLogger{*this, "optDataLogger", nullptr, "Data Logger Record Dates/Times"};
    ui::OptionButton optSpecies{*this, "optSpecies", nullptr, "Field Activity Subject Taxon List"};
};

}  // namespace rl
