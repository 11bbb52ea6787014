// Group files: one characteristic group or user-defined habitat group per pick.
#include <optional>

#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "export/frmPreferencesExport.h"

namespace rl {

namespace {

using reflist::Field;
using reflist::valueText;

// The group's characteristics in sequence; the group and organization are bound instead of
// reading every definition of the database.
const char* const kGroupFileQuery =
    "SELECT tsrccga.tsrchgrp_is_number, tsrccga.tsrchar_is_number, tsrccga.tsrccga_is_number, "
    "tsrccga.tsrccga_org_id, tsrccga.sequence_number, tsrchdef.tsrccga_is_number, "
    "tsrchdef.tsrchdef_is_number, tsrchdef.row_id, tsrchdef.uom_name, "
    "tsrchdef.smpl_frac_type_nm, tsrchdef.tsrchdef_org_id, tsrchdef.tsrccga_org_id, "
    "tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, tsrchgrp.tsrchgrp_org_id, "
    "tsrchgrp.habitat_assess_ind, tsrchgrp.fld_act_type_nm, tsrchgrp.medium_type_name, "
    "tsrchgrp.name, tsrchgrp.intent_type_name, tsrchgrp.community_name, "
    "tsrchgrp.res_grp_type_nm, tsrchar.tsrchar_is_number, tsrchar.display_name, "
    "tsrchar.d_scr_type_cd FROM tsrccga, tsrchdef, tsrchgrp, tsrchar "
    "WHERE tsrchgrp.tsrchgrp_org_id = tsrchdef.tsrchdef_org_id "
    "AND tsrchgrp.tsrchgrp_org_id = tsrccga.tsrccga_org_id "
    "AND tsrchgrp.tsrchgrp_is_number = tsrccga.tsrchgrp_is_number "
    "AND tsrchar.tsrchar_is_number = tsrccga.tsrchar_is_number "
    "AND tsrccga.tsrccga_is_number = tsrchdef.tsrccga_is_number "
    "AND tsrchdef.tsrccga_org_id = tsrccga.tsrccga_org_id "
    "AND RTRIM(tsrchgrp.id_code) = ? AND RTRIM(tsrchdef.tsrchdef_org_id) = ? "
    "ORDER BY tsrccga.sequence_number";
// Positions in the select list of kGroupFileQuery, counted from 0; e.g. tsrchdef.row_id is the
// eighth column, so RowId is 7. Any column added or moved before these in the query means
// renumbering them.
enum GroupColumn {
    RowId = 7,
    Units = 8,
    Fraction = 9,
    DefinitionOrg = 10,
    GroupId = 13,
    ActivityType = 16,
    Medium = 17,
    GroupName = 18,
    Intent = 19,
    Community = 20,
    ResultGroup = 21,
    DisplayName = 23
};

// The habitat questions of one group, by the group's internal number.
const char* const kHabitatFileQuery =
    "SELECT tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, tsrchgrp.tsrchgrp_org_id, "
    "tsrhcsc.tsrhcsc_org_id, tsrhcsc.row_id, tsrhcsc.tsrchgrp_is_number, "
    "tsrhcsc.characterstc_name, tsrhcsc.description_text FROM tsrchgrp, tsrhcsc "
    "WHERE tsrchgrp.tsrchgrp_org_id = tsrhcsc.tsrchgrp_org_id "
    "AND tsrchgrp.tsrchgrp_is_number = tsrhcsc.tsrchgrp_is_number "
    "AND tsrhcsc.tsrchgrp_is_number = ? ORDER BY tsrhcsc.tsrhcsc_is_number";

// Separator between a group's internal number and its ID in the list items that
// exportCharacteristicGroups builds; groupIdOf and groupNumberOf split items on its first
// occurrence.
const std::string kFiveBlanks = "     ";

// A group list item: internal number, five blanks, group ID, TAB, name.
std::string groupIdOf(const std::string& item)
{
    const std::size_t blanks = item.find(kFiveBlanks);
    if (blanks == std::string::npos)
        return {};
    const std::size_t from = blanks + kFiveBlanks.size();
    const std::size_t tab = item.find('\t', from);
    // Trimming drops the number's padding: for "12" padded to eight characters, then five blanks,
    // "G1", TAB and name, the blanks are found at 2, the copy starts at 7 and "      G1" trims to
    // "G1".
    return base::trim(item.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
}

std::string groupNumberOf(const std::string& item)
{
    // With no separator, find gives npos and the whole item, trimmed, is taken as the number.
    return base::trim(item.substr(0, item.find(kFiveBlanks)));
}

std::string text(const base::Row& row, std::size_t i)
{
    // A column past the row's end or a null value gives empty text.
    return i < row.size() ? row[i].value_or("") : std::string();
}

const base::Value& value(const base::Row& row, std::size_t i)
{
    // The function-local static gives a lasting null value to return by reference for a missing
    // column.
    static const base::Value none;
    return i < row.size() ? row[i] : none;
}

void removeItem(ui::ListBox& list, const std::string& groupId)
{
    // Only the first item with a matching group ID is removed, so a group whose file was written
    // can't be picked again.
    for (int i = 0; i < list.listCount(); ++i)
        if (groupIdOf(list.list(i)) == groupId) {
            list.removeItem(i);
            return;
        }
}

}  // namespace

void frmPreferencesExport::lstCharacteristicGroups_Click()
{
    // A click that leaves no item selected writes nothing.
    if (lstCharacteristicGroups.listIndex() >= 0)
        WriteCharacteristicGroupFile();
}

void frmPreferencesExport::lstHabitat_Click()
{
    if (lstHabitat.listIndex() >= 0)
        WriteHabitatGroupFile();
}

// Checks that the group ID can name a file and that the characteristics subfolder exists, then
// runs the query. path is set to folder\ID.txt only when the query succeeds, so finishGroup writes
// nothing after any failure. The hourglass is turned on here and off only in finishGroup, so each
// caller goes on to finishGroup.
std::optional<base::ResultSet> frmPreferencesExport::readGroup(
    const std::string& groupId, const char* sql, const std::vector<std::string>& params,
    std::string& path)
{
    if (!reflist::plainName(groupId)) {
        addProblem("The group ID \"" + groupId +
                   "\" cannot be used as a file name, so its file was not written.");
        return std::nullopt;
    }
    const std::string folder = ensureSubFolder("characteristics");
    if (folder.empty())
        return std::nullopt;
    program.platform().closeAll();
    hourglass(true);
    const std::string file = folder + "\\" + groupId + ".txt";
    try {
        base::ResultSet rs = select(sql, params);
        path = file;
        return rs;
    } catch (const base::DatabaseError& e) {
        addProblem(databaseMessage(e) + " The file of group " + groupId + " was not written.");
        // On a query failure the problem names the group, and the would-be file is passed to
        // keepList.
        keepList(file);
        return std::nullopt;
    }
}

void frmPreferencesExport::finishGroup(const std::string& path,
                                       const std::vector<std::string>& lines, ui::ListBox& list,
                                       const std::string& groupId)
{
    // A file is written only when readGroup set a path; writeList is still called when no row
    // passed the filters.
    if (!path.empty() && writeList(path, lines)) {
        frameFileCreated.setVisible(true);
        lblFileCreated.setCaption(path);
        removeItem(list, groupId);
    }
    // These run whatever the outcome, ending readGroup's hourglass and reporting the problems
    // gathered since the caller cleared them.
    hourglass(false);
    showProblems();
}

void frmPreferencesExport::WriteCharacteristicGroupFile()
{
    m_problems.clear();
    frameDisplay.setVisible(true);
    frameFileCreated.setVisible(false);
    MSFlexSave.setVisible(true);
    MSFlexSave.setRows(0);
    const std::string groupId = groupIdOf(lstCharacteristicGroups.text());
    lblCharacteristicGroup.setCaption(groupId);
    const std::string org = organizationId();
    std::string path;
    const auto rs = readGroup(groupId, kGroupFileQuery, {groupId, org}, path);
    std::vector<std::string> lines;
    // When readGroup failed, the loop runs over an empty vector, and finishGroup is still reached
    // to reset the cursor and show problems.
    for (const base::Row& row : rs ? rs->rows : std::vector<base::Row>{}) {
        // Rows are rechecked after trimming. A row of another group or organization, or one with a
        // blank row ID, is neither written nor shown.
        if (base::trim(text(row, GroupId)) != groupId || base::trim(text(row, RowId)).empty() ||
            base::trim(text(row, DefinitionOrg)) != org)
            continue;
        // Each field starts at a fixed column of the line, e.g. the row ID at 10 and the units at
        // 110; every line fixedColumnLines returns for the record is kept.
        for (std::string& l : reflist::fixedColumnLines({
                 {1, valueText(value(row, GroupId), true)},
                 {10, valueText(value(row, RowId), true)},
                 {30, valueText(value(row, DisplayName))},
                 {110, valueText(value(row, Units), true)},
                 {125, valueText(value(row, Fraction), true)},
                 {143, valueText(value(row, ActivityType), true)},
                 {156, valueText(value(row, Medium), true)},
                 {176, valueText(value(row, GroupName), true)},
                 {207, valueText(value(row, Intent), true)},
                 {227, valueText(value(row, Community), true)},
                 {257, valueText(value(row, ResultGroup), true)},
             }))
            lines.push_back(std::move(l));
        // The grid shows the untrimmed row ID, display name, units and fraction, one tab-separated
        // row per written record.
        MSFlexSave.addItem(text(row, RowId) + "\t" + text(row, DisplayName) + "\t" +
                           text(row, Units) + "\t" + text(row, Fraction));
    }
    finishGroup(path, lines, lstCharacteristicGroups, groupId);
}

void frmPreferencesExport::WriteHabitatGroupFile()
{
    m_problems.clear();
    frameDisplay.setVisible(false);
    frameFileCreated.setVisible(false);
    MSFlexSave.setRows(0);
    MSFlexSave.setVisible(true);
    const std::string item = lstHabitat.text();
    // The file is named by the group ID, but the query is bound to the internal number before the
    // five blanks.
    const std::string groupId = groupIdOf(item);
    lblHabitatGroup.setCaption(groupId);
    m_groupId = groupNumberOf(item);
    std::string path;
    const auto rs = readGroup(groupId, kHabitatFileQuery, {m_groupId}, path);
    // The display frame, hidden above, is shown only when the query succeeded.
    if (rs)
        frameDisplay.setVisible(true);
    std::vector<std::string> lines;
    for (const base::Row& row : rs ? rs->rows : std::vector<base::Row>{}) {
        // Column 5 is tsrhcsc.tsrchgrp_is_number; rows of any other group are skipped.
        if (base::trim(text(row, 5)) != m_groupId)
            continue;
        MSFlexSave.addItem(text(row, 4) + "\t" + text(row, 6));
        // Group ID (query column 1) goes at 1, tsrhcsc.row_id (column 4) at 10 and
        // characterstc_name (column 6) at 30.
        for (std::string& l : reflist::fixedColumnLines({{1, valueText(value(row, 1), true)},
                                                         {10, valueText(value(row, 4), true)},
                                                         {30, valueText(value(row, 6), true)}}))
            lines.push_back(std::move(l));
    }
    finishGroup(path, lines, lstHabitat, groupId);
}

}  // namespace rl
