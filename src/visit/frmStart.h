#pragma once

#include "context/Screen.h"

namespace rl {

class frmStart : public Screen {
public:
    explicit frmStart(Program& program);

    // Fields other screens write
    ui::Label lblTripSelectName{*this, "lblTripSelectName"};
    ui::ListBox lstProjects{*this, "lstProjects"};
};

}  // namespace rl
