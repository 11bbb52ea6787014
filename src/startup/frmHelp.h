#pragma once

#include "context/Screen.h"

namespace rl {

// The program's help text, shown beside the working screens.
class frmHelp : public Screen {
public:
    explicit frmHelp(Program& program);

    // The ways the navigation opens this screen (each shows it).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for.
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;

    ui::TextBox txtHelp{*this, "txtHelp"};
    ui::CommandButton cmdClose{*this, "cmdClose", nullptr, "Close"};

private:
    void cmdClose_Click();
};

}  // namespace rl
