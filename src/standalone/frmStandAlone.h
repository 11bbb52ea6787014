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
    // The output file: a new one made here, or one picked (the new one once a visit is saved).
    ui::TextBox txtNewFile{*this, "txtNewFile"};
    ui::Label lblSelectedFile{*this, "lblSelectedFile"};
    ui::CheckBox chkOpen{*this, "chkOpen"};
    // "Organization Selection" and the visit's date and time pages
    ui::Frame frameStart{*this, "frameStart", nullptr, "Organization Selection"};
    ui::Label lblOrganization{*this, "lblOrganization", nullptr, "Organization ID:"};
    ui::Frame frameChangeDate{*this, "frameChangeDate"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate,
                                      "Change Visit Date/Time"};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate,
                                     "Don't Change Visit Date/Time"};
    ui::Frame frameTime{*this, "frameTime"};
    ui::Frame frameStopDate{*this, "frameStopDate"};
    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay"};
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger"};
    // Continuation flags of the stand-alone road, never shown.
    ui::CheckBox chkMoreData{*this, "chkMoreData"};
    ui::CheckBox chkSameStation{*this, "chkSameStation"};
    ui::CheckBox chkSameVisit{*this, "chkSameVisit"};
    // The logger installation and the operating-period file picked for it.
    ui::Label lblSelectedInstallationId{*this, "lblSelectedInstallationId"};
    ui::Label lblSelectedOperatingPeriod{*this, "lblSelectedOperatingPeriod"};
    // Read by the output writers
    ui::Label lblStartDate{*this, "lblStartDate"};
    ui::Label lblStartTime{*this, "lblStartTime"};
    ui::Label lblStartTimeZone{*this, "lblStartTimeZone"};
    ui::Label lblStopDate{*this, "lblStopDate"};
    ui::Label lblStopTime{*this, "lblStopTime"};
    ui::Label lblStopTimeZone{*this, "lblStopTimeZone"};
    ui::ListBox lstStaVisit{*this, "lstStaVisit"};
};

}  // namespace rl
