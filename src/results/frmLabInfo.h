#pragma once

#include "context/Screen.h"

namespace rl {

class frmLabInfo : public Screen {
public:
    explicit frmLabInfo(Program& program);
};

}  // namespace rl
