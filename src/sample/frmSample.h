#pragma once

#include "context/Screen.h"

namespace rl {

class frmSample : public Screen {
public:
    explicit frmSample(Program& program);

    // Fields other screens write
    ui::Menu mnuSampleSpecifications{*this, "mnuSampleSpecifications", nullptr,
                                     "Sample Description"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Skip"};
    ui::Label lblTrip{*this, "lblTrip"};
    ui::Label lblStation{*this, "lblStation"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblActivityID{*this, "lblActivityID"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Label lblSampleCollectionProcedureID{*this, "lblSampleCollectionProcedureID"};
    ui::Label lblFieldGearNumber{*this, "lblFieldGearNumber"};
    ui::Label lblGearConfiguration{*this, "lblGearConfiguration"};
    ui::Frame frameSampleCollection{*this, "frameSampleCollection", nullptr,
                                    "Sample Collection Procedures And Field Gear"};
    ui::ListBox lstStandSampleCollection{*this, "lstStandSampleCollection", &frameSampleCollection};
    ui::ListBox lstStandFieldGear{*this, "lstStandFieldGear", &frameSampleCollection};
    ui::ListBox lstStandGearConfiguration{*this, "lstStandGearConfiguration",
                                          &frameSampleCollection};
    ui::Frame frameGearConfigurationError{*this, "frameGearConfigurationError",
                                          &frameSampleCollection,
                                          "There are no configurations associated with this gear"};
    // Fields other screens write
    ui::Label lblFieldGearID{*this, "lblFieldGearID"};
};

}  // namespace rl
