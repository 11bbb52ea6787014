#pragma once

namespace rl {

class Program;

// Which caller ends the work on a file; each differs in a few steps and fields.
enum class ResetVariant {
    NB,  // Files > New batch file
    NK,  // Files > New KAV file
    QR,  // Yes to quitting result entry
    SR,  // stand-alone Files > New > Results
    LY,  // Yes to more data-logger data
    LN,  // No to more data-logger data
    OD,  // No other types of data
    PD,  // portable logger "Confirm =>" with No
};

// Returns the data-entry screens to their first state before a new file or after the end of
// one, and shows the start screen (or the stand-alone set-up in stand-alone work).
void ResetAllScreens(Program& program, ResetVariant variant);

}  // namespace rl
