#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataLoggerResults : public Screen {
public:
    explicit frmDataLoggerResults(Program& program);

    // Fields other screens write
    ui::Frame frameLoggerFiles{*this, "frameLoggerFiles", nullptr,
                               "Select Data Logger File Results"};
    ui::Label lblInstallationIDConvert{*this, "lblInstallationIDConvert"};
    ui::Label lblOperatingPeriodLogConvert{*this, "lblOperatingPeriodLogConvert"};
};

}  // namespace rl
