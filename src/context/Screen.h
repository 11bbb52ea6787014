#pragma once

#include <string>

#include "context/Happening.h"
#include "ui/Form.h"
#include "ui/ui.h"

namespace rl {

class Program;
namespace reset {
struct Pass;
}

// A screen of the program: a form that reaches the other screens through the program.
class Screen : public ui::Form {
public:
    Screen(Program& program, std::string name, std::string caption = {});

    // Returns what this screen shows to where the next file begins, for one step of the reset.
    virtual void resetForNextFile(const reset::Pass&) {}
    // True when this kind of screen takes part in the reset's step `pass` (a screen class that
    // resets anything declares its own).
    static bool resetsAt(const reset::Pass&) { return false; }

    // True when this kind of screen keeps state for `what` (a screen class declares its own).
    static bool hears(Happening) { return false; }
    // Mends this screen's own state for what just happened on the road.
    virtual void hear(Happening) {}

protected:
    Program& program;
};

}  // namespace rl
