#pragma once

#include <vector>

#include "reset/ResetAllScreens.h"

namespace rl::reset {

// The steps of the reset, in the order they run.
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

// What a row writes. Every write goes through the control, so it raises the field's own
// handler exactly when it changes the value.
enum class Write {
    Caption,    // a label's caption: ""
    Text,       // a text or combo box's text: ""
    Value,      // a check box: 0 or 1
    Option,     // an option button: off (0) or on (1)
    Visible,    // 0 or 1
    Enabled,    // 0 or 1
    Default,    // a button as the screen's default: 0 or 1
    ClearList,  // every item of a list or combo box removed
    ListText,   // a list box's text: "" (selects nothing)
    ClearGrid,  // every cell of a grid emptied, rows and columns kept
    Screen,     // the screen itself hidden (0) or shown (1); the field is ""
};

// The variants a row belongs to, one bit per caller.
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

// When a row applies besides its variants: the stand-alone set-up is cleared only in
// stand-alone work, except by the end of a file from the results screen, which clears it in
// either mode.
enum class When { Always, Connected, StandAlone };

inline constexpr int kEmpty = 0;

struct Row {
    Step step;
    const char* screen;
    const char* field;
    Write write;
    int value;
    Variants variants;
    When when = When::Always;
};

using Table = std::vector<Row>;

// One table per group of screens, each in the order its writes are made.
const Table& startupScreens();  // frmLogon, frmNewTrip, frmFileType, frmStandAlone
const Table& visitScreens();    // frmStart, frmActivity, frmProject
const Table& sampleScreens();   // frmSample, frmSampleOptions, frmBiological
const Table& resultScreens();   // frmDataEntry, frmResult, frmCharacteristicGroup,
                                // frmPortableDataLogger, frmDataLoggerResults

// The four tables in the order the routine walks them inside each step.
struct StepOrder {
    Step step;
    std::vector<const Table*> tables;
};
const std::vector<StepOrder>& stepOrder();

// True when the row is written by this variant in the mode the program is in now.
bool applies(const Row& row, ResetVariant variant, bool standAlone);

}  // namespace rl::reset
