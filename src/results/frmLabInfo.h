#pragma once

#include "context/Screen.h"

namespace rl {

class frmLabInfo : public Screen {
public:
    explicit frmLabInfo(Program& program);

    // Row ID, display name, units, result, detection limit, lower and upper quantification limit.
    ui::FlexGrid MSFlexLab{*this, "MSFlexLab"};

protected:
    void Form_Load() override;
};

}  // namespace rl
