#include "sample/frmBiological.h"

namespace rl {

void frmBiological::openFor(Page page)
{
    switch (page) {
        // ---- the activity, its projects, sample and gear
        case Page::Gear:
            openForGear(program.document().collection.gearType);
            return;
    }
}

}  // namespace rl
