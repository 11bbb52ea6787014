// Single-taxon individuals and the questions "Another Critter?" and "More Taxon Abundance Data
// For This Activity?".
#include "common/Visibility.h"
#include "context/Program.h"
#include "navigation/ResultRoutes.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::showSubjectTaxon(const std::string& taxon)
{
    lblSubjectTaxon.setCaption(taxon);
    m_kavSubjectTaxon = taxon;
}

void frmDataEntry::showSpeciesNumber(const std::string& number)
{
    lblSpeciesNumber.setCaption(number);
    m_kavSpeciesNumber.clear();
}

void frmDataEntry::clearIndividualTaxon()
{
    lblSubjectTaxon.setCaption("");
    lblSpeciesNumber.setCaption("");
}

void frmDataEntry::showResultGrid(bool shown)
{
    MSFlexresult.setVisible(shown);
}

void frmDataEntry::offerIndividuals(const std::string& taxon, const std::string& speciesNumber,
                                    const std::vector<std::string>& rows)
{
    frameSingleTaxonIndividual.setVisible(true);
    cmdChoices.setEnabled(false);
    lstIndividual.clear();
    MSFlexresult.setVisible(false);
    takeGroupTaxon(taxon, speciesNumber);
    lstIndividual.setItems(rows);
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
