// The group screen, its group lists, the biological refresh and the answers when no group can
// be used.
#include "chargroups/frmCharacteristicGroup.h"

#include <algorithm>

#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/GroupQueries.h"
#include "common/ContextLabels.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "navigation/GroupRoutes.h"

namespace rl {

frmCharacteristicGroup::frmCharacteristicGroup(Program& program)
    : Screen(program, "frmCharacteristicGroup", "Characteristic Groups")
{
    // Every control listed here starts hidden and stays so until a later step of the screen shows
    // it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lstGroups,
                                                              &lstHabitat,
                                                              &cmdNext,
                                                              &cmdLoggerNext,
                                                              &cmdBioView,
                                                              &frameCharacteristics,
                                                              &MSHFlexHabitatCharacteristics,
                                                              &MSFlexCharacteristics,
                                                              &frameTaxonAbundance,
                                                              &lblActivityUseYes,
                                                              &lblActivityUseNo,
                                                              &frameNoActivityMatch,
                                                              &frameGoToHalven,
                                                              &frameNoGroup,
                                                              &frameIfNoMatch,
                                                              &frameNoGroupConfirm,
                                                              &frameStandAloneNotUse,
                                                              &frameNotUse,
                                                              &frameStandAlone,
                                                              &AdodcCharacteristicGroups,
                                                              &AdodcCharacteristics,
                                                              &AdodcHabitatCharacteristics,
                                                              &AdodcHabitat,
                                                              &frameMessage})
        c->setVisible(false);

    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    // Each bound grid gets its designed columns and the data control whose recordset fills it.
    MSHFlexCharacteristics.setColumns(chargroups::characteristicColumns(), 4);
    MSHFlexCharacteristics.bind(AdodcCharacteristics);
    MSHFlexHabitatCharacteristics.setColumns(chargroups::habitatQuestionColumns(), 3);
    MSHFlexHabitatCharacteristics.bind(AdodcHabitatCharacteristics);
    // This grid is unbound: four columns, no fixed rows or columns, and no rows until code adds
    // them.
    MSFlexCharacteristics.setCols(4);
    MSFlexCharacteristics.setFixedRows(0);
    MSFlexCharacteristics.setFixedCols(0);
    MSFlexCharacteristics.setRows(0);
    // The pattern matches any name containing ".txt" followed by anything, not only names ending
    // in ".txt".
    fileImported.setPattern("*.txt*");

    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };
    cmdBioView.Click = [this] { cmdBioView_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdNoGroupsContinue.Click = [this] { cmdNoGroupsContinue_Click(); };
    cmdNoGroupYes.Click = [this] { cmdNoGroupYes_Click(); };
    cmdNoGroupNo.Click = [this] { cmdNoGroupNo_Click(); };
    cmdNoRowID.Click = [this] { cmdNoRowID_Click(); };
    lstGroups.Click = [this] { lstGroups_Click(); };
    lstHabitat.Click = [this] { lstHabitat_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    fileImported.Click = [this] { fileImported_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmdLoggerNext.Click = [this] { cmdLoggerNext_Click(); };
}

void frmCharacteristicGroup::Form_Load()
{
    // Widths go per column, starting at 0. Grids given fewer widths than they have columns keep
    // their other widths as they were.
    const std::initializer_list<std::pair<ui::FlexGrid*, std::vector<int>>> widths = {
        {&MSFlexCharacteristics, {1200, 3000, 1000, 1200}},
        {&MSHFlexCharacteristics, {1200, 4000}},
        {&MSHFlexHabitatCharacteristics, {1200, 3000, 3000}},
    };
    for (const auto& [grid, cols] : widths)
        for (std::size_t c = 0; c < cols.size(); ++c)
            grid->setColWidth(static_cast<int>(c), cols[c]);
}

void frmCharacteristicGroup::prepareForMoreData()
{
    cmdNext.setEnabled(false);
    setShown({&frameCharacteristics, &frameTaxonAbundance}, false);
    lblActivityUseNo.setCaption("");
}

void frmCharacteristicGroup::openForAnotherGroup()
{
    show();
    lblSelected.setCaption("");
    MSFlexCharacteristics.clear();
    MSFlexCharacteristics.setVisible(false);
}

void frmCharacteristicGroup::forgetPickedGroup()
{
    cmdNext.setVisible(false);
    lblSelected.setCaption("");
}

void frmCharacteristicGroup::dropEnteredGroup()
{
    // Stand-alone work lists no groups: its groups are the organization's group files, listed
    // as the folder is now for the next pick.
    if (work::standAlone(program.work())) {
        // If groupFolder throws for the organization, the file list is left as it was.
        try {
            fileImported.setPath(chargroups::groupFolder(program.work().standAloneOrganization.id()));
        } catch (const platform::FileError&) {
            return;
        }
        fileImported.refresh();
        return;
    }
    const std::string used = base::trim(lblCharacteristicGroup.caption());
    // The loop runs backwards so that removing an item does not shift items still to be checked.
    // Every item whose trimmed ID part matches is removed, duplicates included.
    for (int i = lstGroups.listCount() - 1; i >= 0; --i)
        if (base::trim(reflist::cut(lstGroups.list(i), 1, 8)) == used)
            lstGroups.removeItem(i);
}

void frmCharacteristicGroup::commitGroupsLeft()
{
    // Committed as the group is taken, so "Enter More Results?" reads it as it stands and no
    // screen hearing that question writes it.
    bool left = false;
    // This must run before routing on, because "Enter More Results?" reads groupsLeft from the
    // document.
    if (work::standAlone(program.work())) {
        left = fittingGroupFileLeft();
    } else {
        const std::string used = base::trim(lblCharacteristicGroup.caption());
        // Only the first item whose ID differs from the used group decides. An empty or fully used
        // list leaves false.
        for (int i = 0; i < lstGroups.listCount(); ++i)
            if (base::trim(reflist::cut(lstGroups.list(i), 1, 8)) != used) {
                left = !lstGroups.list(i).empty();
                break;
            }
    }
    program.document().groupsLeft = left;
}

bool frmCharacteristicGroup::fitsActivity(const chargroups::GroupFileLine& file) const
{
    // The filters are rebuilt from the document on every call. Each file field passes through
    // reflist::categoryValue first, and all five must match.
    const chargroups::GroupFilters need = chargroups::groupFilters(program.document());
    auto same = [](const std::string& value, const std::string& needed) {
        return reflist::categoryValue(value) == needed;
    };
    return same(file.activityType, need.activityType) && same(file.medium, need.medium) &&
           same(file.intent, need.intent) && same(file.community, need.community) &&
           same(file.resultGroup, need.resultGroup);
}

bool frmCharacteristicGroup::fittingGroupFileLeft()
{
    // Files already listed as entered for the activity are skipped by exact name.
    const std::vector<std::string>& entered = program.document().context.groupFilesEntered;
    platform::Files& files = program.platform().files();
    std::string folder;
    try {
        folder = chargroups::groupFolder(program.work().standAloneOrganization.id());
    } catch (const platform::FileError&) {
        return false;
    }
    // The folder as it is now: the list offers the same files for the next pick.
    fileImported.setPath(folder);
    fileImported.refresh();
    for (int i = 0; i < fileImported.listCount(); ++i) {
        const std::string name = fileImported.list(i);
        if (std::find(entered.begin(), entered.end(), name) != entered.end())
            continue;
        try {
            // A file with no row-ID line gives no categories and is skipped. A read error skips
            // just that file, and the scan stops at the first fitting one.
            const auto categories = chargroups::groupFileCategories(files.readLines(folder + name));
            if (categories && fitsActivity(*categories))
                return true;
        } catch (const platform::FileError&) {
            // A file that cannot be read offers no group; its pick says why.
        }
    }
    return false;
}

void frmCharacteristicGroup::openForNextGroupOfActivity()
{
    show();
    frameCharacteristics.setVisible(false);
    cmdBioView.setEnabled(false);
    lblCharacteristicGroup.setCaption("");
}

void frmCharacteristicGroup::listActivityGroupsAgain()
{
    ui::DataControl& data = AdodcCharacteristicGroups;
    const std::string& category = program.document().activity.category;
    // Habitat categories are recognised by exact name. Only non-habitat logger work requeries,
    // with the logger groups.
    const bool habitat =
        category == "Routine Habitat Assessment" || category == "Replicate Habitat Assessment";
    std::optional<std::string> failure;
    if (!habitat && program.document().loggerWork) {
        const chargroups::GroupQuery q =
            chargroups::loggerGroups(chargroups::activityCategories(program.document()));
        failure = runQuery(program, data, q.sql, q.values);
    } else if (!data.recordSource().empty()) {
        connectToHalven(program, data);
        try {
            data.refresh();
        } catch (const base::DatabaseError& e) {
            failure = databaseMessage(e);
        }
    }
    if (failure)
        showMessage(*failure);
}

void frmCharacteristicGroup::forgetGroupBeforeRoute()
{
    MSFlexCharacteristics.clear();
    setShown({&lblCharacteristicGroup, &frameCharacteristics}, false);
}

void frmCharacteristicGroup::forgetGroupForMoreTaxa()
{
    MSFlexCharacteristics.clear();
    lblCharacteristicGroup.setVisible(false);
    lblGroupName.setCaption("");
}

void frmCharacteristicGroup::showMessage(const std::string& text)
{
    // Busy is cleared first so the message is not left under a busy screen.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

std::string frmCharacteristicGroup::listGroups(const std::string& sql,
                                               const std::vector<std::string>& values, bool habitat)
{
    (habitat ? lstHabitat : lstGroups).clear();
    if (const auto error = runQuery(program, AdodcCharacteristicGroups, sql, values))
        return *error;
    fillGroupList(habitat);
    return {};
}

void frmCharacteristicGroup::fillGroupList(bool habitat)
{
    ui::ListBox& list = habitat ? lstHabitat : lstGroups;
    const base::ResultSet& rs = AdodcCharacteristicGroups.recordset();
    for (std::size_t r = 0; r < rs.rows.size(); ++r) {
        // Item text is the ID code, two tabs, then the name, plus a tab and the char-defined
        // indicator for habitat groups. dropEnteredGroup and commitGroupsLeft cut the ID from the
        // front of this text.
        std::string item = rs.text(r, "ID_CODE") + "\t\t" + rs.text(r, "NAME");
        if (habitat)
            item += "\t" + rs.text(r, "CHAR_DEFINED_IND");
        list.addItem(item);
    }
}

int frmCharacteristicGroup::rowCount() const
{
    int n = 0;
    // Counts leading non-empty row IDs only. Example: {"A", "", "B"} gives 1.
    while (n < static_cast<int>(m_rowIds.size()) && !m_rowIds[n].empty())
        ++n;
    return n;
}

void frmCharacteristicGroup::holdRows(std::vector<std::string> ids, std::vector<std::string> names,
                                      std::vector<std::string> units)
{
    // The three vectors are taken as given, even at different lengths; groupValues reads the
    // shorter ones through itemOr.
    m_rowIds = std::move(ids);
    m_displayNames = std::move(names);
    m_rowUnits = std::move(units);
}

void frmCharacteristicGroup::addRow(const std::string& id, const std::string& name,
                                    const std::string& units)
{
    // Pushes to all three vectors together so one index names one row in each.
    m_rowIds.push_back(id);
    m_displayNames.push_back(name);
    m_rowUnits.push_back(units);
}

void frmCharacteristicGroup::clearRows()
{
    m_rowIds.clear();
    m_displayNames.clear();
    m_rowUnits.clear();
}

void frmCharacteristicGroup::cmdBioView_Click()
{
    // The list is emptied and shown before the query. The HALVEN instructions and the needed
    // categories appear only when the query succeeds and finds no group.
    lstGroups.clear();
    lstGroups.setVisible(true);
    frameGoToHalven.setVisible(false);
    frameNoActivityMatch.setVisible(false);
    const chargroups::GroupQuery q =
        chargroups::biologicalGroups(chargroups::activityCategories(program.document()));
    if (const std::string error = listGroups(q.sql, q.values, false); !error.empty()) {
        showMessage(error);
        return;
    }
    if (lstGroups.listCount() == 0) {
        frameGoToHalven.setVisible(true);
        frameNoActivityMatch.setVisible(true);
    }
}

void frmCharacteristicGroup::cmdOK_Click()
{
    frameNoGroup.setVisible(false);
    routes::backFromNoGroupFile(program);
}

void frmCharacteristicGroup::cmdNoGroupsContinue_Click()
{
    // "Next =>" only asks for confirmation; cmdNoGroupYes_Click does the routing.
    frameNoGroupConfirm.setVisible(true);
}

void frmCharacteristicGroup::cmdNoGroupNo_Click()
{
    frameNoGroupConfirm.setVisible(false);
}

void frmCharacteristicGroup::cmdNoGroupYes_Click()
{
    frameIfNoMatch.setVisible(false);
    // groupsLeft is committed before routing, so the next step reads the current answer.
    commitGroupsLeft();
    routes::withoutGroup(program);
}

void frmCharacteristicGroup::cmdNoRowID_Click()
{
    frameStandAloneNotUse.setVisible(false);
}

work::CharacteristicGroup frmCharacteristicGroup::groupValues()
{
    work::CharacteristicGroup group{
        .id = groupId(), .rows = {}, .habitat = false, .labSample = false, .lineId = {}};
    // Every held row goes in, including rows past the first empty row ID that rowCount would stop
    // at. Missing names or units become "".
    for (std::size_t i = 0; i < m_rowIds.size(); ++i)
        group.rows.push_back({m_rowIds[i], itemOr(m_displayNames, i), itemOr(m_rowUnits, i)});
    return group;
}

void frmCharacteristicGroup::Form_Activate()
{
    // The activity the groups are for, as the document holds it.
    drawContext(program.document().context,
                {&lblTrip, &lblStation, &lblVisit, &lblSelectedActivity, &lblDate});
    drawFilters();
}

void frmCharacteristicGroup::drawFilters()
{
    // Fields groupFilters leaves "" show as blank labels.
    const chargroups::GroupFilters need = chargroups::groupFilters(program.document());
    lblNeedActivityType.setCaption(need.activityType);
    lblNeedActivityMedium.setCaption(need.medium);
    lblNeedIntent.setCaption(need.intent);
    lblNeedCommunity.setCaption(need.community);
    lblNeedResultGroup.setCaption(need.resultGroup);
}

void frmCharacteristicGroup::showSelectionTitle()
{
    setCaption("Characteristic Group Selection");
}

void frmCharacteristicGroup::clearGroupShown()
{
    lblCharacteristicGroup.setCaption("");
    MSFlexCharacteristics.clear();
}

}  // namespace rl
