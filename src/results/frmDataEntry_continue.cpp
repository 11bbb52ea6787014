// "Enter More Results?" Yes and the answers of "Enter More Data For:": each answer shows the
// next row and answers the rows that no longer apply; the boxes are the document's answers.
#include "base/Text.h"
#include "common/Visibility.h"
#include "navigation/ResultRoutes.h"
#include "results/GridCellEditor.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::cmdEnterMoreDataYes_Click()
{
    // The file goes on: it holds its organization and trip lines.
    program.document().answers.moreData = work::Answer::Yes;
    routes::moreResults(program);
}

void frmDataEntry::askMoreData(bool groupsLeft)
{
    cmdChoices.setEnabled(false);
    frameMoreData.setVisible(true);
    // Both lab flags are cleared, so the next group's "Add Lab Info =>" prepares and builds its
    // limits grid anew instead of only reopening the old one.
    m_withLab = false;
    m_labBuilt = false;
    chkSameActivityYes.setEnabled(groupsLeft);
    frameDefaultAll.setVisible(false);
    clearDefaultBoxes();
    // Only recolours when the grid still has rows.
    if (MSFlexresult.rows() > 0)
        MSFlexresult.setCellBackColor(GridCellEditor::kWindowColor);
    // The station row starts every cycle; the biological questions cover it below.
    setShown({&lblSameStation, &chkSameStationYes, &chkSameStationNo});
    cmdNext.setVisible(false);
    chkSameStationYes.setValue(0);
    chkSameStationNo.setValue(0);
    clearRowsBelowStation();
    // Asked anew: a screen made afresh since the last answers has its boxes empty already.
    commitAnswers();
    // The temporary save is offered only to a connected file.
    if (!work::standAlone(program.work()))
        cmdTempSave.setVisible(true);
    frameEnterMoreData.setVisible(false);
}

void frmDataEntry::askBioQuestions(bool individuals, bool taxonAbundance)
{
    const auto coverStationRow = [this] {
        setShown({&lblSameStation, &chkSameStationYes, &chkSameStationNo}, false);
    };
    if (individuals) {
        const std::string individual = base::trim(txtIndividual.text());
        // Removes every entry equal to the individual just entered; the scan runs from the end so
        // a removal does not shift entries still to be checked.
        for (int i = lstIndividual.listCount() - 1; i >= 0; --i)
            if (lstIndividual.list(i) == individual)
                lstIndividual.removeItem(i);
        // A non-empty first entry counts as individuals left. For example, the list "1","2","3"
        // with "2" entered leaves "1","3", so "Another Critter?" is asked; once nothing is left,
        // the taxon question is asked instead.
        const bool more = !lstIndividual.list(0).empty();
        frameMoreData.setVisible(true);
        frameMoreCritters.setVisible(more);
        frameTaxonAbundance.setVisible(!more);
        frameDefault.setVisible(false);
        coverStationRow();
    } else if (taxonAbundance) {
        setShown({&frameMoreData, &frameTaxonAbundance});
        setShown({&frameMoreCritters, &frameDefault}, false);
        coverStationRow();
    }
}

void frmDataEntry::openForMoreData()
{
    show();
    frameMoreData.setVisible(true);
    setShown({&frameDefault, &frameTaxonAbundance}, false);
    // The last results leave the grid, and it is hidden until the next group lays out its rows.
    MSFlexresult.clear();
    MSFlexresult.setVisible(false);
    // The same activity cannot be chosen again on this road.
    chkSameActivityYes.setEnabled(false);
    cmdLabTest.setDefault(false);
    frameSaveResults.setVisible(false);
    clearDefaultBoxes();
    cmdNext.setVisible(false);
    clearRowsBelowStation();
    chkSameStationNo.setValue(0);
    // Runs after the lower rows and the station No box are cleared, so the document holds the
    // reset answers before the station row is shown again.
    commitAnswers();
    chkSameStationNo.setVisible(true);
    chkSameStationYes.setVisible(true);
    chkSameStationYes.setValue(0);
    lblSameStation.setVisible(true);
    setAllEnabled({&cmdChoices, &cmdLabTest}, false);
}

void frmDataEntry::clearRowsBelowStation()
{
    setShown({&lblSameVisit, &lblSameActivity}, false);
    chkSameVisitYes.setValue(0);
    setShown({&chkSameVisitYes, &chkSameVisitNo, &chkSameActivityYes, &chkSameActivityNo}, false);
    chkAnotherCritterYes.setValue(0);
    chkAnotherCritterNo.setValue(0);
    frameMoreCritters.setVisible(false);
}

void frmDataEntry::commitAnswers()
{
    work::Answers& a = program.document().answers;
    // Each answer is made from its Yes/No pair, with 1 read as checked.
    a.sameStation = work::answerOf(chkSameStationYes.value() == 1, chkSameStationNo.value() == 1);
    a.sameVisit = work::answerOf(chkSameVisitYes.value() == 1, chkSameVisitNo.value() == 1);
    a.sameActivity =
        work::answerOf(chkSameActivityYes.value() == 1, chkSameActivityNo.value() == 1);
}

void frmDataEntry::chkSameStationNo_Click()
{
    // Unchecking No hides "Next =>" only when Yes is not checked either, so an answered station
    // still leads on.
    if (chkSameStationNo.value() != 1) {
        // Taken back: nothing answered leads on.
        if (chkSameStationYes.value() != 1)
            cmdNext.setVisible(false);
        return;
    }
    // A new station means a new visit and a new activity: both rows are answered No while hidden,
    // and "Next =>" is offered at once.
    chkSameStationYes.setValue(0);
    setShown({&lblSameVisit, &chkSameVisitYes}, false);
    chkSameVisitYes.setValue(0);
    chkSameVisitNo.setVisible(false);
    chkSameVisitNo.setValue(1);
    lblSameActivity.setVisible(false);
    chkSameActivityYes.setValue(0);
    setShown({&chkSameActivityYes, &chkSameActivityNo}, false);
    chkSameActivityNo.setValue(1);
    cmdNext.setVisible(true);
    frameSingleTaxonIndividual.setVisible(false);
    txtIndividual.setText("");
    // The route is told about the new station only after every row's box is set.
    routes::moreDataAnswered(program, routes::MoreDataAnswer::NewStation);
}

void frmDataEntry::chkSameStationYes_Click()
{
    // Either way the file goes on: it holds its organization and trip lines.
    program.document().answers.moreData = work::Answer::Yes;
    if (chkSameStationYes.value() != 1) {
        // Taking the station answer back clears and hides every row below it, so no stale visit or
        // activity answer stays in the boxes.
        setShown({&lblSameVisit, &chkSameVisitYes, &chkSameVisitNo}, false);
        chkSameVisitYes.setValue(0);
        chkSameVisitNo.setValue(0);
        setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo}, false);
        chkSameActivityYes.setValue(0);
        chkSameActivityNo.setValue(0);
        // The station is unanswered again: no way on until it is answered.
        cmdNext.setVisible(false);
        routes::moreDataAnswered(program, routes::MoreDataAnswer::SameStationWithdrawn);
        return;
    }
    // A batch file asks for the visit next, so its row is shown unanswered.
    if (work::batchChosen(program.work().format)) {
        chkSameStationNo.setValue(0);
        setShown({&lblSameVisit, &chkSameVisitYes, &chkSameVisitNo});
        chkSameVisitYes.setValue(0);
        chkSameVisitNo.setValue(0);
        setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo}, false);
        chkSameActivityYes.setValue(0);
        chkSameActivityNo.setValue(0);
    } else if (work::kavChosen(program.work().format)) {
        // A KAV file has no visits of its own: the visit row is answered Yes unseen.
        chkSameStationNo.setValue(0);
        setShown({&lblSameVisit, &chkSameVisitYes, &chkSameVisitNo}, false);
        chkSameVisitYes.setValue(1);
        chkSameVisitNo.setValue(0);
        setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo});
        chkSameActivityYes.setValue(0);
        chkSameActivityNo.setValue(0);
    } else {
        // For any other format nothing further is shown and "Next =>" keeps its state.
        return;
    }
    // "Next =>" stays hidden until a row below the station is answered.
    cmdNext.setVisible(false);
}

void frmDataEntry::chkSameVisitNo_Click()
{
    if (chkSameVisitNo.value() != 1) {
        setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo}, false);
        chkSameActivityYes.setValue(0);
        chkSameActivityNo.setValue(0);
        // The visit is unanswered again: "Next =>" would take it for a new one.
        cmdNext.setVisible(false);
        routes::moreDataAnswered(program, routes::MoreDataAnswer::NewVisitWithdrawn);
        return;
    }
    // A new visit implies a new activity: the activity row is answered No while hidden, so "Next
    // =>" can be shown at once.
    chkSameVisitYes.setValue(0);
    setShown({&lblSameActivity, &chkSameActivityYes}, false);
    chkSameActivityYes.setValue(0);
    chkSameActivityNo.setVisible(false);
    chkSameActivityNo.setValue(1);
    cmdNext.setVisible(true);
    routes::moreDataAnswered(program, routes::MoreDataAnswer::NewVisit);
    frameSingleTaxonIndividual.setVisible(false);
    txtIndividual.setText("");
}

void frmDataEntry::chkSameVisitYes_Click()
{
    if (chkSameVisitYes.value() != 1) {
        cmdNext.setVisible(false);
        setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo}, false);
        chkSameActivityYes.setValue(0);
        chkSameActivityNo.setValue(0);
        routes::moreDataAnswered(program, routes::MoreDataAnswer::SameVisitWithdrawn);
        return;
    }
    // The same visit leaves the activity open, so its row is shown unanswered and "Next =>" waits
    // for it.
    chkSameVisitNo.setValue(0);
    cmdNext.setVisible(false);
    setShown({&lblSameActivity, &chkSameActivityYes, &chkSameActivityNo});
    chkSameActivityYes.setValue(0);
    chkSameActivityNo.setValue(0);
    routes::moreDataAnswered(program, routes::MoreDataAnswer::SameVisit);
}

void frmDataEntry::chkSameActivityNo_Click()
{
    if (chkSameActivityNo.value() != 1) {
        // The activity is unanswered again: "Next =>" would take it for a new visit.
        if (chkSameActivityYes.value() != 1)
            cmdNext.setVisible(false);
        return;
    }
    // A new activity drops the individual pick and the critter question before the route is told.
    chkSameActivityYes.setValue(0);
    cmdNext.setVisible(true);
    frameSingleTaxonIndividual.setVisible(false);
    txtIndividual.setText("");
    frameMoreCritters.setVisible(false);
    routes::moreDataAnswered(program, routes::MoreDataAnswer::NewActivity);
}

void frmDataEntry::chkSameActivityYes_Click()
{
    if (chkSameActivityYes.value() != 1) {
        if (chkSameActivityNo.value() != 1)
            cmdNext.setVisible(false);
        return;
    }
    chkSameActivityNo.setValue(0);
    // With an individual entered, "Another Critter?" is asked before any way on; with none, "Next
    // =>" is shown directly.
    if (!txtIndividual.text().empty()) {
        frameMoreCritters.setVisible(true);
        cmdNext.setVisible(false);
    } else {
        cmdNext.setVisible(true);
    }
}

}  // namespace rl
