// The replicate page and the parent-ID page.
#include "activity/ActivityLists.h"
#include "activity/frmActivity.h"
#include "common/Visibility.h"

namespace rl {

using namespace activity;

void frmActivity::txtReplicate_Change()
{
    const std::string& category = lblActivityCategory.caption();
    // Because && binds tighter than ||, the habitat replicate category enables OK even with an
    // empty box, while the measure category needs a replicate typed.
    if ((!txtReplicate.text().empty() && category == kReplicateMsr) ||
        category == kReplicateHabitat)
        cmdOK.setEnabled(true);
    // Also enables OK once both a medium and a category are chosen. Neither test ever disables the
    // button.
    if (!lblSelectedMedium.caption().empty() && !category.empty())
        cmdOK.setEnabled(true);
}

void frmActivity::txtParentID_Change()
{
    // With an empty ID there is nothing to confirm or delete.
    if (txtParentID.text().empty()) {
        cmdParentIDConfirm.setEnabled(false);
        cmdParentIdDelete.setEnabled(false);
    } else {
        cmdParentIDConfirm.setVisible(true);
        cmdParentIDConfirm.setEnabled(true);
    }
}

void frmActivity::cmdParentIDConfirm_Click()
{
    const std::string& category = lblActivityCategory.caption();
    // A sample-created activity has a single parent, so no list is kept and Continue is offered at
    // once.
    if (category == kCreatedFromSample) {
        lstParentID.setVisible(false);
        cmdParentIdDelete.setVisible(false);
        cmdParentIDContinue.setVisible(true);
        cmdParentIDContinue.setEnabled(true);
        cmdParentIDConfirm.setEnabled(false);
        lblParentIdList.setVisible(false);
    } else if (category == kCompositeWithParents) {
        lstParentID.setVisible(true);
        // A composite activity collects several parents. The box is emptied and refocused for the
        // next one, and emptying it disables Confirm and Delete again through txtParentID_Change.
        lstParentID.addItem(txtParentID.text());
        cmdParentIdDelete.setVisible(true);
        cmdParentIDContinue.setVisible(true);
        cmdParentIDContinue.setEnabled(true);
        cmdParentIDConfirm.setEnabled(false);
        lblParentIdList.setVisible(true);
        txtParentID.setText("");
        txtParentID.setFocus();
    }
}

void frmActivity::lstParentID_Click()
{
    cmdParentIdDelete.setEnabled(true);
}

void frmActivity::cmdParentIdDelete_Click()
{
    cmdParentIdDelete.setEnabled(false);
    // lstParentID.text() is the marked item. For the list [A, B, A] with A marked, index 2 and
    // then index 0 are removed, and B stays.
    const std::string parent = lstParentID.text();
    // The same parent may have been confirmed twice: every copy goes.
    for (int i = lstParentID.listCount() - 1; i >= 0; --i)
        if (lstParentID.list(i) == parent)
            lstParentID.removeItem(i);
}

void frmActivity::cmdParentIDContinue_Click()
{
    cmdParentIDContinue.setEnabled(false);
    frameReplicate.setVisible(false);
    // A non-biological activity goes on to its type, comments and calendar, and may continue at
    // once if a start date is already chosen.
    if (lblSelectedMedium.caption() != kBiological) {
        frameBiological.setVisible(false);
        frameParentID.setVisible(false);
        frameActivityComments.setVisible(true);
        frameActivityType.setVisible(true);
        frameTime.setVisible(false);
        frameCalendar.setVisible(true);
        frameDateTimeOptions.setVisible(false);
        if (!lblActStartDate.caption().empty())
            allowContinue(true);
    } else {
        // A biological activity goes on to the biological page instead.
        frameBiological.setVisible(true);
        setShown({&frameParentID, &frameActivityComments, &frameTime, &frameCalendar,
                  &frameDateTimeOptions},
                 false);
    }
}

void frmActivity::cmdParentBack_Click()
{
    frameParentID.setVisible(false);
    frameReplicate.setVisible(false);
    frameActivityType.setVisible(true);
    // Going back re-enables OK so the type page can be confirmed again.
    cmdOK.setEnabled(true);
}

}  // namespace rl
