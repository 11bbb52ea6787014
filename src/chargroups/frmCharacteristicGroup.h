#pragma once

#include "context/Screen.h"

namespace rl {

class frmCharacteristicGroup : public Screen {
public:
    explicit frmCharacteristicGroup(Program& program);
};

}  // namespace rl
