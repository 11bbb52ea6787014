#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataEntry : public Screen {
public:
    explicit frmDataEntry(Program& program);
};

}  // namespace rl
