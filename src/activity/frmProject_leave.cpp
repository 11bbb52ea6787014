// "Next =>" of the projects screen: the activity goes on to the sample or result screens.
#include "activity/frmProject.h"
#include "results/Transitions.h"

namespace rl {

void frmProject::cmdNext_Click()
{
    // The activity may have been changed since the QC answer was given.
    dropMatrixWhereNotTaken();
    program.document().projects = projectValues();
    hide();
    transitions::afterProjects(program);
}

}  // namespace rl
