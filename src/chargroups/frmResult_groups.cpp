// "Continue =>" of the result-type page: on to the characteristic groups that fit the activity.
#include "chargroups/frmResult.h"
#include "navigation/GroupRoutes.h"

namespace rl {

void frmResult::cmdContinue_Click()
{
    if (program.document().activity.taxonAbundance)
        frmResults.setVisible(false);
    cmdReturn.setEnabled(false);
    commitBioGroup();
    showGroupsFailure(routes::toCharacteristicGroups(program, fieldOrSampleResults()));
}

bool frmResult::fieldOrSampleResults() const
{
    return m_resultType == ResultType::Field || m_resultType == ResultType::Samples;
}

// Nothing listed: the person stays on the page, which can be continued again.
void frmResult::showGroupsFailure(const std::string& error)
{
    if (error.empty())
        return;
    if (!work::standAlone(program.work()))
        cmdReturn.setEnabled(true);
    showMessage(error);
}

}  // namespace rl
