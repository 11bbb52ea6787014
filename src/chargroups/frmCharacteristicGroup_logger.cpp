// A logger file's groups: offered once its installation and operating period are chosen.
#include "chargroups/frmCharacteristicGroup.h"

namespace rl {

void frmCharacteristicGroup::offerLoggerGroups()
{
    const work::LoggerRun& run = program.document().logger;
    hideGroupFiles();
    lblInstallationID.setCaption(run.installation);
    lblOperatingPeriodLogID.setCaption(run.operatingPeriod);
    lstGroups.clear();
    lstGroups.setVisible(true);
    for (const std::string& item : run.groupItems)
        lstGroups.addItem(item);
}

}  // namespace rl
