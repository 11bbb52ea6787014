// "Continue =>" of the result-type page: the characteristic groups that fit the activity, from
// HALVEN when connected and from the organization's group files when stand-alone.
#include "chargroups/GroupFiles.h"
#include "chargroups/GroupQueries.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/HalvenQuery.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "sample/ReferenceLists.h"

namespace rl {

void frmResult::cmdContinue_Click()
{
    if (program.frmActivity().chkTaxonAbundance.value() == 1)
        frmResults.setVisible(false);
    cmdReturn.setEnabled(false);
    toCharacteristicGroups();
}

// The characteristic groups that fit the activity, for "Continue =>" and the bio group's "Save".
void frmResult::toCharacteristicGroups()
{
    program.frmDataEntry().prepareGrid(program.frmActivity());
    if (!work::standAlone(program.work()))
        continueConnected();
    else
        continueStandAlone();
}

void frmResult::continueConnected()
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    cg.lstGroups.clear();
    cg.lstGroups.setVisible(true);
    connectToHalven(program, cg.AdodcHabitat);

    const chargroups::ActivityCategories a = chargroups::activityCategories(program);
    const std::string category = program.frmActivity().lblActivityCategory.caption();
    const bool habitat = isHabitat(category);
    chargroups::GroupQuery q;
    if (habitat)
        q = chargroups::habitatGroups(a);
    else if (category == kPortableLogger || program.frmStart().chkDataLogger.value() == 1)
        q = chargroups::loggerGroups(a);
    else
        q = chargroups::activityGroups(a);
    if (const std::string error = cg.listGroups(q.sql, q.values, habitat); !error.empty()) {
        // Nothing listed: the person stays on the page, which can be continued again.
        cmdReturn.setEnabled(true);
        showMessage(error);
        return;
    }
    for (ui::Label* l : {&cg.lblRowID, &cg.lblUnits, &cg.lblUOM, &cg.lblFraction})
        l->setVisible(true);
    hide();
    cg.show();
    cg.lstGroups.setVisible(!habitat);
    cg.lstHabitat.setVisible(habitat);
    if (habitat)
        return;
    cg.MSHFlexHabitatCharacteristics.clear();
    cg.MSHFlexHabitatCharacteristics.setVisible(false);
    cg.MSHFlexCharacteristics.setVisible(true);
}

void frmResult::continueStandAlone()
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    frmDataEntry& entry = program.frmDataEntry();
    std::string folder;
    try {
        folder = chargroups::groupFolder(program.work().standAloneOrganization.id());
    } catch (const platform::FileError& e) {
        showMessage(sample::listMessage(e));
        return;
    }
    cg.fileImported.setPath(folder);
    cg.lstHabitat.setVisible(false);
    const int files = cg.fileImported.listCount();
    auto showNoGroup = [&] {
        cg.frameNoGroup.setVisible(files == 0);
        cg.chkNoGroups.setValue(files == 0 ? 1 : 0);
    };

    if (program.frmStart().chkMoreData.value() != 1) {
        hide();
        cg.show();
        cg.frameStandAlone.setVisible(true);
        showNoGroup();
        if (files <= 1) {
            for (ui::Frame* f : {&cg.frameNoActivityMatch, &cg.frameStandAloneNotUse,
                                 &cg.frameNotUse, &cg.frameTaxonAbundance})
                f->setVisible(false);
            cg.MSFlexCharacteristics.clear();
            cg.MSFlexCharacteristics.setRows(0);
            cg.chkCreated.setValue(1);
            cg.chkImported.setValue(0);
            for (ui::ListBox* l : {&cg.lstUnits, &cg.lstFinalOut, &cg.lstDisplayName})
                l->clear();
            for (ui::Label* l : {&cg.lblRowID, &cg.lblUnits, &cg.lblUOM, &cg.lblFraction})
                l->setVisible(true);
            for (ui::Label* l : {&cg.lblGroupName, &cg.lblActivity, &cg.lblMedium}) {
                l->setVisible(false);
                l->setCaption("");
            }
            cg.lblActivityTypeCaption.setVisible(false);
            cg.lblMediumCaption.setVisible(false);
        }
        if (files == 0)
            return;
        if (files == 1) {
            takeOnlyGroupFile(folder, cg.fileImported.list(0));
            return;
        }
        cg.setBusy(false);
    }

    // The file list, for a pick.
    hide();
    cg.show();
    cg.frameStandAlone.setVisible(true);
    cg.MSFlexCharacteristics.clear();
    cg.MSFlexCharacteristics.setVisible(false);
    for (ui::ListBox* l : {&cg.lstCharType, &cg.lstDisplayName, &cg.lstFinalOut, &cg.lstUnits})
        l->clear();
    cg.lblSelected.setCaption("");
    cg.fileImported.refresh();
    auto closeIndividuals = [&] {
        entry.frameSingleTaxonIndividual.setVisible(false);
        entry.txtIndividual.setText("");
    };
    if (chkField.value() == 1)
        closeIndividuals();
    showNoGroup();
    if (chkSamples.value() == 1 && chkBiological.value() == 0)
        closeIndividuals();
    cg.setBusy(false);
}

// The organization's only group file, taken without a choice.
void frmResult::takeOnlyGroupFile(const std::string& folder, const std::string& name)
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    cg.lblSelected.setCaption(name);
    cg.lblSelectedPath.setCaption(folder + name);
    std::vector<std::string> lines;
    try {
        lines = program.platform().files().readLines(folder + name);
    } catch (const platform::FileError& e) {
        cg.showMessage(sample::listMessage(e));
        return;
    }
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        const chargroups::GroupFileLine g = chargroups::cutGroupLine(line, 9);
        if (g.rowId.empty())
            continue;
        const std::string row = g.rowId + "\t" + g.displayName;
        cg.MSFlexCharacteristics.addItem(row);
        rows.push_back(row);
        cg.lstFinalOut.addItem(g.rowId);
        cg.lstDisplayName.addItem(g.displayName);
        cg.lstUnits.addItem(g.units);
    }
    if (rows.empty()) {
        // A group without row IDs cannot take results: the person may leave without a group.
        cg.frameStandAloneNotUse.setVisible(true);
        cg.frameIfNoMatch.setVisible(true);
        return;
    }

    frmDataEntry& entry = program.frmDataEntry();
    entry.cmdTempSave.setEnabled(false);
    entry.frameEnterMoreData.setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &cg.lblFraction, &cg.lblGroupName, &cg.lblActivityTypeCaption, &cg.lblActivity,
             &cg.lblMediumCaption, &cg.lblMedium, &cg.frameTaxonAbundance})
        c->setVisible(false);
    for (ui::Label* l : {&cg.lblGroupName, &cg.lblActivity, &cg.lblMedium, &cg.lblIntent,
                         &cg.lblCommunity, &cg.lblResultGroup})
        l->setCaption("");
    program.platform().closeAll();
    cg.hide();
    entry.show();
    entry.setBusy(false);
    entry.frameConfirmSave.setVisible(false);
    entry.MSFlexresult.setVisible(chkSTI.value() == 0);
    entry.chkSameActivityYes.setEnabled(true);
    entry.chkSameStationNo.setValue(0);
    entry.chkSameStationYes.setValue(0);
    frmStandAlone& sa = program.frmStandAlone();
    entry.lblTripId.setCaption(sa.txtTripID.text());
    entry.lblsite.setCaption(sa.lblStation.caption());
    entry.lblVisitNumber.setCaption(sa.txtVisit.text());
    entry.cmdTempSave.setVisible(true);
    cg.cmdNext.setVisible(false);

    // The individuals of a single taxon are entered in their own frame, not in the grid.
    if (entry.frameSingleTaxonIndividual.visible()) {
        entry.cmdTempSave.setEnabled(false);
        entry.MSFlexresult.setVisible(false);
        return;
    }
    ui::FlexGrid& results = entry.MSFlexresult;
    results.setFocus();
    results.setRows(0);
    for (const std::string& row : rows)
        results.addItem(row);
    results.setColWidth(1, 3300);
    results.setColWidth(3, 1100);
    for (int c = 0; c < 4; ++c)
        results.setColAlignment(c, 1);
}

}  // namespace rl
