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
    ui::Label lblStation{*this, "lblStation"};
    // The logger installation and the operating-period file picked for it.
    ui::Label lblSelectedInstallationId{*this, "lblSelectedInstallationId"};
    ui::Label lblSelectedOperatingPeriod{*this, "lblSelectedOperatingPeriod"};
    // Read by the output writers
    ui::TextBox txtNewFile{*this, "txtNewFile"};
    ui::Label lblSelectedFile{*this, "lblSelectedFile"};
    ui::CheckBox chkMoreData{*this, "chkMoreData"};
    ui::CheckBox chkSameStation{*this, "chkSameStation"};
    ui::CheckBox chkSameVisit{*this, "chkSameVisit"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes"};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo"};
    ui::Label lblStartDate{*this, "lblStartDate"};
    ui::Label lblStartTime{*this, "lblStartTime"};
    ui::Label lblStartTimeZone{*this, "lblStartTimeZone"};
    ui::Label lblStopDate{*this, "lblStopDate"};
    ui::Label lblStopTime{*this, "lblStopTime"};
    ui::Label lblStopTimeZone{*this, "lblStopTimeZone"};
    ui::ListBox lstStaVisit{*this, "lstStaVisit"};
};

}  // namespace rl
