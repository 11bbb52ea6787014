#pragma once

#include "context/Screen.h"

namespace rl {

class frmLogon : public Screen {
public:
    explicit frmLogon(Program& program);

    // Fields other screens write
    ui::CheckBox chkStandAlone{*this, "chkStandAlone"};
    ui::CheckBox chkBatch{*this, "chkBatch"};
    ui::CheckBox chkKav{*this, "chkKav"};
    ui::CheckBox chkSaveKAV{*this, "chkSaveKAV"};
    ui::TextBox txtTrip{*this, "txtTrip"};
    ui::TextBox txtOracleID{*this, "txtOracleID"};
    ui::TextBox txtOraclePassWord{*this, "txtOraclePassWord"};
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect"};
};

}  // namespace rl
