#pragma once

#include "context/Screen.h"

namespace rl {

class frmStart : public Screen {
public:
    explicit frmStart(Program& program);
};

}  // namespace rl
