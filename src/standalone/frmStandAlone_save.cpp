// "Continue =>": the visit set up here goes on to the activity screen.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
#include "standalone/frmStandAlone.h"

namespace rl {

void frmStandAlone::cmdSave_Click()
{
    program.platform().closeAll();
    program.document().standAloneVisit = visitValues();
    // Back from the sample screen of the activity begun, it goes on; else a new visit.
    if (!program.document().sampleLeftBack)
        handOverNewVisit();
    routes::afterStandAloneVisit(program);
}

void frmStandAlone::comeBackFromActivity(bool fullReset)
{
    lblVisit.setVisible(true);
    show();
    if (fullReset) {
        lstOrganization.setEnabled(false);
        cmdOrganizationAccept.setEnabled(false);
    }
    cmdSave.setEnabled(true);
    if (fullReset) {
        if (work::batchChosen(program.work().format)) {
            txtVisit.setVisible(true);
            lblVisit.setVisible(true);
        }
        if (program.work().format.saveKav) {
            txtVisit.setVisible(false);
            lblVisit.setVisible(false);
        }
    }
}

void frmStandAlone::handOverNewVisit()
{
    cmdSave.setEnabled(false);

    // The date entry starts afresh for the next visit; the visit's values stay for the writers.
    calStandAlone.setValue(program.platform().clock().today());
    setShown({&frameCalendar, &frameTime}, false);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    m_calendarSetsDeparture = false;
    frameDateTimeOptions.setVisible(false);

    if (base::held(txtNewFile.text()))
        showSelectedFile(txtNewFile.text());

    // The trip, station and visit set up here are the context of the activities that follow.
    work::ActivityContext& context = program.document().context;
    context.visitStart = lblStartDate.caption();
    context.visitStop = lblStopDate.caption();
    context.trip = txtTripID.text();
    context.station = lblStation.caption();
    // A KAV file has no visits of its own: its hidden box is no visit number.
    context.visit = work::batchChosen(program.work().format) ? txtVisit.text() : "";
    frameChangeDate.setVisible(false);

    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);

    // The organization's own folders; one that exists already is fine, and an ID that is not a
    // plain folder name makes none.
    const std::string organization = base::toUpper(base::trim(lblOrganizationSelect.caption()));
    if (!reflist::plainName(organization))
        return;
    auto& files = program.platform().files();
    for (const char* parent :
         {"c:\\reedlark\\import\\", "c:\\reedlark\\charsample\\", "c:\\reedlark\\charfield\\"}) {
        try {
            if (!files.isDirectory(parent + organization))
                files.createDirectory(parent + organization);
        } catch (const platform::FileError&) {
            // Passed over: the next step that needs the folder says so.
        }
    }
}

}  // namespace rl
