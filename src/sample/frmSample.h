#pragma once

#include "context/Screen.h"

namespace rl {

class frmSample : public Screen {
public:
    explicit frmSample(Program& program);
};

}  // namespace rl
