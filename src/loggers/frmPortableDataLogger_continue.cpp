// On from a saved portable block to a new station, a new visit at the same station or a new
// activity at the same visit.
#include "base/Text.h"
#include "common/Visibility.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "loggers/frmPortableDataLogger.h"

namespace rl {

void frmPortableDataLogger::clearBlock()
{
    chkDataNo.setValue(0);
    chkDataYes.setValue(0);
    txtLines.setText("");
    setShown({&frameLabelLines, &frameResults, &frameEnterMoreData, &frameMoreData}, false);
    setAllEnabled({&cmdContinue, &cmdMoreData}, false);
    MSHFlexLabels.clear();
    MSHFlexResults.clear();
}

void frmPortableDataLogger::showOpeningPage()
{
    clearBlock();
    frameLines.setVisible(true);
}

void frmPortableDataLogger::cmdMoreDataContinue_Click()
{
    showOpeningPage();
    // The next activity-details block leaves out the organization and trip lines.
    program.frmStart().chkMoreData.setValue(1);
    hide();
    if (chkStationYes.value() != 1)
        newStation();
    else if (chkVisitYes.value() != 1)
        newVisit();
    else
        newActivity();
}

void frmPortableDataLogger::newStation()
{
    program.frmCharacteristicGroup().lstUsedGroup.clear();
    frmStart& start = program.frmStart();
    start.chkSameStation.setValue(0);
    // A new visit's lines are all written.
    start.chkSameVisit.setValue(0);
    start.chkSameActivity.setValue(0);
    start.frameStart.setVisible(true);
    start.txtVisitNumber.setText("");
    start.frameChangeDate.setVisible(false);
    start.lblTripSelect.setVisible(true);
    setShown({&start.frameStopDate, &start.frameTime, &start.frameTimeDateDisplay}, false);
    start.lblTrip.setVisible(true);
    start.lblStationIDSelect.setCaption("");
    setShown({&start.lblVisit, &start.txtVisitNumber, &start.frameVisit}, false);
    start.MSHFlexStation.setVisible(true);

    frmActivity& act = program.frmActivity();
    act.txtNewActivity.setText("");
    for (ui::Label* l : {&act.lblNewActivity, &act.lblActStartTime, &act.lblActStartTimeZone,
                         &act.lblActStopTime, &act.lblActStopTimeZone})
        l->setCaption("");
    program.frmDataEntry().hide();
    start.show();
}

void frmPortableDataLogger::newVisit()
{
    frmStart& start = program.frmStart();
    start.chkSameStation.setValue(1);
    program.frmStandAlone().chkSameStation.setValue(1);
    start.chkSameVisit.setValue(0);
    start.chkSameActivity.setValue(0);
    start.txtVisitNumber.setText("");
    setShown({&start.lblVisit, &start.txtVisitNumber});
    setShown({&start.frameChangeDate, &start.frameStopDate, &start.frameTime,
              &start.frameTimeDateDisplay},
             false);
    start.lblStationIDSelect.setVisible(true);

    frmActivity& act = program.frmActivity();
    act.txtNewActivity.setText("");
    act.lblNewActivity.setCaption("");
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    groups.lstUsedGroup.clear();
    groups.lstUsedHabitat.clear();
    groups.lstGroups.setVisible(false);
    program.frmDataEntry().hide();
    start.show();
}

void frmPortableDataLogger::newActivity()
{
    frmStart& start = program.frmStart();
    start.chkSameVisit.setValue(1);
    start.chkSameActivity.setValue(0);
    start.chkSameStation.setValue(1);
    start.lblTripSelect.setVisible(true);
    start.frameVisit.setVisible(false);
    start.lblVisitNumber.setVisible(true);
    start.txtVisitNumber.setVisible(false);
    frmCharacteristicGroup& groups = program.frmCharacteristicGroup();
    groups.lstGroups.setVisible(false);
    frmDataEntry& entry = program.frmDataEntry();
    entry.hide();
    frmActivity& act = program.frmActivity();
    // A visit with an additional location point goes by the visit screen.
    if (base::held(start.lblALP.caption()))
        start.show();
    else
        act.show();

    act.txtNewActivity.setText("");
    act.lblNewActivity.setCaption("");
    act.frameActivityType.setVisible(false);
    act.chkSubjectTaxon.setValue(0);
    act.cmdActDateTimeNext.setEnabled(false);
    act.frameReplicate.setVisible(false);
    act.txtReplicate.setText("");
    setShown({&act.frameActivityStartTime, &act.frameActivityStopTime, &act.frameCalendar,
              &act.frameDateTimeOptions, &act.frameTime},
             false);
    groups.lstUsedGroup.clear();
    groups.lstUsedHabitat.clear();
    if (entry.chkField.value() == 1) {
        act.optField.setValue(true);
        setShown({&act.lstActivityCategory, &act.lstMedium, &act.lblActivityCategoryLabel,
                  &act.lblActivityCategory, &act.lblMediumLabel, &act.lblSelectedMedium});
    }
    if (entry.chkSample.value() == 1) {
        act.optSample.setValue(true);
        setShown({&act.lstMedium, &act.lblActivityCategoryLabel, &act.lblActivityCategory,
                  &act.lblMediumLabel, &act.lblSelectedMedium});
    }
    act.frameActivityComments.setVisible(false);
    if (!base::held(act.lblActStartDate.caption()))
        act.frameActTimeDateDisplay.setVisible(false);
}

}  // namespace rl
