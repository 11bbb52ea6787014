#pragma once

#include "context/Screen.h"

namespace rl {

class frmPortableDataLogger : public Screen {
public:
    explicit frmPortableDataLogger(Program& program);

    // Fields other screens write
    ui::Frame frameDisplay{*this, "frameDisplay"};
    ui::Label lblTrip{*this, "lblTrip", &frameDisplay};
    ui::Label lblStation{*this, "lblStation", &frameDisplay};
    ui::Label lblVisit{*this, "lblVisit", &frameDisplay};
    ui::Label lblActivity{*this, "lblActivity", &frameDisplay};
    ui::Label lblProject{*this, "lblProject", &frameDisplay};
    ui::Label lblStartDate{*this, "lblStartDate", &frameDisplay};
    ui::Label lblStartTime{*this, "lblStartTime", &frameDisplay};

    // "Enter Data Line Labels", "Results" and "More Data Options:"
    ui::Label lblLines{*this, "lblLines", nullptr, "Number Of Data Lines:"};
    ui::TextBox txtLines{*this, "txtLines"};
    ui::CommandButton cmdContinue{*this, "cmdContinue", nullptr, "Continue =>"};
    ui::Frame frameLabelLines{*this, "frameLabelLines", nullptr, "Enter Data Line Labels"};
    ui::FlexGrid MSHFlexLabels{*this, "MSHFlexLabels", &frameLabelLines};
    ui::Frame frameResults{*this, "frameResults", nullptr, "Results"};
    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData"};
    ui::Frame frameMoreData{*this, "frameMoreData", nullptr, "More Data Options:"};
    ui::CheckBox chkDataYes{*this, "chkDataYes", &frameMoreData, "Yes"};
    ui::CheckBox chkDataNo{*this, "chkDataNo", &frameMoreData, "No"};
    ui::CommandButton cmdMoreData{*this, "cmdMoreData", &frameMoreData, "Confirm =>"};

    // One column per characteristic of the group, its row ID in the first row.
    ui::FlexGrid MSHFlexResults{*this, "MSHFlexResults"};
};

}  // namespace rl
