#pragma once

#include "context/Screen.h"

namespace rl {

class frmSampleOptions : public Screen {
public:
    explicit frmSampleOptions(Program& program);
};

}  // namespace rl
