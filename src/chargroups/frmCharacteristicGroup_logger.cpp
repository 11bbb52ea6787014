// A logger file's groups: offered once its installation and operating period are chosen.
#include "chargroups/frmCharacteristicGroup.h"

namespace rl {

void frmCharacteristicGroup::offerLoggerGroups(const std::string& installation,
                                               const std::string& period,
                                               const std::vector<std::string>& items)
{
    frameActivityDetails.setVisible(false);
    hideGroupFiles();
    lblInstallationID.setCaption(installation);
    lblOperatingPeriodLogID.setCaption(period);
    lstGroups.clear();
    lstGroups.setVisible(true);
    for (const std::string& item : items)
        lstGroups.addItem(item);
}

}  // namespace rl
