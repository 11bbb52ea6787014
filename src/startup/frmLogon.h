#pragma once

#include "context/Screen.h"

namespace rl {

class frmLogon : public Screen {
public:
    explicit frmLogon(Program& program);

    // Fields other screens write
    ui::CheckBox chkStandAlone{*this, "chkStandAlone", nullptr, "Not Connected to HALVEN"};
};

}  // namespace rl
