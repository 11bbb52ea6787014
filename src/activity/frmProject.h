#pragma once

#include "context/Screen.h"

namespace rl {

class frmProject : public Screen {
public:
    explicit frmProject(Program& program);
};

}  // namespace rl
