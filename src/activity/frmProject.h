#pragma once

#include "context/Screen.h"

namespace rl {

class frmProject : public Screen {
public:
    explicit frmProject(Program& program);

    // Fields other screens write
    ui::ListBox lstProjects{*this, "lstProjects"};
};

}  // namespace rl
