// "Next =>" of "Enter More Data For:": the answer to the taxon question committed, where the data
// go on decided from the document, this screen put away for it, and the route taken.
#include "base/Text.h"
#include "common/Visibility.h"
#include "navigation/ResultRoutes.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::cmdNext_Click()
{
    // Both checked or both clear is passed to answerOf as given. The answer is stored before
    // afterResults reads the document.
    program.document().answers.moreTaxa =
        work::answerOf(chkTaxonYes.value() == 1, chkTaxonNo.value() == 1);
    const navigation::Destination next = navigation::afterResults(program.document());
    // The screen is put away before the route runs.
    leaveFor(next);
    routes::nextFromResults(program, next);
}

void frmDataEntry::leaveFor(const navigation::Destination& next)
{
    using navigation::Page;
    // This runs for every destination. Only the steps after it depend on the page.
    putAwayForNext(program.document().taxonCountsMarked);
    // Going on to more taxa clears the default choices and both taxon answers, then hides, without
    // offering individuals.
    if (next.page == Page::MoreTaxonAbundance) {
        leaveForMoreTaxa();
        return;
    }
    offerIndividualsLeft();
    // Here the screen hides without clearing the default boxes or the "same" answers.
    if (navigation::leavesResultsAsTheyStand(next)) {
        hide();
        return;
    }
    clearBeforeRoute();
    if (next.page == Page::NextStation)
        takeBackSameAnswers();
    if (next.keepSameVisit)
        keepSameVisitForKav();
    // The screen is hidden for every page except Stay.
    if (next.page != Page::Stay)
        hide();
}

void frmDataEntry::putAwayForNext(bool taxonAbundance)
{
    frameTaxonAbundance.setVisible(false);
    frameSaveResults.setVisible(true);
    cmdTempSave.setVisible(true);
    setAllEnabled({&cmdSave, &cmdLabTest});
    frameConfirmSave.setVisible(false);
    // A taxon-abundance group hides its default frame. Other groups have their grid prepared
    // again.
    if (taxonAbundance)
        frameDefault.setVisible(false);
    else
        prepareGrid();
    clearDefaultBoxes();
    setShown({&frameMoreData, &frameEnterMoreData}, false);
}

void frmDataEntry::leaveForMoreTaxa()
{
    clearDefaultBoxes();
    lblDefault.setCaption("");
    chkTaxonYes.setValue(0);
    chkTaxonNo.setValue(0);
    hide();
}

void frmDataEntry::offerIndividualsLeft()
{
    // The individuals frame reappears only if base::held accepts the list's first item.
    if (chkAnotherCritterYes.value() == 1)
        frameSingleTaxonIndividual.setVisible(base::held(lstIndividual.list(0)));
}

void frmDataEntry::clearBeforeRoute()
{
    clearDefaultBoxes();
    if (chkAnotherCritterYes.value() == 1) {
        frameDefault.setVisible(false);
        frameSingleTaxonIndividual.setVisible(true);
    }
}

void frmDataEntry::takeBackSameAnswers()
{
    chkSameVisitYes.setValue(0);
    chkSameActivityYes.setValue(0);
    chkSameStationYes.setValue(0);
}

void frmDataEntry::keepSameVisitForKav()
{
    // Yes is checked and No unchecked, so the two never end up checked together.
    chkSameVisitYes.setValue(1);
    chkSameVisitNo.setValue(0);
}

}  // namespace rl
