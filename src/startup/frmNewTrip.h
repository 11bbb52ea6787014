#pragma once

#include "context/Screen.h"

namespace rl {

class frmNewTrip : public Screen {
public:
    explicit frmNewTrip(Program& program);
};

}  // namespace rl
