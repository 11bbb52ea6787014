#pragma once

#include "context/Screen.h"

namespace rl {

class frmStandAlone : public Screen {
public:
    explicit frmStandAlone(Program& program);
};

}  // namespace rl
