// The group screen as the result-type page's "Continue =>" opens it: the activity's groups
// from HALVEN, or the organization's group files when stand-alone.
#include "chargroups/GroupFiles.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "common/HalvenQuery.h"
#include "common/Visibility.h"
#include "sample/ReferenceLists.h"
#include "work/OutputFolders.h"
#include "work/Slices.h"

namespace rl {

void frmCharacteristicGroup::prepareGroupList()
{
    lstGroups.clear();
    lstGroups.setVisible(true);
    // Nothing is picked in the new list: the last group's "Continue =>" would lead on with it.
    cmdNext.setVisible(false);
    connectToHalven(program, AdodcHabitat);
}

void frmCharacteristicGroup::openOnGroupList(bool habitat)
{
    hideGroupFiles();
    for (ui::Label* l : {&lblRowID, &lblUnits, &lblUOM, &lblFraction})
        l->setVisible(true);
    show();
    lstGroups.setVisible(!habitat);
    lstHabitat.setVisible(habitat);
    if (habitat)
        return;
    MSHFlexHabitatCharacteristics.clear();
    MSHFlexHabitatCharacteristics.setVisible(false);
    MSHFlexCharacteristics.setVisible(true);
}

void frmCharacteristicGroup::offerRefreshWhenNoGroup()
{
    const bool none = lstGroups.listCount() == 0;
    frameGoToHalven.setVisible(none);
    frameNoActivityMatch.setVisible(none);
    cmdBioView.setVisible(none);
    if (!none)
        return;
    frameCharacteristics.setVisible(false);
    cmdBioView.setEnabled(true);
}

void frmCharacteristicGroup::hideGroupFiles()
{
    setShown(
        {&frameStandAlone, &frameTaxonAbundance, &frameStandAloneNotUse, &MSFlexCharacteristics},
        false);
}

int frmCharacteristicGroup::listGroupFiles()
{
    // The navigation has checked that the organization makes a folder name.
    fileImported.setPath(chargroups::groupFolder(program.work().standAloneOrganization.id()));
    lstHabitat.setVisible(false);
    const int files = fileImported.listCount();
    program.document().groupFilesListed = files;
    return files;
}

void frmCharacteristicGroup::showNoGroupFile(int files)
{
    frameNoGroup.setVisible(files == 0);
}

void frmCharacteristicGroup::openOnFirstGroupFiles(int files)
{
    show();
    frameStandAlone.setVisible(true);
    // A group file's pick is its "Selected File:"; no group is picked from a list.
    setShown({&lblSelectedGroupCaption, &lblCharacteristicGroup}, false);
    showNoGroupFile(files);
    if (files <= 1) {
        for (ui::Frame* f :
             {&frameNoActivityMatch, &frameStandAloneNotUse, &frameNotUse, &frameTaxonAbundance})
            f->setVisible(false);
        MSFlexCharacteristics.clear();
        MSFlexCharacteristics.setRows(0);
        m_fileCreated = true;
        m_fileImported = false;
        clearRows();
        for (ui::Label* l : {&lblRowID, &lblUnits, &lblUOM, &lblFraction})
            l->setVisible(true);
        for (ui::Label* l : {&lblGroupName, &lblActivity, &lblMedium}) {
            l->setVisible(false);
            l->setCaption("");
        }
        lblActivityTypeCaption.setVisible(false);
        lblMediumCaption.setVisible(false);
    }
    if (files > 1)
        setBusy(false);
}

void frmCharacteristicGroup::offerGroupFiles(int files)
{
    show();
    frameStandAlone.setVisible(true);
    setShown({&lblSelectedGroupCaption, &lblCharacteristicGroup}, false);
    MSFlexCharacteristics.clear();
    MSFlexCharacteristics.setVisible(false);
    clearRows();
    lblSelected.setCaption("");
    fileImported.refresh();
    showNoGroupFile(files);
    setBusy(false);
}

std::vector<std::string> frmCharacteristicGroup::takeOnlyGroupFile()
{
    const std::string name = fileImported.list(0);
    lblSelected.setCaption(name);
    program.document().context.groupFilesEntered.push_back(name);
    commitGroupsLeft();
    std::vector<std::string> lines;
    try {
        m_selectedPath =
            chargroups::groupFilePath(program.work().standAloneOrganization.id(), name);
        lines = program.platform().files().readLines(m_selectedPath);
    } catch (const platform::FileError& e) {
        showMessage(sample::listMessage(e));
        return {};
    }
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        const chargroups::GroupFileLine g = chargroups::cutGroupLine(line, 9);
        if (g.rowId.empty())
            continue;
        const std::string row = g.rowId + "\t" + g.displayName;
        MSFlexCharacteristics.addItem(row);
        rows.push_back(row);
        addRow(g.rowId, g.displayName, g.units);
    }
    if (rows.empty()) {
        // A group without row IDs cannot take results: the person may leave without a group.
        frameStandAloneNotUse.setVisible(true);
        frameIfNoMatch.setVisible(true);
        return rows;
    }
    // Taken as a picked file is: its line heads its results in a batch file, and the results
    // are written with its group and rows.
    if (work::batchChosen(program.work().format) && !writeGroupLine(kBatchFolder, groupId()))
        return {};
    work::takeGroup(program.document(), groupValues());
    return rows;
}

void frmCharacteristicGroup::hideGroupFileDetails(bool fraction)
{
    if (fraction)
        lblFraction.setVisible(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblGroupName, &lblActivityTypeCaption, &lblActivity,
                                             &lblMediumCaption, &lblMedium, &frameTaxonAbundance})
        c->setVisible(false);
    for (ui::Label* l :
         {&lblGroupName, &lblActivity, &lblMedium, &lblIntent, &lblCommunity, &lblResultGroup})
        l->setCaption("");
}

void frmCharacteristicGroup::leaveForGroupFileResults()
{
    hideGroupFileDetails(true);
    program.platform().closeAll();
    hide();
    cmdNext.setVisible(false);
}

}  // namespace rl
