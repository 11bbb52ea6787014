// What the answers of result entry's "Enter More Data For:" set on the visit screen: the flags
// the next visit block reads and the pages of the next visit.
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::offerMoreData()
{
    mnuQuit.setEnabled(true);
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
}

void frmStart::answerNewStation()
{
    setShown({&lblVisit, &lblVisitNumber, &txtVisitNumber}, false);
    txtVisitNumber.setText("");
}

void frmStart::withdrawSameStation()
{
    frameStart.setVisible(true);
}

void frmStart::answerNewVisit()
{
    frameVisit.setVisible(false);
}

void frmStart::withdrawNewVisit()
{
    frameVisit.setVisible(true);
}

void frmStart::answerSameVisit()
{
    setShown({&lblVisit, &lblVisitNumber});
    frameVisit.setVisible(false);
}

void frmStart::withdrawSameVisit()
{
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
