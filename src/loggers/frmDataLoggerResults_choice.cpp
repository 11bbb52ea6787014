// The installation and operating period chosen on the visit screen, as this screen shows them.
#include "loggers/frmDataLoggerResults.h"

namespace rl {

void frmDataLoggerResults::takeLoggerChoice(const std::string& installation, const std::string& log)
{
    lblInstallationID.setCaption(installation);
    lblOperatingPeriodLog.setCaption(log);
}

}  // namespace rl
