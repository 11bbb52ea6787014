#pragma once

#include "context/Screen.h"

namespace rl {

class frmStart : public Screen {
public:
    explicit frmStart(Program& program);

    // Fields other screens write
    ui::Frame frameStart{*this, "frameStart", nullptr, "Trip Project and Station Selection"};
    ui::Label lblTripSelect{*this, "lblTripSelect", &frameStart};
    ui::Label lblTripNumber{*this, "lblTripNumber", &frameStart};
    ui::Label lblProjectID{*this, "lblProjectID", &frameStart};
    ui::Label lblProjectName{*this, "lblProjectName", &frameStart};
    ui::Label lblStationIDSelect{*this, "lblStationIDSelect", &frameStart};
    ui::Label lblStationIsNumber{*this, "lblStationIsNumber", &frameStart};
    ui::Label lblVisit{*this, "lblVisit", &frameStart, "Visit Number:"};
    ui::TextBox txtVisitNumber{*this, "txtVisitNumber", &frameStart};
    ui::Label lblVisitNumber{*this, "lblVisitNumber", &frameStart};
    ui::CommandButton cmdVisitCheck{*this, "cmdVisitCheck", &frameStart, "Next =>"};
    ui::CommandButton cmdKavNext{*this, "cmdKavNext", &frameStart, "Next =>"};
    ui::Frame frameChangeDate{*this, "frameChangeDate", &frameStart};
    ui::OptionButton optChangeDateNo{*this, "optChangeDateNo", &frameChangeDate, "Don't Change Date/Time"};
    ui::OptionButton optChangeDateYes{*this, "optChangeDateYes", &frameChangeDate, "Change Date/Time"};
    ui::Frame frameDateTimeOptions{*this, "frameDateTimeOptions"};
    ui::OptionButton optStartDate{*this, "optStartDate", &frameDateTimeOptions, " Start Date =>"};
    ui::OptionButton optStartTime{*this, "optStartTime", &frameDateTimeOptions, " Start Time =>"};
    ui::OptionButton optStopDate{*this, "optStopDate", &frameDateTimeOptions, " Stop Date =>"};
    ui::OptionButton optStopTime{*this, "optStopTime", &frameDateTimeOptions, " Stop Time =>"};
    ui::Frame frameTimeDateDisplay{*this, "frameTimeDateDisplay"};
    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Continue =>"};
    ui::CheckBox chkMoreData{*this, "chkMoreData"};
};

}  // namespace rl
