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
    ui::Frame frameTrip{*this, "frameTrip", nullptr, "Create New Trip"};
    ui::TextBox txtTripID{*this, "txtTripID"};
    ui::Frame frameProjectStation{*this, "frameProjectStation"};
    // The organization, trimmed and in upper case; names its reference-list folder.
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect"};
    ui::Label lblStation{*this, "lblStation"};
    // The output file: a new one made here, or one picked (the new one once a visit is saved).
    ui::TextBox txtNewFile{*this, "txtNewFile"};
    ui::Label lblSelectedFile{*this, "lblSelectedFile"};
    ui::CheckBox chkOpen{*this, "chkOpen"};
    // "File Format Options"
    ui::CheckBox chkBatch{*this, "chkBatch", nullptr, "Batch File Format"};
    ui::CheckBox chkSaveKAV{*this, "chkSaveKAV", nullptr, "KAV Format"};
    // "File Management"
    ui::Frame frameFiles{*this, "frameFiles", nullptr, "File Management"};
    ui::Frame frameAccept{*this, "frameAccept", &frameFiles};
    ui::Frame frameOptions{*this, "frameOptions", &frameFiles, "File Options"};
    ui::Frame frameDelete{*this, "frameDelete", &frameFiles};
    // "Organization Selection" and the visit's date and time pages
    ui::Frame frameStart{*this, "frameStart", nullptr, "Organization Selection"};
    ui::Label lblOrganization{*this, "lblOrganization", nullptr, "Organization ID:"};
    ui::Frame frameChangeDate{*this, "frameChangeDate"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate,
                                      "Change Visit Date/Time"};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate,
                                     "Don't Change Visit Date/Time"};
    ui::Frame frameDate{*this, "frameDate", nullptr, "Select Visit Date and Time"};
    ui::Frame frameTime{*this, "frameTime"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::ListBox lstStartTimeZone{*this, "lstStartTimeZone", &frameTime};
    ui::Frame frameStopDate{*this, "frameStopDate"};
    ui::TextBox txtStopHour{*this, "txtStopHour", &frameStopDate};
    ui::TextBox txtStopMinute{*this, "txtStopMinute", &frameStopDate};
    ui::ListBox lstStopTimeZone{*this, "lstStopTimeZone", &frameStopDate};
    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay"};
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger"};
    // Continuation flags of the stand-alone road, never shown.
    ui::CheckBox chkMoreData{*this, "chkMoreData"};
    ui::CheckBox chkSameStation{*this, "chkSameStation"};
    ui::CheckBox chkSameVisit{*this, "chkSameVisit"};
    ui::CheckBox chkSameActivity{*this, "chkSameActivity"};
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
