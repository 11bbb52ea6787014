#pragma once

#include "context/Screen.h"

namespace rl {

class frmPreferencesExport : public Screen {
public:
    explicit frmPreferencesExport(Program& program);
};

}  // namespace rl
