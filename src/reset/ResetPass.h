#pragma once

#include "reset/ResetAllScreens.h"

namespace rl::reset {

// The steps of the reset, in the order they run; each step goes through the screens that take
// part in it (`frmX::resetsAt`), in the program's order.
enum class Step {
    ResultEntry,     // 1: the result-entry state
    FileInfo,        // 2: the file information
    Summary,         // 3: the activity summary
    Swap,            // 4: the screens that made way for the start screen
    BackFlags,       // 5.1
    FileAndTrip,     // 5.2: organization, trip, format and file
    Visit,           // 5.3: visit, dates and times
    Context,         // 5.4: context labels and group lists
    Activity,        // 5.5
    Sample,          // 5.6: sample, gear, depth and transport
    NewTrip,         // 5.7
    PortableLogger,  // 5.8
    BioGear,         // 5.9: biological gear
    Projects,        // 5.10
    FinalScreen,     // 6
    Tail,            // 7: group and result tail
};

// A set of variants, one bit per caller.
using Variants = unsigned;
constexpr Variants bit(ResetVariant v)
{
    return 1u << static_cast<unsigned>(v);
}
namespace v {
inline constexpr Variants NB = bit(ResetVariant::NB), NK = bit(ResetVariant::NK),
                          QR = bit(ResetVariant::QR), SR = bit(ResetVariant::SR),
                          LY = bit(ResetVariant::LY), LN = bit(ResetVariant::LN),
                          OD = bit(ResetVariant::OD), PD = bit(ResetVariant::PD);
inline constexpr Variants all = NB | NK | QR | SR | LY | LN | OD | PD;
// The data-logger question ends its files with a shorter set.
inline constexpr Variants notLogger = all & ~(LY | LN);
// The variants that begin a new file or quit it: they also clear the file information.
inline constexpr Variants newOrQuit = NB | NK | QR | SR;
}  // namespace v

// One step of the reset as a screen takes it. Every write goes through the control, so it
// raises the field's own handler exactly when it changes the value.
struct Pass {
    Step step;
    ResetVariant variant;
    bool standAlone;  // the mode the program is in

    // True when the caller is one of `variants`.
    bool in(Variants variants) const { return (variants & bit(variant)) != 0; }
    // The stand-alone set-up is cleared only in stand-alone work, except by the end of a file
    // from the results screen, which clears it in either mode.
    bool clearsStandAloneSetUp() const { return standAlone || variant == ResetVariant::OD; }
};

}  // namespace rl::reset
