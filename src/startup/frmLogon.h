#pragma once

#include "context/Screen.h"

namespace rl {

class frmLogon : public Screen {
public:
    explicit frmLogon(Program& program);
};

}  // namespace rl
