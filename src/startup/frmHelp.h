#pragma once

#include "context/Screen.h"

namespace rl {

class frmHelp : public Screen {
public:
    explicit frmHelp(Program& program);
};

}  // namespace rl
