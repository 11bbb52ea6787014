#pragma once

#include "context/Screen.h"

namespace rl {

class frmActivity : public Screen {
public:
    explicit frmActivity(Program& program);
};

}  // namespace rl
