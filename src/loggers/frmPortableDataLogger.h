#pragma once

#include "context/Screen.h"

namespace rl {

class frmPortableDataLogger : public Screen {
public:
    explicit frmPortableDataLogger(Program& program);
};

}  // namespace rl
