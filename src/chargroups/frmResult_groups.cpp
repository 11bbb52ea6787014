// "Continue =>" of the result-type page: the characteristic groups that fit the activity, from
// HALVEN when connected and from the organization's group files when stand-alone.
#include "activity/frmActivity.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/GroupQueries.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "context/Program.h"
#include "results/frmDataEntry.h"
#include "sample/ReferenceLists.h"
#include "standalone/frmStandAlone.h"
#include "visit/frmStart.h"

namespace rl {

void frmResult::cmdContinue_Click()
{
    if (program.frmActivity().chkTaxonAbundance.value() == 1)
        frmResults.setVisible(false);
    cmdReturn.setEnabled(false);
    commitBioGroup();
    toCharacteristicGroups();
}

// The characteristic groups that fit the activity, for "Continue =>" and the bio group's "Save".
void frmResult::toCharacteristicGroups()
{
    program.frmDataEntry().prepareGrid();
    if (!work::standAlone(program.work()))
        continueConnected();
    else
        continueStandAlone();
}

void frmResult::continueConnected()
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    cg.prepareGroupList();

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
    hide();
    cg.openOnGroupList(habitat);
}

void frmResult::continueStandAlone()
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    std::string folder;
    try {
        folder = chargroups::groupFolder(program.work().standAloneOrganization.id());
    } catch (const platform::FileError& e) {
        showMessage(sample::listMessage(e));
        return;
    }
    const int files = cg.listGroupFiles(folder);

    if (program.document().answers.moreData != work::Answer::Yes) {
        hide();
        cg.openOnFirstGroupFiles(files);
        if (files == 0)
            return;
        if (files == 1) {
            takeOnlyGroupFile(folder, cg.fileImported.list(0));
            return;
        }
    }

    // The file list, for a pick.
    hide();
    cg.offerGroupFiles(files);
    if (chkField.value() == 1 || (chkSamples.value() == 1 && chkBiological.value() == 0))
        program.frmDataEntry().closeIndividuals();
}

// The organization's only group file, taken without a choice.
void frmResult::takeOnlyGroupFile(const std::string& folder, const std::string& name)
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    const std::vector<std::string> rows = cg.takeOnlyGroupFile(folder, name);
    if (rows.empty())
        return;
    cg.leaveForGroupFileResults();
    const frmStandAlone& sa = program.frmStandAlone();
    program.frmDataEntry().openForGroupFileResults(rows, chkSTI.value() == 1, sa.txtTripID.text(),
                                                   sa.lblStation.caption(), sa.txtVisit.text());
}

}  // namespace rl
