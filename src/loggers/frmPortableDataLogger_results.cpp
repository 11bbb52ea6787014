// The values of the data lines, their Save into the batch file and the more-data question.
#include "common/Messages.h"
#include "common/Visibility.h"
#include "loggers/frmPortableDataLogger.h"
#include "records/Append.h"
#include "records/PortableLogger.h"
#include "reset/ResetAllScreens.h"

namespace rl {

void frmPortableDataLogger::AdvanceValueCell()
{
    ui::FlexGrid& g = MSHFlexResults;
    if (g.rows() <= g.fixedRows())
        return;
    // Along the line's values, then to the first value of the next line; the last cell stays.
    g.setRedraw(false);
    if (g.col() < g.cols() - 1)
        g.setCol(g.col() + 1);
    else if (g.row() < g.rows() - 1)
        g.setCurrent(g.row() + 1, g.fixedCols());
    if (g.top() + g.height() < g.cellTop() + g.cellHeight())
        g.setTopRow(g.topRow() + 1);
    g.setRedraw(true);
}

void frmPortableDataLogger::cmdBack_Click()
{
    frameResults.setVisible(false);
    setShown({&frameLabelLines, &frameLines});
}

work::PortableBlock frmPortableDataLogger::blockValues() const
{
    const ui::FlexGrid& g = MSHFlexResults;
    // The group's line goes with the block, so a group picked again after "Exit" is written once.
    work::PortableBlock block{program.document().group.lineId, txtLines.text(), {}, {}};
    for (int c = 2; c < g.cols(); ++c)
        block.rowIds.push_back(g.textMatrix(0, c));
    for (int r = 1; r < g.rows(); ++r) {
        work::PortableLine& line = block.lines.emplace_back();
        line.number = g.textMatrix(r, 0);
        line.label = g.textMatrix(r, 1);
        for (int c = 2; c < g.cols(); ++c)
            line.values.push_back(g.textMatrix(r, c));
    }
    return block;
}

void frmPortableDataLogger::cmdSave_Click()
{
    if (work::writesKav(program.work().format)) {
        showMessage(
            "Portable data logger lines go only into batch files; a KAV file has no "
            "place for them, so nothing was written.");
        return;
    }
    program.document().portableBlock = blockValues();
    try {
        records::appendPortableBlock(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        program.platform().closeAll();
        showMessage(fileMessage(e));
        return;
    }
    // The block is in the file: neither its labels nor its values change any more, and it is
    // not written a second time (the same readings twice are no readings); the question leads on.
    m_saved = true;
    setAllEnabled({&cmdBack, &cmdSave}, false);
    frameEnterMoreData.setVisible(true);
}

// ---- "Do You Want To Enter More Data ?": one answer at a time

void frmPortableDataLogger::chkDataYes_Click()
{
    if (chkDataYes.value() == 1) {
        chkDataNo.setValue(0);
        cmdMoreData.setEnabled(true);
    } else if (chkDataNo.value() == 0) {
        cmdMoreData.setEnabled(false);
    }
}

void frmPortableDataLogger::chkDataNo_Click()
{
    if (chkDataNo.value() == 1) {
        chkDataYes.setValue(0);
        cmdMoreData.setEnabled(true);
    } else if (chkDataYes.value() == 0) {
        frameMoreData.setVisible(false);
    }
}

void frmPortableDataLogger::cmdMoreData_Click()
{
    if (work::writesKav(program.work().format))
        return;
    if (chkDataNo.value() != 1) {
        frameMoreData.setVisible(true);
        // Taken: the options lead on; another answer offers it again.
        cmdMoreData.setEnabled(false);
        return;
    }
    // The file ends only when "END" is really in it; otherwise everything stays for another try.
    try {
        records::appendEndLine(program.platform(), program.work());
    } catch (const platform::FileError& e) {
        program.platform().closeAll();
        showMessage(fileMessage(e));
        return;
    }
    ResetAllScreens(program, ResetVariant::PD);
    hide();
}

void frmPortableDataLogger::chkStationYes_Click()
{
    if (chkStationYes.value() == 1) {
        chkVisitYes.setEnabled(true);
    } else {
        chkVisitYes.setValue(0);
        chkVisitYes.setEnabled(false);
    }
}

}  // namespace rl
