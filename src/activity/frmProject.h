#pragma once

#include "context/Screen.h"

namespace rl {

class frmProject : public Screen {
public:
    explicit frmProject(Program& program);

    // Fields other screens write
    ui::Frame frameQCIndicator{*this, "frameQCIndicator", nullptr, "QC Indicator"};
    ui::OptionButton optYes{*this, "optYes", &frameQCIndicator, "Yes"};
    ui::OptionButton optNo{*this, "optNo", &frameQCIndicator, "No"};
    ui::Label lblProjectID{*this, "lblProjectID"};
    ui::Frame frameOption{*this, "frameOption", nullptr, "Sample Matrix and Chain of Custody"};
    ui::Label lblMatrix{*this, "lblMatrix", &frameOption};
    ui::TextBox txtChainOfCustody{*this, "txtChainOfCustody", &frameOption};
    ui::CommandButton cmdNext{*this, "cmdNext", nullptr, "Next =>"};
    ui::Label lblSelectedProjectId{*this, "lblSelectedProjectId"};
    ui::Label lblProjectName{*this, "lblProjectName"};
    ui::ListBox lstProjects{*this, "lstProjects"};
};

}  // namespace rl
