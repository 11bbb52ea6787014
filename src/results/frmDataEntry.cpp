#include "results/frmDataEntry.h"

#include "context/Program.h"

namespace rl {

frmDataEntry::frmDataEntry(Program& program) : Screen(program, "frmDataEntry", "Sample Results")
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &frameConfirmSave, &frameEnterMoreData, &frameTaxonAbundance, &frameMoreCritters,
             &frameSingleTaxonIndividual, &chkSameActivityYes, &chkSameStationNo,
             &chkSameStationYes, &lblGroup, &chkField, &chkSample, &chkLab, &lblKavSpeciesNumber})
        c->setVisible(false);
}

void frmDataEntry::Form_Load()
{
    MSFlexresult.setCols(4);
    MSFlexresult.setFixedRows(0);
    MSFlexresult.setRows(0);
    MSFlexresult.setFixedCols(3);
    program.platform().closeAll();
}

}  // namespace rl
