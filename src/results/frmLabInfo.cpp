/*
 * Shows a sample's laboratory, batch ID, certification, analysis date and time, and the limits of
 * each result row. It also reads them back as a work::Laboratory that "<= Return" commits to the
 * document before routing back. The constructor hides the picker and analysis frames and wires
 * every control to its handler. Form_Load shapes the seven-column limits grid, and showDetails and
 * showLimits fill the screen from the document. In the grid, columns 0 to 2 hold the row ID, name
 * and units, column 3 the result, and columns 4 to 6 the limits.
 */
#include "results/frmLabInfo.h"
#include "common/ReferenceListFormat.h"

#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "common/ReferenceListFormat.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ResultRoutes.h"
#include "results/GridCellEditor.h"
#include "sample/ReferenceLists.h"
#include "work/Slices.h"

namespace rl {

frmLabInfo::frmLabInfo(Program& program) : Screen(program, "frmLabInfo", "Lab Info")
{
    setShown({&MSHFlexLab, &lstLab, &lblLabCaption, &lblLabID, &lblLabName, &AdodcLab,
              &frameAnalysisDate, &frameCalendar, &frameDateTime, &frameTime, &frameMessage},
             false);
    // cmdDate stays disabled until chkDate is checked.
    setAllEnabled({&cmdDate, &cmdTimeNext}, false);
    txtHour.setMaxLength(2);
    txtMinute.setMaxLength(2);
    for (ui::TextBox* box : {&txtLabBatchID, &txtHour, &txtMinute})
        typed::guard(*box, {typed::InBatch::AsItStands, true}, this->program.work());
    // A prefilled "00" gives way to the minutes typed.
    txtMinute.setTypedOver(true);
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    MSFlexLab.move(120, 3600, 11400, 3600);
    // The analysis page lays its three parts side by side, so that it fits beside the
    // laboratory frame.
    cmdExit1.move(240, 300, 1500, 420);
    frameCalendar.move(240, 900, 5100, 4500);
    frameDateTime.move(5580, 300, 3900, 1500);
    frameTime.move(5580, 2000, 6300, 3400);

    MSHFlexLab.setColumns({"id_code", "name"});
    MSHFlexLab.bind(AdodcLab);
    MSHFlexLab.Click = [this] { MSHFlexLab_Click(); };
    lstLab.Click = [this] { lstLab_Click(); };
    cmdLabClear.Click = [this] {
        lblLabID.setCaption("");
        lblLabName.setCaption("");
    };
    // Checking Yes or No unchecks the other, so at most one stays checked. Unchecking one leaves
    // both clear.
    chkLabCertifiedYes.Click = [this] {
        if (chkLabCertifiedYes.value() == 1)
            chkLabCertifiedNo.setValue(0);
    };
    chkLabCertifiedNo.Click = [this] {
        if (chkLabCertifiedNo.value() == 1)
            chkLabCertifiedYes.setValue(0);
    };
    chkDate.Click = [this] { cmdDate.setEnabled(chkDate.value() == 1); };
    cmdDate.Click = [this] { cmdDate_Click(); };
    calActivity.Click = [this] { calActivity_Click(); };
    txtHour.Change = [this] { txtHour_Change(); };
    txtMinute.Change = [this] { applySaveRule(); };
    lstTimeZone.Click = [this] { lstTimeZone_Click(); };
    cmdTimeNext.Click = [this] { cmdTimeNext_Click(); };
    cmdTimeClear.Click = [this] { cmdTimeClear_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
    cmdExit1.Click = [this] {
        frameAnalysisDate.setVisible(false);
        frameResults.setVisible(true);
    };

    // Enter in the limits grid goes to labGridEnter, and a refused edit is shown in the message
    // frame.
    GridCellEditor::attach(MSFlexLab,
                           {.advance = [this] { labGridEnter(); },
                            .refused = [this](const std::string& why) { showMessage(why); }});
    cmdReturn.Click = [this] { cmdReturn_Click(); };
    // The Exit menu commits the details just as "<= Return" does.
    mnuExit.Click = [this] { cmdReturn_Click(); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };
}

void frmLabInfo::Form_Load()
{
    MSFlexLab.setCols(7);
    MSFlexLab.setFixedRows(0);
    MSFlexLab.setRows(0);
    // The first four columns are fixed, which leaves columns 4 to 6 as the limit cells. The grid
    // has no rows until showLimits sets them.
    MSFlexLab.setFixedCols(4);
    MSFlexLab.setColWidth(0, 1200);
    MSFlexLab.setColWidth(1, 4000);
    for (int c = 0; c < 7; ++c)
        MSFlexLab.setColAlignment(c, 1);
    calActivity.setValue(program.platform().clock().today());
}

void frmLabInfo::showMessage(const std::string& text)
{
    // Busy is cleared first, so a step that fails while busy does not leave the screen busy behind
    // its message.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

// ---- the laboratory

void frmLabInfo::MSHFlexLab_Click()
{
    setShown({&lblLabCaption, &lblLabID, &lblLabName});
    // The ID and name come from columns 0 and 1 of the bound grid's current row, the id_code and
    // name columns set in the constructor.
    lblLabID.setCaption(MSHFlexLab.textMatrix(MSHFlexLab.row(), 0));
    lblLabName.setCaption(MSHFlexLab.textMatrix(MSHFlexLab.row(), 1));
}

void frmLabInfo::lstLab_Click()
{
    const std::string line = lstLab.text();
    // The list line is read at fixed positions: reflist::cut at 1 and 9 gives the ID, and at 10
    // and 60 the name, each trimmed.
    lblLabID.setCaption(base::trim(reflist::cut(line, 1, 9)));
    lblLabName.setCaption(base::trim(reflist::cut(line, 10, 60)));
}

// ---- the limits

void frmLabInfo::AdvanceLabRow(int column)
{
    GridCellEditor::advanceRow(MSFlexLab, column);
}

void frmLabInfo::labGridEnter()
{
    // Exactly one advance runs, for the column current when Enter was pressed.
    for (int column : {4, 5, 6})
        if (MSFlexLab.col() == column) {
            AdvanceLabRow(column);
            return;
        }
}

void frmLabInfo::cmdReturn_Click()
{
    // The screen is read and committed before the route back, so the next page finds the details
    // in the document.
    work::takeLaboratory(program.document(), laboratoryOnScreen());
    routes::backFromLabInfo(program);
}

work::Laboratory frmLabInfo::laboratoryOnScreen() const
{
    // rows is filled below, and organization is left empty here.
    work::Laboratory lab{.labId = lblLabID.caption(),
                         .name = lblLabName.caption(),
                         .batchId = txtLabBatchID.text(),
                         .certifiedYes = chkLabCertifiedYes.value() == 1,
                         .certifiedNo = chkLabCertifiedNo.value() == 1,
                         .date = lblDate.caption(),
                         .time = lblTime.caption(),
                         .zone = lblTimeZone.caption(),
                         .rows = {},
                         .organization = {}};
    // The result column is result entry's: only the limits are this screen's.
    for (int r = 0; r < MSFlexLab.rows(); ++r)
        lab.rows.push_back({MSFlexLab.textMatrix(r, 0), MSFlexLab.textMatrix(r, 1),
                            MSFlexLab.textMatrix(r, 2), MSFlexLab.textMatrix(r, 4),
                            MSFlexLab.textMatrix(r, 5), MSFlexLab.textMatrix(r, 6)});
    return lab;
}

void frmLabInfo::showDetails(const work::Laboratory& lab)
{
    // The labels are shown only for a non-empty ID. With an empty ID they keep their visibility,
    // though their captions are still emptied.
    if (!lab.labId.empty())
        setShown({&lblLabCaption, &lblLabID, &lblLabName});
    lblLabID.setCaption(lab.labId);
    lblLabName.setCaption(lab.name);
    txtLabBatchID.setText(lab.batchId);
    chkLabCertifiedYes.setValue(lab.certifiedYes ? 1 : 0);
    chkLabCertifiedNo.setValue(lab.certifiedNo ? 1 : 0);
    lblDate.setCaption(lab.date);
    lblTime.setCaption(lab.time);
    lblTimeZone.setCaption(lab.zone);
    // The zone appears both in the time frame and in the date and time summary.
    lblSelectedTimeZone.setCaption(lab.zone);
}

void frmLabInfo::showLimits(const std::vector<work::LimitRow>& rows)
{
    // The row count is set first, so every setTextMatrix below stays in range. An empty vector
    // leaves the grid with no rows.
    MSFlexLab.setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const work::LimitRow& row = rows[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* text : {&row.rowId, &row.name, &row.units})
            MSFlexLab.setTextMatrix(r, c++, *text);
        // Column 3 is skipped, so the result column keeps what result entry put there.
        c = 4;
        for (const std::string* text : {&row.detection, &row.low, &row.high})
            MSFlexLab.setTextMatrix(r, c++, *text);
    }
}

}  // namespace rl
