// The result grid: its advance on Enter and the value a mouse press puts into a result cell.
#include "results/GridCellEditor.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::AdvanceResultRow()
{
    GridCellEditor::advanceRow(MSFlexresult, 3);
}

void frmDataEntry::walkResults(bool focus, const std::function<void()>& onCell)
{
    const int rows = MSFlexresult.rows();
    if (rows == 0)
        return;
    MSFlexresult.setCurrent(0, 3);
    if (focus)
        MSFlexresult.setFocus();
    for (int i = 0; i < rows; ++i) {
        MSFlexresult.setCol(3);
        onCell();
        AdvanceResultRow();
    }
}

void frmDataEntry::MSFlexresult_MouseDown()
{
    if (MSFlexresult.rows() == 0)
        return;
    if (m_choiceOpen)
        MSFlexresult.setText(lblChoice.caption());
    else if (!lblDefault.caption().empty())
        MSFlexresult.setText(lblDefault.caption());
}

}  // namespace rl
