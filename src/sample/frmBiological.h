#pragma once

#include "context/Screen.h"

namespace rl {

class frmBiological : public Screen {
public:
    explicit frmBiological(Program& program);
};

}  // namespace rl
