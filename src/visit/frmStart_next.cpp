// The visit screen as the next station, visit or activity of the file begins, and the location
// step of a new activity at the same visit.
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

void frmStart::continueFile()
{
    optChangeDateNo.setValue(false);
}

void frmStart::clearVisitNumber()
{
    txtVisitNumber.setText("");
    const bool kav = kavMode();
    setShown({&lblVisit, &txtVisitNumber}, !kav);
    cmdKavNext.setVisible(kav);
    cmdKavNext.setEnabled(kav);
}

void frmStart::keepVisitForNextActivity()
{
    m_pointForVisit = false;
    lblTripSelect.setVisible(true);
    frameVisit.setVisible(false);
    for (ui::Label* l : {&lblStartDate, &lblStartTime, &lblStartTimeZone, &lblStopDate,
                         &lblStopTime, &lblStopTimeZone})
        l->setCaption("");
    setShown({&lblVisitNumber, &frameStart});
    txtVisitNumber.setVisible(false);
    // The visit's date was answered once; a later step must not take that answer as given.
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
}

void frmStart::openForNextVisit()
{
    m_pointForVisit = false;
    // No point of the new visit is picked yet, and none need be.
    MSHFlexALP.forgetPick();
    // The last visit's point leads on no more: this visit's own pick (or its clearing) does.
    cmdAlpNext.setEnabled(false);
    // Also when the box was empty already: the last visit's number and point are not this one's.
    resetVisit();
    forgetLocationPoint();
    setShown({&frameChangeDate, &frameStopDate, &frameTime, &frameTimeDateDisplay, &frameLocation},
             false);
    setShown({&lblStationIDSelect, &frameStart});
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
}

void frmStart::openForNextStation()
{
    m_pointForVisit = false;
    frameStart.setVisible(true);
    txtVisitNumber.setText("");
    setShown({&frameChangeDate, &frameStopDate, &frameTime, &frameTimeDateDisplay, &lblVisit,
              &txtVisitNumber, &frameVisit, &frameLocation},
             false);
    setShown({&lblTripSelect, &lblTrip});
    for (ui::Label* l : {&lblStationIDSelect, &lblStationIdSelectName, &lblALP, &lblAlpPoint})
        l->setCaption("");
    m_pointNumber.clear();
    // No way on before the new station is picked, whatever an earlier visit left enabled.
    setAllEnabled({&cmdSave, &cmdKavNext, &cmdVisitCheck}, false);
    MSHFlexStation.setVisible(true);
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
}

void frmStart::offerLocationOfVisit()
{
    show();
    lblVisitNumber.setCaption(program.document().context.visit);
    lblVisitNumber.setVisible(true);
    frameChangeDate.setVisible(false);
    // The last activity's point is not picked for this one until the person picks it again.
    forgetLocationPoint();
    frameLocation.setVisible(true);
    MSHFlexALP.forgetPick();
    // The visit is settled: the point's own way on is the only one.
    setAllEnabled({&cmdSave, &cmdAlpNext, &cmdKavNext, &cmdVisitCheck}, false);
    m_pointForVisit = true;
}

}  // namespace rl
