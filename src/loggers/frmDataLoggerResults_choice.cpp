// The installation and operating period chosen on the visit screen, as this screen shows them.
#include "loggers/frmDataLoggerResults.h"

namespace rl {

void frmDataLoggerResults::showInstallationToConvert(const std::string& id)
{
    lblInstallationIDConvert.setCaption(id);
}

void frmDataLoggerResults::showPeriodToConvert(const std::string& start, const std::string& stop,
                                               const std::string& installation,
                                               const std::string& log)
{
    lblStartDateTime.setCaption(start);
    lblStopDateTime.setCaption(stop);
    lblInstallationIDConvert.setCaption(installation);
    lblOperatingPeriodLogConvert.setCaption(log);
}

void frmDataLoggerResults::takeLoggerChoice(const std::string& installation, const std::string& log)
{
    lblInstallationID.setCaption(installation);
    lblOperatingPeriodLog.setCaption(log);
}

}  // namespace rl
