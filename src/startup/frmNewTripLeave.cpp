#include "startup/frmNewTrip.h"

#include "context/AllScreens.h"
#include "context/Program.h"

namespace rl {

void frmNewTrip::cmdContinue_Click()
{
    hide();
}

}  // namespace rl
