#pragma once

#include <string>

#include "ui/Form.h"
#include "ui/ui.h"

namespace rl {

class Program;

// A screen of the program: a form that reaches the other screens through the program.
class Screen : public ui::Form {
public:
    Screen(Program& program, std::string name, std::string caption = {});

protected:
    Program& program;
};

}  // namespace rl
