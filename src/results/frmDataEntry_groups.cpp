// The result screen as a group's results begin, drawn from the group the document holds.
#include "common/Visibility.h"
#include "results/frmDataEntry.h"

namespace rl {

void frmDataEntry::openForGroup(bool standAlone)
{
    const work::Document& doc = program.document();
    // This runs before the grid is emptied, so it sees the grid's visibility as the previous page
    // left it.
    offerSaveWithGrid();
    // The bio group's type stays for its results: an individuals group is entered per
    // individual, and the questions after the results offer the activity's next group.
    const bool individuals = doc.individualsMarked;
    // Both branches empty the grid before layOutGroupRows appends to it, so rows from an earlier
    // group never stay.
    if (standAlone)
        prepareForStandAloneGroup(individuals, doc.group.labSample);
    else
        emptyResultGrid();
    layOutGroupRows(doc.group);
    if (standAlone) {
        openForStandAloneGroupResults(individuals);
        return;
    }
    prepareForConnectedGroup(individuals);
    // A habitat group is only shown. It gets neither the Choices button nor the move to the first
    // result cell.
    if (doc.group.habitat)
        show();
    else
        openForGroupResults(doc.activity.individual);
}

void frmDataEntry::closeIndividuals()
{
    frameSingleTaxonIndividual.setVisible(false);
    txtIndividual.setText("");
}

void frmDataEntry::offerSaveWithGrid()
{
    // This only ever shows the frame and never hides it.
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
    // An individuals group leaves frameSingleTaxonIndividual as it stands.
    if (!individuals)
        frameSingleTaxonIndividual.setVisible(false);
    frameSaveResults.setVisible(true);
    cmdLabTest.setVisible(labSample);
    // frameDefault was hidden in the loop above, so the default choices come back only for a lab
    // sample.
    frameDefault.setVisible(labSample);
    emptyResultGrid();
}

void frmDataEntry::layOutGroupRows(const work::CharacteristicGroup& group)
{
    // A habitat group widens columns 0 and 1. Other groups set only column 1 and keep column 0's
    // width. Column 3 is the result column that walkResults fills.
    if (group.habitat) {
        MSFlexresult.setColWidth(0, 1800);
        MSFlexresult.setColWidth(1, 3600);
    } else
        MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    MSFlexresult.setRedraw(true);
    for (int c = 0; c < 4; ++c)
        MSFlexresult.setColAlignment(c, 1);
    // The rows up to the first without a row ID.
    for (const work::GroupRow& row : group.rows) {
        // With row IDs "A", "", "B", only "A" gets a grid row, because the loop stops at the first
        // empty ID.
        if (row.rowId.empty())
            break;
        // The tabs fill columns 0 to 2 and leave column 3, the result, empty.
        MSFlexresult.addItem(row.rowId + "\t" + row.name + "\t" + row.units);
    }
}

void frmDataEntry::openForStandAloneGroupResults(bool individuals)
{
    show();
    MSFlexresult.setVisible(!individuals);
    cmdTempSave.setEnabled(!individuals);
    if (!individuals)
        MSFlexresult.setFocus();
}

void frmDataEntry::prepareForConnectedGroup(bool individuals)
{
    cmdTempSave.setEnabled(false);
    frameEnterMoreData.setVisible(false);
    MSFlexresult.setVisible(!individuals);
}

void frmDataEntry::openForGroupResults(bool choices)
{
    if (frameSingleTaxonIndividual.visible()) {
        cmdTempSave.setEnabled(false);
        MSFlexresult.setVisible(false);
    }
    // This can enable Choices but never disables it.
    if (choices)
        cmdChoices.setEnabled(true);
    show();
    // The move is skipped when the grid is empty, so setCurrent(0, 3) is never called on a grid
    // with no rows.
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
    // Unlike layOutGroupRows, this adds every row of the group without units and does not stop at
    // an empty row ID. Column 0's width is not set.
    MSFlexresult.setRows(0);
    for (const work::GroupRow& row : document.group.rows)
        MSFlexresult.addItem(row.rowId + "\t" + row.name);
    MSFlexresult.setColWidth(1, 3300);
    MSFlexresult.setColWidth(3, 1100);
    for (int c = 0; c < 4; ++c)
        MSFlexresult.setColAlignment(c, 1);
}

// The grid is cleared and hidden, leaving only "Enter More Data For:" of result entry on screen.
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
