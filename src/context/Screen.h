#pragma once

#include <string>

#include "context/Happening.h"
#include "platform/Platform.h"
#include "ui/Form.h"
#include "ui/ui.h"
#include "work/Document.h"

namespace rl {

class Program;
namespace reset {
struct Pass;
}

// What a screen reaches of the program: the document, the platform, the controls' environment and
// the end of the program; handed on whole to the navigation and the shared steps, which alone see
// the program behind it. No other screen is reached through it.
class Reach {
public:
    explicit Reach(Program& program) : m_program(program) {}

    // The work in progress as one document.
    work::Document& document() const;
    // The same document, as the work settings (mode, format, organization, files).
    work::Work& work() const;
    // The working root, the files, the clock and the database.
    platform::Platform& platform() const;
    // The environment the controls draw their lists and queries from.
    ui::Environment& env() const;
    // Ends the program (files closed first).
    void end(const std::string& reason = {}) const;
    // The program, for the navigation and the shared steps a screen calls: their headers take it.
    operator Program&() const { return m_program; }

private:
    Program& m_program;
};

// A screen of the program: a form that reaches the document, the platform and the navigation,
// never another screen.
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
    Reach program;
};

}  // namespace rl
