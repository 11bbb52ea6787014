#pragma once

#include "context/Screen.h"

namespace rl {

class frmLabInfo : public Screen {
public:
    explicit frmLabInfo(Program& program);

    // Row ID, display name, units, result, detection limit, lower and upper quantification limit.
    ui::FlexGrid MSFlexLab{*this, "MSFlexLab"};

    // Read by the output writers
    ui::Label lblLabID{*this, "lblLabID"};
    ui::TextBox txtLabBatchID{*this, "txtLabBatchID"};
    ui::CheckBox chkLabCertifiedYes{*this, "chkLabCertifiedYes"};
    ui::CheckBox chkLabCertifiedNo{*this, "chkLabCertifiedNo"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Label lblTime{*this, "lblTime"};
    ui::Label lblTimeZone{*this, "lblTimeZone"};

protected:
    void Form_Load() override;
};

}  // namespace rl
