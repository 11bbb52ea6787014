#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataLoggerResults : public Screen {
public:
    explicit frmDataLoggerResults(Program& program);
};

}  // namespace rl
