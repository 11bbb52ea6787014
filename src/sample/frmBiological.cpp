#include "sample/frmBiological.h"

namespace rl {

frmBiological::frmBiological(Program& program)
    : Screen(program, "frmBiological", "Biological Sampling")
{
}

}  // namespace rl
