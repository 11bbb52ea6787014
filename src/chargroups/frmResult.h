#pragma once

#include "context/Screen.h"

namespace rl {

class frmResult : public Screen {
public:
    explicit frmResult(Program& program);

    // Fields other screens write
    ui::CheckBox chkField{*this, "chkField", nullptr, "  Field Measurements/Observations"};
    ui::CheckBox chkHabitat{*this, "chkHabitat", nullptr, "  Habitat Assessment"};
    ui::CheckBox chkSamples{*this, "chkSamples", nullptr, "  Samples"};
    ui::CheckBox chkBiological{*this, "chkBiological", nullptr, "  Biological/Taxon Abundance"};
    ui::Label lblTrip{*this, "lblTrip"};
};

}  // namespace rl
