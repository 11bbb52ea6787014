#pragma once

#include "context/Screen.h"

namespace rl {

class frmResult : public Screen {
public:
    explicit frmResult(Program& program);
};

}  // namespace rl
