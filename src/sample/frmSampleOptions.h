#pragma once

#include "context/Screen.h"

namespace rl {

class frmSampleOptions : public Screen {
public:
    explicit frmSampleOptions(Program& program);

    // Fields other screens write
    ui::Label lblLocation{*this, "lblLocation"};
    ui::Label lblTrip{*this, "lblTrip"};
};

}  // namespace rl
