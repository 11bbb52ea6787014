// What the answers of result entry's "Enter More Data For:" set on the visit screen: the flags
// the next visit block reads and the pages of the next visit.
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::keepFileGoing()
{
    chkMoreData.setValue(1);
}

void frmStart::offerMoreData()
{
    mnuQuit.setEnabled(true);
    chkMoreData.setValue(1);
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
}

void frmStart::answerNewStation()
{
    setShown({&lblVisit, &lblVisitNumber, &txtVisitNumber}, false);
    txtVisitNumber.setText("");
    chkSameActivity.setValue(0);
    chkSameStation.setValue(0);
    chkSameVisit.setValue(0);
}

void frmStart::answerSameStation()
{
    chkMoreData.setValue(1);
    chkSameStation.setValue(1);
}

void frmStart::withdrawSameStation()
{
    chkMoreData.setValue(1);
    frameStart.setVisible(true);
}

void frmStart::answerNewVisit()
{
    frameVisit.setVisible(false);
    chkSameActivity.setValue(0);
}

void frmStart::withdrawNewVisit()
{
    frameVisit.setVisible(true);
}

void frmStart::answerSameVisit()
{
    setShown({&lblVisit, &lblVisitNumber});
    frameVisit.setVisible(false);
    chkSameVisit.setValue(1);
}

void frmStart::withdrawSameVisit()
{
    chkSameVisit.setValue(0);
    lblVisit.setVisible(true);
    lblVisitNumber.setVisible(false);
    txtVisitNumber.setText("");
    frameVisit.setVisible(false);
    txtVisitNumber.setVisible(true);
}

void frmStart::answerNewActivity()
{
    lblStationIDSelect.setVisible(true);
}

}  // namespace rl
