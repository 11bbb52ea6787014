#include "loggers/frmPortableDataLogger.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

void frmPortableDataLogger::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::PortableLogger:
            if (pass.in(v::notLogger)) {
                chkDataNo.setValue(0);
                chkDataYes.setValue(0);
                txtLines.setText("");
                setShown({&frameLabelLines, &frameResults, &frameEnterMoreData, &frameMoreData},
                         false);
                setAllEnabled({&cmdContinue, &cmdMoreData}, false);
                MSHFlexLabels.clear();
                MSHFlexResults.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace rl
