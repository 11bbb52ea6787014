#pragma once

#include "context/Screen.h"

namespace rl {

class frmCharacteristicGroup : public Screen {
public:
    explicit frmCharacteristicGroup(Program& program);

    // Fields other screens write
    ui::Label lblCharacteristicGroup{*this, "lblCharacteristicGroup"};
    ui::FlexGrid MSFlexCharacteristics{*this, "MSFlexCharacteristics"};
    // Fields other screens write
    ui::Label lblSelectedActivity{*this, "lblSelectedActivity"};
    ui::Label lblTrip{*this, "lblTrip"};
    ui::Label lblStation{*this, "lblStation"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Label lblNeedActivityType{*this, "lblNeedActivityType"};
    ui::Label lblNeedActivityMedium{*this, "lblNeedActivityMedium"};
    ui::Label lblNeedIntent{*this, "lblNeedIntent"};
    ui::Label lblNeedCommunity{*this, "lblNeedCommunity"};
    ui::Label lblNeedResultGroup{*this, "lblNeedResultGroup"};
    ui::Label lblIntent{*this, "lblIntent"};
    ui::Label lblCommunity{*this, "lblCommunity"};
    ui::ListBox lstHabitat{*this, "lstHabitat"};
    ui::ListBox lstPcodes{*this, "lstPcodes"};
};

}  // namespace rl
