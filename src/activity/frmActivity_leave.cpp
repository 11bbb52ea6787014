// "Continue =>" of the date and time step: on to the projects screen.
#include "activity/frmActivity.h"
#include "context/AllScreens.h"
#include "context/Program.h"

namespace rl {

void frmActivity::cmdActDateTimeNext_Click()
{
    cmdActDateTimeNext.setEnabled(false);

    frmDataEntry& de = program.frmDataEntry();
    de.prepareGrid(*this);
    if (optField.value()) {
        de.cmdChoices.setEnabled(true);
    } else if (optSample.value()) {
        de.cmdLabTest.setEnabled(true);
        de.cmdChoices.setEnabled(false);
    }

    hide();
    frmProject& prj = program.frmProject();
    prj.show();

    frmLogon& logon = program.frmLogon();
    const bool batchList = work::batchOnly(program.work().format);
    prj.Label3.setVisible(batchList);
    prj.lstSelectedProjects.setVisible(batchList);

    const bool qcAnswered = prj.optNo.value() || prj.optYes.value();
    if (work::standAlone(program.work())) {
        // The project chosen on the stand-alone set-up (or kept from the previous activity).
        prj.cmdNext.setEnabled(!prj.lblSelectedProjectId.caption().empty() && qcAnswered);
        prj.cmdProjectClear.setEnabled(false);
        prj.MSHFlexProjects.setVisible(false);
        prj.lstProjects.clear();
        prj.lstProjects.setVisible(true);
        prj.lstSelectedProjects.clear();
        prj.frameSelectedProject.setVisible(true);
        prj.frameProjects.setVisible(false);
        return;
    }

    if (!logon.txtTrip.text().empty() || work::kavChosen(program.work().format)) {
        // A new trip or a KAV file: the activity has the project picked on the visit screen.
        prj.cmdNext.setEnabled(false);
        prj.cmdProjectClear.setEnabled(false);
        prj.lstProjects.clear();
        prj.lstSelectedProjects.clear();
        frmStart& start = program.frmStart();
        prj.lblProjectName.setCaption(start.lblProjectName.caption());
        prj.lblSelectedProjectId.setCaption(start.lblProjectID.caption());
        prj.lblProjectID.setCaption(start.lblProjectID.caption());
        prj.frameProjects.setVisible(false);
        prj.frameSelectedProject.setVisible(true);
        prj.frameSelectedProject.setTop(120);
        prj.lblSelectedProjectId.setVisible(true);
        prj.lblProjectName.setVisible(true);
        prj.frameQCIndicator.setTop(1080);
        prj.Label3.setCaption("Activity Project");
        prj.frameSelectedProject.setCaption("Project Assigned To Activity");
        if (!prj.lblSelectedProjectId.caption().empty() && qcAnswered) {
            prj.offerMatrix();
            prj.cmdNext.setEnabled(true);
        }
        return;
    }

    prj.loadTripProjects();
}

}  // namespace rl
