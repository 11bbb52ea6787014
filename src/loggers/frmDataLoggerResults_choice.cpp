// The installation and operating period chosen on the visit screen, as this screen shows them.
#include "loggers/frmDataLoggerResults.h"

namespace rl {

void frmDataLoggerResults::drawLoggerChoice()
{
    const work::LoggerRun& run = program.document().logger;
    lblInstallationID.setCaption(run.installation);
    lblOperatingPeriodLog.setCaption(run.operatingPeriod);
}

}  // namespace rl
