#pragma once

#include "context/Screen.h"
#include "work/Work.h"

namespace rl {

// The name and kind of the output file created in this run.
class frmFileType : public Screen {
public:
    explicit frmFileType(Program& program);

    // True for what this screen keeps state for (frmFileType_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmFileType_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    ui::Image Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1", nullptr, "Current File Name:"};
    ui::Label lblFileName{*this, "lblFileName"};
    ui::Label Label2{*this, "Label2", nullptr, "Current File Type:"};
    ui::Label lblFileType{*this, "lblFileType"};
    ui::CommandButton cmdClose{*this, "cmdClose", nullptr, "Close"};

protected:
    // Shows the work's output file, its name and kind ("" for none).
    void Form_Activate() override;

private:
    void cmdClose_Click();
};

}  // namespace rl
