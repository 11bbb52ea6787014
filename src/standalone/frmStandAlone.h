#pragma once

#include "context/Screen.h"

namespace rl {

class frmStandAlone : public Screen {
public:
    explicit frmStandAlone(Program& program);

    // Fields other screens write
    ui::ListBox lstProject{*this, "lstProject"};
};

}  // namespace rl
