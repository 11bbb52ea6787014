#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataEntry : public Screen {
public:
    explicit frmDataEntry(Program& program);

    // Fields other screens write
    ui::CheckBox chkField{*this, "chkField"};
    ui::CheckBox chkSample{*this, "chkSample"};
    ui::Label lblsite{*this, "lblsite"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblVisitNumber{*this, "lblVisitNumber"};
    // Fields other screens write
    ui::Label lblActivityID{*this, "lblActivityID"};
    ui::Label lblActivityCategory{*this, "lblActivityCategory"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Label lblIntent{*this, "lblIntent"};
    ui::Label lblCommunity{*this, "lblCommunity"};
    ui::Label lblBioPart{*this, "lblBioPart"};
    ui::Label lblKavSubjectTaxon{*this, "lblKavSubjectTaxon"};
    ui::Frame frameDefault{*this, "frameDefault", nullptr, "Default Choices"};
    ui::Label lblLabInfo{*this, "lblLabInfo", nullptr, "Includes Lab Info Entries"};
    ui::CommandButton cmdLabTest{*this, "cmdLabTest", nullptr, "Add Lab Info =>"};
    ui::CommandButton cmdChoices{*this, "cmdChoices", nullptr, "Choices"};

    // Fields other screens write
    ui::Label lblTripId{*this, "lblTripId"};
};

}  // namespace rl
