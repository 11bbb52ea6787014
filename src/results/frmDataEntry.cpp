/*
 * Builds the sample-results screen. The constructor hides the optional frames, disables both
 * confirm buttons and wires every control to its handler. Form_Load then shapes the result grid
 * and shows the lab controls only for a sample activity. The grid is typed into through
 * GridCellEditor, and enteredResults turns the grid, the lab flag and the individual's text into a
 * work::EnteredResults for the document. The same-station, same-visit and same-activity boxes run
 * their own handler and then commitAnswers, while the taxon and critter yes/no boxes come in pairs
 * that clear each other.
 */
#include "results/frmDataEntry.h"

#include "base/Text.h"
#include "common/Colours.h"
#include "common/ContextLabels.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ResultRoutes.h"
#include "results/GridCellEditor.h"

namespace rl {

frmDataEntry::frmDataEntry(Program& program) : Screen(program, "frmDataEntry", "Sample Results")
{
    typed::guard(txtIndividual, {typed::InBatch::AsItStands, true}, this->program.work());
    // Everything listed starts hidden; handlers below bring pieces back, such as mnuQuit showing
    // frameQuit and showMessage showing frameMessage.
    setShown({&frameDefaultAll, &FrameChoice, &cmbStandDisplay, &cmbStandList,
              &frameSingleTaxonIndividual, &lblSpeciesNumberCaption, &lblSpeciesNumber,
              &frameEnterMoreData, &frameMoreData, &frameTaxonAbundance, &frameMoreCritters,
              &cmdNext, &cmdAnotherCritterNext, &frameConfirm, &frameQuit, &frameConfirmSave,
              &frameMessage, &AdodcChar, &AdodcChoice},
             false);
    // Both stay disabled until a Yes or No box of their pair is ticked, which the pair handler
    // below enables.
    setAllEnabled({&cmdTaxonConfirm, &cmdCritterConfirm}, false);
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    // Its place on the screen takes part in the scrolling rule of the grid.
    MSFlexresult.move(240, 1680, 7800, 4800);
    MSFlexresult.setBackColorFixed(colours::kFixedCells);

    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    mnuQuit.Click = [this] { frameQuit.setVisible(true); };
    cmdQuitNo.Click = [this] { frameQuit.setVisible(false); };
    cmdQuitYes.Click = [this] { cmdQuitYes_Click(); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };

    // Enter moves the grid on through AdvanceResultRow, and a refused character goes to
    // showMessage, which clears the busy state before showing the reason.
    GridCellEditor::attach(MSFlexresult,
                           {.advance = [this] { AdvanceResultRow(); },
                            .refused = [this](const std::string& why) { showMessage(why); }});
    MSFlexresult.MouseDown = [this](int, int, int, int) { MSFlexresult_MouseDown(); };

    chkNotQuantified.Click = [this] { defaultBox_Click(chkNotQuantified, "DNQ", "*Present"); };
    chkAboveDetection.Click = [this] {
        defaultBox_Click(chkAboveDetection, "PAQ", "*Present >QL");
    };
    chkNotDetected.Click = [this] { defaultBox_Click(chkNotDetected, "ND", "*Non-detect"); };
    chkBelowQuantification.Click = [this] {
        defaultBox_Click(chkBelowQuantification, "PBQ", "*Present <QL");
    };
    chkNotReported.Click = [this] { defaultBox_Click(chkNotReported, "NR", "*Not Reported"); };
    cmdDefaultAllYes.Click = [this] { cmdDefaultAllYes_Click(); };
    CmdDefaultAllNo.Click = [this] { CmdDefaultAllNo_Click(); };

    cmbDisplay.setListField("display_name");
    cmbDisplay.bind(AdodcChar);
    cmbChoice.setListField("short_name");
    cmbChoice.bind(AdodcChoice);
    for (ui::ComboBox* c :
         {static_cast<ui::ComboBox*>(&cmbDisplay), static_cast<ui::ComboBox*>(&cmbChoice)})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    cmdChoices.Click = [this] { cmdChoices_Click(); };
    cmbDisplay.Click = [this] { chooseDisplayName(cmbDisplay.text(), false); };
    cmbStandDisplay.Click = [this] { chooseDisplayName(cmbStandDisplay.text(), true); };
    cmbStandDisplay.Change = [this] { cmbStandDisplay_Change(); };
    cmbChoice.Click = [this] { lblChoice.setCaption(base::trim(cmbChoice.text())); };
    cmbStandList.Click = [this] { lblChoice.setCaption(base::trim(cmbStandList.text())); };
    cmdClear.Click = [this] { lblChoice.setCaption(""); };
    cmdChoiceClose.Click = [this] { cmdChoiceClose_Click(); };

    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdSaveNo.Click = [this] { cmdSaveNo_Click(); };
    cmdTempSave.Click = [this] { cmdTempSave_Click(); };
    cmdEnterMoreDataYes.Click = [this] { cmdEnterMoreDataYes_Click(); };
    cmdEnterMoreDataNo.Click = [this] { cmdEnterMoreDataNo_Click(); };
    cmdSureYes.Click = [this] { cmdSureYes_Click(); };
    cmdSureNo.Click = [this] { cmdSureNo_Click(); };
    cmdLabTest.Click = [this] { cmdLabTest_Click(); };

    // Each answer's box, once its own handling ran, is the document's answer.
    const auto answering = [this](void (frmDataEntry::*handler)()) {
        // The handler is called through the member pointer first, so commitAnswers reads the boxes
        // as that handler left them.
        return [this, handler] {
            (this->*handler)();
            commitAnswers();
        };
    };
    chkSameStationYes.Click = answering(&frmDataEntry::chkSameStationYes_Click);
    chkSameStationNo.Click = answering(&frmDataEntry::chkSameStationNo_Click);
    chkSameVisitYes.Click = answering(&frmDataEntry::chkSameVisitYes_Click);
    chkSameVisitNo.Click = answering(&frmDataEntry::chkSameVisitNo_Click);
    chkSameActivityYes.Click = answering(&frmDataEntry::chkSameActivityYes_Click);
    chkSameActivityNo.Click = answering(&frmDataEntry::chkSameActivityNo_Click);
    cmdNext.Click = [this] { cmdNext_Click(); };

    lstIndividual.Click = [this] { lstIndividual_Click(); };
    // Each answer of a pair clears the other and offers its "Confirm".
    const auto pair = [](ui::CheckBox& own, ui::CheckBox& other, ui::CommandButton& confirm) {
        return [&own, &other, &confirm] {
            // Runs on every click, including the one that unticks the box. Only a tick clears the
            // other box and enables the confirm button; unticking leaves both as they were.
            if (own.value() != 1)
                return;
            other.setValue(0);
            confirm.setEnabled(true);
        };
    };
    chkAnotherCritterYes.Click = [this, pair] {
        // The shared pair step runs first; only a ticked Yes also enables cmdSave, so ticking No
        // never does.
        pair(chkAnotherCritterYes, chkAnotherCritterNo, cmdCritterConfirm)();
        if (chkAnotherCritterYes.value() == 1)
            cmdSave.setEnabled(true);
    };
    chkAnotherCritterNo.Click = pair(chkAnotherCritterNo, chkAnotherCritterYes, cmdCritterConfirm);
    chkTaxonYes.Click = pair(chkTaxonYes, chkTaxonNo, cmdTaxonConfirm);
    chkTaxonNo.Click = pair(chkTaxonNo, chkTaxonYes, cmdTaxonConfirm);
    cmdCritterConfirm.Click = [this] { cmdCritterConfirm_Click(); };
    cmdAnotherCritterNext.Click = [this] { cmdAnotherCritterNext_Click(); };
    cmdTaxonConfirm.Click = [this] { cmdTaxonConfirm_Click(); };
}

void frmDataEntry::Form_Load()
{
    // Four columns with the first three fixed leave column 3 as the only non-fixed one, and having
    // no fixed row means row 0 is a result row that enteredResults reads.
    MSFlexresult.setCols(4);
    MSFlexresult.setFixedRows(0);
    MSFlexresult.setRows(1);
    MSFlexresult.setFixedCols(3);
    program.platform().closeAll();
    frameConfirmSave.setVisible(false);
    prepareGrid();
}

void frmDataEntry::prepareGrid()
{
    const work::Activity& activity = program.document().activity;
    const bool sample = activity.sample;
    // An activity that is neither field nor sample leaves the lab controls as they were. A
    // field-only activity hides them, and a sample activity shows them.
    if (!sample && !activity.field)
        return;
    setShown({&frameDefault, &cmdLabTest, &lblLabInfo}, sample);
}

void frmDataEntry::showMessage(const std::string& text)
{
    // Clears the busy state first, so a reason or error shown in the middle of a step does not
    // leave the screen marked busy.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

// ---- "Add Lab Info =>"

void frmDataEntry::cmdLabTest_Click()
{
    // m_labBuilt records the first press, and m_withLab is set along with it for enteredResults to
    // copy. Later presses reach routes::toLabInfo with again set to true.
    const bool again = m_labBuilt;
    if (!again) {
        m_labBuilt = true;
        m_withLab = true;
    }
    // The laboratory page shows the results as they stand now, from the document.
    program.document().entered = enteredResults();
    hide();
    routes::toLabInfo(program, again);
}

void frmDataEntry::offerStepsForActivityType()
{
    const work::Activity& activity = program.document().activity;
    // Field is checked first, so an activity marked both gets only cmdChoices enabled and
    // cmdLabTest is left alone; an activity marked neither changes nothing.
    if (activity.field) {
        cmdChoices.setEnabled(true);
    } else if (activity.sample) {
        cmdLabTest.setEnabled(true);
        cmdChoices.setEnabled(false);
    }
}

// The activity the results belong to, as the document holds it.
void frmDataEntry::Form_Activate()
{
    drawContext(program.document().context,
                {&lblTripId, &lblsite, &lblVisitNumber, &lblActivityID, &lblDate});
    drawIndividualTaxon();
}

work::EnteredResults frmDataEntry::enteredResults() const
{
    work::EnteredResults entered{
        .rows = {}, .withLab = m_withLab, .individual = txtIndividual.text()};
    // The row count includes row 0, since the grid has no fixed rows. Columns 0 and 3 of each row
    // become one entry, and columns 1 and 2 are not read.
    for (int r = 0; r < MSFlexresult.rows(); ++r)
        entered.rows.push_back({MSFlexresult.textMatrix(r, 0), MSFlexresult.textMatrix(r, 3)});
    return entered;
}

}  // namespace rl
