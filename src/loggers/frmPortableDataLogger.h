#pragma once

#include "context/Screen.h"

namespace rl {

class frmPortableDataLogger : public Screen {
public:
    explicit frmPortableDataLogger(Program& program);

    // Fields other screens write
    ui::Frame frameDisplay{*this, "frameDisplay"};
    ui::Label lblTrip{*this, "lblTrip", &frameDisplay};
};

}  // namespace rl
