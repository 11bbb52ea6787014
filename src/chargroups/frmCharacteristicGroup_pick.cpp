// Picking a group: from the database lists, or a characteristic group file in stand-alone work.
#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/GroupQueries.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "common/HalvenQuery.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "sample/ReferenceLists.h"

namespace rl {

namespace {

// The group ID of a list item: the text before its first TAB, trimmed.
std::string groupIdOf(const std::string& item)
{
    // Without a TAB, find gives npos and the whole item is trimmed; for "G12 \tMetals" the ID is
    // "G12".
    return base::trim(item.substr(0, item.find('\t')));
}

// Clears the grid's contents and then drops all its rows, so new rows start from an empty grid.
void emptyGrid(ui::FlexGrid& grid)
{
    grid.clear();
    grid.setRows(0);
}

}  // namespace

// Database groups are never habitat groups, so the held habitat type becomes empty.
void frmCharacteristicGroup::lstGroups_Click()
{
    pickGroup(lstGroups, false);
}

void frmCharacteristicGroup::lstHabitat_Click()
{
    pickGroup(lstHabitat, true);
}

// Every row is scanned. With several rows selected, the last one decides the caption and the
// habitat type. With none selected, both keep their earlier values, and the ID read back from the
// label queries the group shown before.
void frmCharacteristicGroup::pickGroup(const ui::ListBox& list, bool habitat)
{
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) {
            const std::string item = list.list(i);
            lblCharacteristicGroup.setCaption(groupIdOf(item));
            // Only habitat groups carry the indicator of user-defined questions.
            m_habitatType = habitat ? base::right(item, 1) : "";
        }
    const std::string groupId = base::trim(lblCharacteristicGroup.caption());
    const std::string org = program.work().organization.id();
    setShown({&lblSelectedGroupCaption, &lblCharacteristicGroup}, true);
    frameNotUse.setVisible(false);

    // A habitat item ending in "U" runs the habitat questions on the habitat grid's data control.
    // Any other pick, such as "H3\tRiparian P", lists the group's characteristics.
    const bool questions = m_habitatType == "U";
    ui::DataControl& data = questions ? AdodcHabitatCharacteristics : AdodcCharacteristics;
    const chargroups::GroupQuery q = questions ? chargroups::habitatQuestions(org, groupId)
                                               : chargroups::groupCharacteristics(org, groupId);
    // Both data controls are connected, whichever one runs the query.
    connectToHalven(program, AdodcCharacteristics);
    connectToHalven(program, AdodcHabitatCharacteristics);
    setBusy(true);
    if (const auto error = runQuery(program, data, q.sql, q.values)) {
        // The grids still hold the last group's rows: offer no way on with them.
        cmdNext.setVisible(false);
        cmdLoggerNext.setVisible(false);
        showMessage(*error);
        return;
    }
    frameCharacteristics.setVisible(true);
    MSHFlexCharacteristics.setVisible(!questions);
    MSHFlexHabitatCharacteristics.setVisible(questions);
    setBusy(false);

    const ui::BoundGrid& rows = questions ? MSHFlexHabitatCharacteristics : MSHFlexCharacteristics;
    // A group counts as usable when the first cell of the grid now shown is non-empty; otherwise
    // the not-use frame is shown and cmdNext is hidden.
    const bool usable = !rows.textMatrix(0, 0).empty();
    const bool logger = program.document().loggerWork;
    cmdNext.setVisible(usable && !logger);
    cmdNext.setEnabled(usable && !logger);
    frameNotUse.setVisible(!usable);
    // Logger work uses cmdLoggerNext in place of cmdNext; for an unusable group the logger
    // button's state is left as it was.
    if (usable && logger) {
        cmdLoggerNext.setVisible(true);
        cmdLoggerNext.setEnabled(true);
    }
    // For a usable habitat group outside logger work, the logger button is disabled and loses its
    // default role, so Enter does not press it.
    if (habitat && usable && !logger) {
        cmdLoggerNext.setEnabled(false);
        cmdLoggerNext.setDefault(false);
    }
}

// Empties the file grid and the rows held with it, and hides the not-use frame.
void frmCharacteristicGroup::cmdModify_Click()
{
    emptyGrid(MSFlexCharacteristics);
    clearRows();
    frameNotUse.setVisible(false);
}

// Picks a stand-alone characteristic group file. The screen is first reset to an empty file view,
// and the selected file's path is worked out and read. The ways on are then set from whether rows
// came in and whether the file's categories fit the activity.
void frmCharacteristicGroup::fileImported_Click()
{
    const bool logger = program.document().loggerWork;
    cmdNext.setEnabled(false);
    frameStandAloneNotUse.setVisible(false);
    frameIfNoMatch.setVisible(true);
    emptyGrid(MSFlexCharacteristics);
    frameCharacteristics.setVisible(false);
    MSFlexCharacteristics.setVisible(true);
    for (ui::Label* l : {&lblGroupName, &lblActivityTypeCaption, &lblActivity, &lblMediumCaption,
                         &lblMedium, &lblRowID, &lblUnits, &lblUOM, &lblFraction})
        l->setVisible(true);
    // A file's categories are its own: none are left from the file picked before.
    for (ui::Label* l :
         {&lblGroupName, &lblActivity, &lblMedium, &lblIntent, &lblCommunity, &lblResultGroup})
        l->setCaption("");
    // Marks the group as coming from an imported file, not a created one.
    m_fileCreated = false;
    m_fileImported = true;
    clearRows();
    frameNotUse.setVisible(false);

    // The path is not cleared before the scan, so with no row selected the file picked before is
    // read again; a path error clears the path and nothing is read.
    for (int i = 0; i < fileImported.listCount(); ++i)
        if (fileImported.selected(i)) {
            lblSelected.setCaption(fileImported.list(i));
            try {
                m_selectedPath = chargroups::groupFilePath(
                    program.work().standAloneOrganization.id(), fileImported.list(i));
            } catch (const platform::FileError& e) {
                m_selectedPath.clear();
                showMessage(sample::listMessage(e));
            }
        }
    if (!m_selectedPath.empty()) {
        program.platform().closeAll();
        readGroupFile(m_selectedPath, logger);
    }
    if (logger) {
        cmdLoggerNext.setVisible(true);
        cmdNext.setVisible(false);
    }

    // No rows means the file held no line with a row ID or could not be read, so both ways on are
    // hidden.
    if (rowCount() == 0) {
        frameStandAloneNotUse.setVisible(true);
        frameTaxonAbundance.setVisible(false);
        cmdNext.setVisible(false);
        cmdLoggerNext.setVisible(false);
        return;
    }
    // The captions hold the categories of the last line read that had a row ID, and these are
    // checked against the activity.
    chargroups::GroupFileLine shown;
    shown.activityType = lblActivity.caption();
    shown.medium = lblMedium.caption();
    shown.intent = lblIntent.caption();
    shown.community = lblCommunity.caption();
    shown.resultGroup = lblResultGroup.caption();
    const bool fits = fitsActivity(shown);
    lblActivityUseYes.setVisible(fits);
    lblActivityUseNo.setVisible(!fits);
    if (logger) {
        cmdNext.setVisible(false);
        cmdLoggerNext.setVisible(fits);
        return;
    }
    // Outside logger work, a misfit shows frameIfNoMatch and hides cmdNext; cmdLoggerNext is
    // hidden only when the file fits.
    cmdNext.setEnabled(fits);
    cmdNext.setVisible(fits);
    frameIfNoMatch.setVisible(!fits);
    if (fits)
        cmdLoggerNext.setVisible(false);
}

// Returns false only when the file cannot be read, after showing the message; a file with no
// usable lines still returns true with no rows added.
bool frmCharacteristicGroup::readGroupFile(const std::string& path, bool logger)
{
    std::vector<std::string> lines;
    try {
        lines = program.platform().files().readLines(path);
    } catch (const platform::FileError& e) {
        showMessage(sample::listMessage(e));
        return false;
    }
    if (!logger)
        frameTaxonAbundance.setVisible(true);
    for (const std::string& line : lines) {
        // Logger work cuts each line into 9 fields, other work into 19.
        const chargroups::GroupFileLine g = chargroups::cutGroupLine(line, logger ? 9 : 19);
        // A line with no row ID adds no row and leaves the captions alone; each line that has one
        // overwrites them.
        if (!g.rowId.empty()) {
            if (!logger) {
                frameCharacteristics.setVisible(true);
                MSFlexCharacteristics.setVisible(true);
                MSHFlexCharacteristics.setVisible(false);
            }
            MSFlexCharacteristics.addItem(g.rowId + "\t" + g.displayName);
            addRow(g.rowId, g.displayName, g.units);
            lblGroupName.setCaption(g.groupName);
            lblActivity.setCaption(g.activityType);
            lblMedium.setCaption(g.medium);
            lblIntent.setCaption(g.intent);
            lblCommunity.setCaption(g.community);
            lblResultGroup.setCaption(g.resultGroup);
        }
        // A habitat group's file has no categories.
        if (reflist::categoryValue(lblMedium.caption()).empty())
            lblActivity.setCaption("Habitat");
    }
    return true;
}

}  // namespace rl
