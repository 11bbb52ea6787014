#pragma once

#include "context/Screen.h"

namespace rl {

class frmSampleOptions : public Screen {
public:
    explicit frmSampleOptions(Program& program);

    // Fields other screens write
    ui::Label lblLocation{*this, "lblLocation"};
    // Fields other screens write
    ui::Label lblTrip{*this, "lblTrip"};
    ui::Label lblStation{*this, "lblStation"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblActivityID{*this, "lblActivityID"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Frame frameSampleSpecifications{*this, "frameSampleSpecifications", nullptr,
                                        "Additional Sample Information"};
    ui::Frame frameContainer{*this, "frameContainer", nullptr,
                             "Enter Sample Transportation And Storage Information"};
    ui::Frame frameSampleTransportID{*this, "frameSampleTransportID", nullptr,
                                     "Sample Transportation and Storage From HALVEN"};
    ui::Frame frameSampleTransportOption{*this, "frameSampleTransportOption", nullptr,
                                         "Sample Transportation And Storage Options"};
};

}  // namespace rl
