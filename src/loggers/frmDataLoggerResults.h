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

    // The installation and operating period the readings belong to
    ui::Label lblInstallationID{*this, "lblInstallationID"};
    ui::Label lblOperatingPeriodLog{*this, "lblOperatingPeriodLog"};

    // "Record Date and Time"
    ui::Frame frameLogDateTime{*this, "frameLogDateTime", nullptr, "Record Date and Time"};
    ui::ListBox lstRecordDate{*this, "lstRecordDate", &frameLogDateTime};
    ui::Label lblDateCaption{*this, "lblDateCaption", &frameLogDateTime, "Selected Date:"};
    ui::Label lblDate{*this, "lblDate", &frameLogDateTime};
    ui::Label lblTimeCaption{*this, "lblTimeCaption", &frameLogDateTime, "Selected Time:"};
    ui::Label lblTime{*this, "lblTime", &frameLogDateTime};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frameLogDateTime, "Continue =>"};

    // Row ID, display name, units, result of the readings
    ui::FlexGrid MSFlexresult{*this, "MSFlexresult"};

    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData", nullptr, "Enter More Data?"};
};

}  // namespace rl
