#pragma once

#include "context/Screen.h"

namespace rl {

class frmSample : public Screen {
public:
    explicit frmSample(Program& program);

    // Fields other screens write
    ui::Label lblTrip{*this, "lblTrip"};
    ui::Label lblFieldGearID{*this, "lblFieldGearID"};
};

}  // namespace rl
