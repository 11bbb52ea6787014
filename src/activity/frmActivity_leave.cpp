// "Continue =>" of the date and time step: on to the projects screen.
#include "activity/ActivityLists.h"
#include "activity/frmActivity.h"
#include "navigation/ActivityRoutes.h"

namespace rl {

void frmActivity::cmdActDateTimeNext_Click()
{
    cmdActDateTimeNext.setEnabled(false);
    commit(program.document());
    hide();
    routes::afterActivity(program);
}

void frmActivity::commit(work::Document& document)
{
    // The trip, station and visit shown here came from the document; only the activity is this
    // screen's own.
    work::ActivityContext& context = document.context;
    context.activity = txtNewActivity.text();
    context.activityStartDate = lblActStartDate.caption();
    context.activityStartTime = lblActStartTime.caption();
    // A new activity: no group is entered for it yet.
    context.groupFilesEntered.clear();
    document.activity = activityValues();
}

void frmActivity::closeForLaterSteps()
{
    frameBioView.setVisible(false);
    frameInfo.setVisible(true);
    // The date and time page starts closed for the next activity; its values stay.
    frameDateTimeOptions.setVisible(true);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    frameCalendar.setVisible(false);
    m_pickingStopDate = false;
    frameTime.setVisible(false);
    frameActivityStopTime.setVisible(false);
}

void frmActivity::settleAfterResultType()
{
    frameActStopDate.setVisible(false);
    if (lblSelectedMedium.caption() != kBiological) {
        chkIndividual.setValue(0);
        chkTaxonAbundance.setValue(0);
        chkTissue.setValue(0);
        // Only a biological activity has an intent.
        work::Activity& committed = program.document().activity;
        committed.individual = committed.taxonAbundance = committed.tissue = false;
    }
    frameReplicate.setVisible(false);
    frameTime.setVisible(false);
}

}  // namespace rl
