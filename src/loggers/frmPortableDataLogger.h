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

    // One column per characteristic of the group, its row ID in the first row.
    ui::FlexGrid MSHFlexResults{*this, "MSHFlexResults"};
};

}  // namespace rl
