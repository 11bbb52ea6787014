#pragma once

#include "context/Screen.h"

namespace rl {

class frmFileType : public Screen {
public:
    explicit frmFileType(Program& program);
};

}  // namespace rl
