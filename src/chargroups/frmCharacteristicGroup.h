#pragma once

#include "context/Screen.h"

namespace rl {

class frmCharacteristicGroup : public Screen {
public:
    explicit frmCharacteristicGroup(Program& program);

    // Fields other screens write
    ui::Label lblCharacteristicGroup{*this, "lblCharacteristicGroup"};
    ui::FlexGrid MSFlexCharacteristics{*this, "MSFlexCharacteristics"};
    ui::Label lblTrip{*this, "lblTrip"};
};

}  // namespace rl
