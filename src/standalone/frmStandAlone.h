#pragma once

#include "context/Screen.h"

namespace rl {

class frmStandAlone : public Screen {
public:
    explicit frmStandAlone(Program& program);

    // Fields other screens write
    ui::ListBox lstOrganization{*this, "lstOrganization"};
    ui::CommandButton cmdOrganizationAccept{*this, "cmdOrganizationAccept", nullptr, "Next =>"};
    ui::Label lblVisit{*this, "lblVisit", nullptr, "Visit ID:"};
    ui::TextBox txtVisit{*this, "txtVisit"};
    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Continue =>"};
    // Fields other screens write
    ui::ListBox lstProject{*this, "lstProject"};
    ui::TextBox txtTripID{*this, "txtTripID"};
    ui::Frame frameProjectStation{*this, "frameProjectStation"};
    // The organization, trimmed and in upper case; names its reference-list folder.
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect"};
};

}  // namespace rl
