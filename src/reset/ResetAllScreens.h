#pragma once

namespace rl {

class Program;

// Returns the data-entry screens to their first state before a new file or after the end of
// one, and shows the start screen (or the stand-alone set-up in stand-alone work).
void ResetAllScreens(Program& program);

}  // namespace rl
