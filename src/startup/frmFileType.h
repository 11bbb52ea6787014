#pragma once

#include "context/Screen.h"

namespace rl {

// The name and kind of the output file created in this run.
class frmFileType : public Screen {
public:
    explicit frmFileType(Program& program);
    // The name and kind of the output file created in this run ("" for none).
    void showFileName(const std::string& name) { lblFileName.setCaption(name); }
    void showFileType(const std::string& type) { lblFileType.setCaption(type); }
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmFileType_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;

    ui::Image Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1", nullptr, "Current File Name:"};
    ui::Label lblFileName{*this, "lblFileName"};
    ui::Label Label2{*this, "Label2", nullptr, "Current File Type:"};
    ui::Label lblFileType{*this, "lblFileType"};
    ui::CommandButton cmdClose{*this, "cmdClose", nullptr, "Close"};

private:
    void cmdClose_Click();
};

}  // namespace rl
