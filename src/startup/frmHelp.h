#pragma once

#include "context/Screen.h"

namespace rl {

// The program's help text, shown beside the working screens.
class frmHelp : public Screen {
public:
    explicit frmHelp(Program& program);


    ui::TextBox txtHelp{*this, "txtHelp"};
    ui::CommandButton cmdClose{*this, "cmdClose", nullptr, "Close"};

private:
    void cmdClose_Click();
};

}  // namespace rl
