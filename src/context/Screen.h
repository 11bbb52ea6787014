#pragma once

#include <string>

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

protected:
    Program& program;
};

}  // namespace rl
