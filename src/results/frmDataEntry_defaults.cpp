// "Default Choices": one of five result codes, put into a pressed cell or every blank result.
#include "results/GridCellEditor.h"
#include "results/frmDataEntry.h"

namespace rl {

// Checking a box unchecks the other four, so at most one of the five stays checked, and it sets
// lblDefault to that box's code for the work's format. The check at the end runs on an uncheck
// too.
void frmDataEntry::defaultBox_Click(ui::CheckBox& box, const char* batchCode, const char* kavCode)
{
    ui::CheckBox* boxes[] = {&chkNotQuantified, &chkAboveDetection, &chkNotDetected,
                             &chkBelowQuantification, &chkNotReported};
    if (box.value() == 1) {
        for (ui::CheckBox* other : boxes)
            if (other != &box)
                other->setValue(0);
        frameDefaultAll.setVisible(true);
        // The colour is set only when the grid has rows.
        if (MSFlexresult.rows() > 0)
            MSFlexresult.setCellBackColor(GridCellEditor::kWindowColor);
        if (work::kavChosen(program.work().format))
            lblDefault.setCaption(kavCode);
        // This test runs after the kav test, so when both report true, batchCode is the caption
        // that stays.
        if (work::batchChosen(program.work().format))
            lblDefault.setCaption(batchCode);
    }
    bool any = false;
    for (ui::CheckBox* b : boxes)
        any = any || b->value() == 1;
    // When the last checked box is unchecked, the label is emptied, so MSFlexresult_MouseDown
    // stops putting a default into pressed cells.
    if (!any) {
        frameDefaultAll.setVisible(false);
        lblDefault.setCaption("");
    }
}

// Only result cells that are still empty get the code. Cells already typed keep their text.
void frmDataEntry::cmdDefaultAllYes_Click()
{
    frameDefaultAll.setVisible(true);
    walkResults(true, [this] {
        if (MSFlexresult.text().empty())
            MSFlexresult.setText(lblDefault.caption());
    });
}

// This undoes "Yes". It clears only cells whose text equals the current code, including a cell
// where that same code was typed by hand.
void frmDataEntry::CmdDefaultAllNo_Click()
{
    frameDefaultAll.setVisible(true);
    walkResults(false, [this] {
        if (MSFlexresult.text() == lblDefault.caption())
            MSFlexresult.setText("");
    });
}

// The boxes are unchecked directly, so neither frameDefaultAll nor lblDefault changes here.
// Callers that need those reset do it themselves.
void frmDataEntry::clearDefaultBoxes()
{
    for (ui::CheckBox* b : {&chkNotDetected, &chkNotQuantified, &chkAboveDetection, &chkNotReported,
                            &chkBelowQuantification})
        b->setValue(0);
}

}  // namespace rl
