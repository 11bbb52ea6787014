// The result screen as a group's results begin: what the group and result-type screens ask.
#include "common/Visibility.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::closeIndividuals()
{
    frameSingleTaxonIndividual.setVisible(false);
    txtIndividual.setText("");
}

void frmDataEntry::offerSaveWithGrid()
{
    if (MSFlexresult.visible())
        frameSaveResults.setVisible(true);
}

void frmDataEntry::emptyResultGrid()
{
    MSFlexresult.clear();
    MSFlexresult.setRows(0);
}

void frmDataEntry::prepareForStandAloneGroup(bool individuals, bool labSample)
{
    cmdTempSave.setEnabled(false);
    for (ui::Frame* f :
         {&frameEnterMoreData, &frameDefault, &frameTaxonAbundance, &frameMoreCritters})
        f->setVisible(false);
    if (!individuals)
        frameSingleTaxonIndividual.setVisible(false);
    frameSaveResults.setVisible(true);
    cmdLabTest.setVisible(labSample);
    frameDefault.setVisible(labSample);
    emptyResultGrid();
}

void frmDataEntry::layOutGroupRows(const std::vector<std::string>& rows, bool habitat)
{
    if (habitat) {
        MSFlexresult.setColWidth(0, 1800);
        MSFlexresult.setColWidth(1, 3600);
    } else
        MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    MSFlexresult.setRedraw(true);
    for (int c = 0; c < 4; ++c)
        MSFlexresult.setColAlignment(c, 1);
    for (const std::string& row : rows)
        MSFlexresult.addItem(row);
}

void frmDataEntry::openForStandAloneGroupResults(bool individuals)
{
    show();
    MSFlexresult.setVisible(!individuals);
    cmdTempSave.setEnabled(!individuals);
    if (!individuals)
        MSFlexresult.setFocus();
}

void frmDataEntry::prepareForConnectedGroup(bool noGroups, bool individuals)
{
    cmdTempSave.setEnabled(false);
    frameEnterMoreData.setVisible(noGroups);
    if (noGroups)
        MSFlexresult.setVisible(false);
    MSFlexresult.setVisible(!individuals);
}

void frmDataEntry::openForGroupResults(bool choices)
{
    if (frameSingleTaxonIndividual.visible()) {
        cmdTempSave.setEnabled(false);
        MSFlexresult.setVisible(false);
    }
    if (choices)
        cmdChoices.setEnabled(true);
    show();
    if (!frameSingleTaxonIndividual.visible() && MSFlexresult.rows() > 0) {
        MSFlexresult.setCurrent(0, 3);
        MSFlexresult.setFocus();
    }
}

void frmDataEntry::openForGroupFileResults()
{
    const work::Document& document = program.document();
    const bool individuals = document.individualsMarked;
    cmdTempSave.setEnabled(false);
    frameEnterMoreData.setVisible(false);
    show();
    setBusy(false);
    frameConfirmSave.setVisible(false);
    MSFlexresult.setVisible(!individuals);
    chkSameActivityYes.setEnabled(true);
    chkSameStationNo.setValue(0);
    chkSameStationYes.setValue(0);
    cmdTempSave.setVisible(true);

    // The individuals of a single taxon are entered in their own frame, not in the grid.
    if (frameSingleTaxonIndividual.visible()) {
        cmdTempSave.setEnabled(false);
        MSFlexresult.setVisible(false);
        return;
    }
    MSFlexresult.setFocus();
    MSFlexresult.setRows(0);
    for (const work::GroupRow& row : document.group.rows)
        MSFlexresult.addItem(row.rowId + "\t" + row.name);
    MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    for (int c = 0; c < 4; ++c)
        MSFlexresult.setColAlignment(c, 1);
}

void frmDataEntry::openWithoutGroup()
{
    cmdTempSave.setEnabled(false);
    frameEnterMoreData.setVisible(true);
    for (ui::Frame* f :
         {&frameDefault, &frameTaxonAbundance, &frameMoreCritters, &frameSingleTaxonIndividual})
        f->setVisible(false);
    MSFlexresult.clear();
    MSFlexresult.setVisible(false);
}

}  // namespace rl
