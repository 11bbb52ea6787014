// Single-taxon individuals and the questions "Another Critter?" and "More Taxon Abundance Data
// For This Activity?".
#include <algorithm>

#include "base/Text.h"
#include "common/Visibility.h"
#include "navigation/ResultRoutes.h"
#include "results/frmDataEntry.h"

namespace rl {

namespace {

// The number of individuals a count gives: its leading digits after any blanks, the whole part
// only; no sign or exponent is read, so a text never asks for more rows than its digits say.
int individualCount(const std::string& count)
{
    std::size_t i = count.find_first_not_of(' ');
    long long n = 0;
    for (; i < count.size() && count[i] >= '0' && count[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (count[i] - '0'), 99999);
    return static_cast<int>(n);
}

}  // namespace

void frmDataEntry::drawIndividualTaxon()
{
    const work::BioGroup& group = program.document().bioGroup;
    const std::string taxon = base::trim(group.subjectTaxon);
    lblSubjectTaxon.setCaption(taxon);
    // A species number is shown only with its taxon.
    lblSpeciesNumber.setCaption(taxon.empty() ? std::string() : group.speciesNumber);
}

void frmDataEntry::offerIndividuals()
{
    frameSingleTaxonIndividual.setVisible(true);
    cmdChoices.setEnabled(false);
    lstIndividual.clear();
    MSFlexresult.setVisible(false);
    std::vector<std::string> rows;
    for (int i = 1, n = individualCount(program.document().bioGroup.count); i <= n; ++i)
        rows.push_back(std::to_string(i));
    lstIndividual.setItems(rows);
    drawIndividualTaxon();
}

void frmDataEntry::allowSave(bool allowed)
{
    setAllEnabled({&cmdSave, &cmdLabTest}, allowed);
}

void frmDataEntry::lstIndividual_Click()
{
    for (int i = 0; i < lstIndividual.listCount(); ++i) {
        if (!lstIndividual.selected(i))
            continue;
        txtIndividual.setText(lstIndividual.list(i));
        cmdTempSave.setVisible(true);
        setAllEnabled({&cmdChoices, &cmdLabTest, &cmdSave});
    }
    MSFlexresult.setVisible(true);
    // Every result of the grid starts empty for the new individual.
    walkResults(true, [this] { MSFlexresult.setText(""); });
    if (MSFlexresult.rows() > 0)
        MSFlexresult.setCurrent(0, 3);
}

void frmDataEntry::cmdCritterConfirm_Click()
{
    cmdCritterConfirm.setEnabled(false);
    if (chkAnotherCritterNo.value() == 1 && chkAnotherCritterYes.value() != 1) {
        setShown({&cmdNext, &frameSingleTaxonIndividual}, false);
        lstIndividual.clear();
        txtIndividual.setText("");
        routes::individualsConfirmed(program, false);
        setShown({&cmdTempSave, &frameMoreCritters}, false);
        frameTaxonAbundance.setVisible(true);
        return;
    }
    routes::individualsConfirmed(program, true);
    cmdAnotherCritterNext.setVisible(true);
    cmdTempSave.setEnabled(false);
    setShown({&frameDefault, &cmdNext}, false);
    cmdSave.setEnabled(false);
}

void frmDataEntry::cmdAnotherCritterNext_Click()
{
    setShown({&cmdAnotherCritterNext, &cmdNext, &frameMoreCritters, &frameMoreData}, false);
    txtIndividual.setText("");
    cmdTempSave.setVisible(true);
    frameSingleTaxonIndividual.setVisible(chkAnotherCritterYes.value() == 1);
}

void frmDataEntry::cmdTaxonConfirm_Click()
{
    cmdTaxonConfirm.setEnabled(false);
    if (chkTaxonNo.value() == 1 && chkTaxonYes.value() != 1) {
        setShown({&frameTaxonAbundance, &cmdNext, &cmdTempSave}, false);
        setShown({&chkSameStationYes, &chkSameStationNo, &lblSameStation});
        routes::moreTaxaConfirmed(program, false);
        return;
    }
    cmdTempSave.setVisible(false);
    cmdNext.setVisible(true);
    program.document().answers.moreData = work::Answer::Yes;
    routes::moreTaxaConfirmed(program, true);
}

}  // namespace rl
