#include "activity/frmActivity.h"

namespace rl {

frmActivity::frmActivity(Program& program) : Screen(program, "frmActivity", "Field Activity")
{
    // Fields other screens write
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &frameCalendar, &frameBiological, &frameBioView, &chkSubjectTaxon})
        c->setVisible(false);
    txtSpeciesNumber.setMaxLength(1);
    txtNewActivity.setMaxLength(12);
    frameKav.setVisible(false);
    frameActivityType.setVisible(false);
    frameActivityComments.setVisible(false);
    frameDateTimeOptions.setVisible(false);
    frameCalendar.setVisible(false);
    frameTime.setVisible(false);
    frameActivityStopTime.setVisible(false);
    frameActTimeDateDisplay.setVisible(false);
    cmdOK.setEnabled(false);
}

}  // namespace rl
