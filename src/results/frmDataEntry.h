#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataEntry : public Screen {
public:
    explicit frmDataEntry(Program& program);

    // Fields other screens write
    ui::CheckBox chkField{*this, "chkField"};
    ui::CheckBox chkSample{*this, "chkSample"};
    ui::Label lblsite{*this, "lblsite"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblVisitNumber{*this, "lblVisitNumber"};
    ui::Label lblTripId{*this, "lblTripId"};
};

}  // namespace rl
