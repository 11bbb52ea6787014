// "Continue =>" of the category page: the unit and permitted-value lists, the lists of the
// chosen category, and the organization's laboratories.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "export/frmPreferencesExport.h"

#include <algorithm>

namespace rl {

namespace {

using reflist::Field;
using reflist::valueText;

// Fixed full paths, the same for every organization; writeCommonLists overwrites the first two on
// each successful run.
constexpr const char* kChoiceDisplayList = "c:\\reedlark\\import\\choicedisplay.txt";
constexpr const char* kChoiceList = "c:\\reedlark\\import\\choicelist.txt";
constexpr const char* kGearList = "c:\\reedlark\\gear\\gear.txt";

// The three placeholders are bound to the unit types TIME, SUBST and LEN in writeCommonLists.
const char* const kUomQuery =
    "SELECT DISTINCT uom_type, short_form_name FROM tsruom "
    "WHERE uom_type = ? OR uom_type = ? OR uom_type = ? ORDER BY uom_type, short_form_name";
// Characteristics that have permitted values and the bound d_scr_type_cd, each once;
// writeCommonLists binds "PV".
const char* const kChoiceDisplayQuery =
    "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, tsrchar.tsrchar_is_number, "
    "tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar "
    "WHERE tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number AND tsrchar.d_scr_type_cd = ? "
    "ORDER BY tsrchar.display_name, tsrchar.tsrchar_is_number";
const char* const kChoiceListQuery =
    "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, tsrcpv.short_name, "
    "tsrchar.tsrchar_is_number, tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar "
    "WHERE tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number AND tsrchar.d_scr_type_cd = ? "
    "ORDER BY tsrchar.display_name, tsrcpv.short_name";
const char* const kLabQuery =
    "SELECT tsrlab_org_id, id_code, name FROM tsrlab WHERE RTRIM(tsrlab_org_id) = ?";
// Reads the groups of every organization. exportCharacteristicGroups keeps the current one's rows
// and relies on these positions: 0 ID, 1 internal number, 2 organization, 3 name, 5
// char_defined_ind.
const char* const kGroupQuery =
    "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm, "
    "char_defined_ind, medium_type_name, intent_type_name, community_name, res_grp_type_nm "
    "FROM tsrchgrp";

// One list of the Sample Descriptions category: its file, its query, and how a row is laid out.
struct SampleList {
    // Joined to the organization folder when perOrganization is set, otherwise used as is.
    const char* file;  // in the organization folder, or a full path
    const char* sql;
    // Also means query column 0 holds the organization ID, which exportSampleDescriptions compares
    // with the current one to filter rows.
    bool perOrganization;
    // The record's fields; empty to leave the row out.
    std::vector<Field> (*record)(const base::Row& row);
};

const base::Value& at(const base::Row& row, std::size_t i)
{
    static const base::Value none;
    return i < row.size() ? row[i] : none;
}

// IS numbers go as bare digits.
std::string number(const base::Value& v)
{
    return valueText(v, true);
}

// Order matters: entries up to index kLastRequiredList (gear, samproc, gearconfig) end the run
// when their query fails. Each lambda places fields at fixed start columns, e.g. gear ID at 1,
// type at 15, name at 40, number at 80.
const SampleList kSampleLists[] = {
    {kGearList, "SELECT id_code, type_name, name, tsrfldgr_is_number FROM tsrfldgr", false,
     [](const base::Row& r) {
         return std::vector<Field>{{1, valueText(at(r, 0))},
                                   {15, valueText(at(r, 1))},
                                   {40, valueText(at(r, 2))},
                                   {80, number(at(r, 3))}};
     }},
    {"samproc.txt", "SELECT tsrfldpr_org_id, id_code, name, fld_gear_type_name FROM tsrfldpr", true,
     [](const base::Row& r) {
         return std::vector<Field>{{1, valueText(at(r, 0))},
                                   {10, valueText(at(r, 1))},
                                   {25, valueText(at(r, 2))},
                                   {80, valueText(at(r, 3))}};
     }},
    {"gearconfig.txt",
     "SELECT DISTINCT tsrgrcfg_org_id, id_code, name, tsrfldgr_is_number FROM tsrgrcfg", true,
     [](const base::Row& r) {
         return std::vector<Field>{{1, valueText(at(r, 0))},
                                   {10, valueText(at(r, 1))},
                                   {25, valueText(at(r, 2))},
                                   {80, number(at(r, 3))}};
     }},
    {"transport.txt", "SELECT tsrsdp_org_id, id_code, name FROM tsrsdp", true,
     [](const base::Row& r) {
         return std::vector<Field>{
             {1, valueText(at(r, 0))}, {10, valueText(at(r, 1))}, {20, valueText(at(r, 2))}};
     }},
    {"projects.txt", "SELECT tsmproj_org_id, identification_cd, name FROM tsmproj", true,
     [](const base::Row& r) {
         return std::vector<Field>{
             {1, valueText(at(r, 0))}, {10, valueText(at(r, 1))}, {20, valueText(at(r, 2))}};
     }},
    {"person.txt",
     "SELECT tsmpersn_org_id, last_name, first_name, active_indicatr_cd FROM tsmpersn", true,
     [](const base::Row& r) {
         // Only persons whose indicator trims to "Y" are written; the empty vector makes
         // exportSampleDescriptions skip the row. The name is one field, "last,first".
         if (base::trim(at(r, 3).value_or("")) != "Y")
             return std::vector<Field>{};
         return std::vector<Field>{
             {1, valueText(at(r, 0))},
             {10, valueText(at(r, 1), true) + "," + valueText(at(r, 2), true)}};
     }},
};

// Lists up to this one end the run when their query fails; later ones are passed over.
constexpr std::size_t kLastRequiredList = 2;

// The record's written values, as a row of the scratch grid.
std::string tabbed(const std::vector<Field>& fields)
{
    // TAB goes between fields and not before the first, e.g. fields "A" and "B" give "A", TAB,
    // "B".
    std::string out;
    for (const Field& f : fields)
        out += (out.empty() ? "" : "\t") + f.text;
    return out;
}

void append(std::vector<std::string>& lines, const std::vector<Field>& fields)
{
    for (std::string& l : reflist::fixedColumnLines(fields))
        lines.push_back(std::move(l));
}

}  // namespace

void frmPreferencesExport::cmdContinue_Click()
{
    m_problems.clear();
    // The organization ID becomes a folder name, so it is checked before any query runs or any
    // file is written.
    if (!reflist::plainName(organizationId())) {
        addProblem(reflist::organizationFolderProblem(organizationId()));
        showProblems();
        return;
    }
    hourglass(true);
    // The shared unit and choice lists come first; if any of their queries fails, nothing else is
    // exported. Continue is disabled once they succeed, even if the later export fails.
    if (writeCommonLists()) {
        cmdContinue.setEnabled(false);
        MSFlexSave.clear();
        MSFlexSave.setRows(0);
        // Groups are exported only when that option is on and the sample collection option is off;
        // any other combination exports the sample descriptions.
        const bool groups =
            optCharacteristicGroups.value() && !optSampleCollectionProcedures.value();
        const bool done = groups ? exportCharacteristicGroups() : exportSampleDescriptions();
        if (done)
            writeLabList();
    }
    hourglass(false);
    showProblems();
}

bool frmPreferencesExport::writeCommonLists()
{
    struct Query {
        ui::DataControl& data;
        const char* sql;
        std::vector<std::string> params;
    };
    // All three queries run before any file is written, so one failure leaves all three files as
    // they were.
    for (const Query& q : {Query{AdodcUOM, kUomQuery, {"TIME", "SUBST", "LEN"}},
                           Query{AdodcChoiceDisplay, kChoiceDisplayQuery, {"PV"}},
                           Query{AdodcChoiceList, kChoiceListQuery, {"PV"}}}) {
        if (auto problem = runQuery(program, q.data, q.sql, q.params)) {
            addProblem(*problem);
            return false;
        }
    }

    const base::ResultSet& units = AdodcUOM.recordset();
    const base::ResultSet& shown = AdodcChoiceDisplay.recordset();
    const base::ResultSet& listed = AdodcChoiceList.recordset();
    std::vector<std::string> uom, display, choices;
    // Values are trimmed before writing; in the choice list, the display name starts at column 1
    // and the short name at column 60.
    for (std::size_t r = 0; r < units.rows.size(); ++r)
        uom.push_back(base::trim(units.text(r, "short_form_name")));
    for (std::size_t r = 0; r < shown.rows.size(); ++r)
        display.push_back(base::trim(shown.text(r, "display_name")));
    for (std::size_t r = 0; r < listed.rows.size(); ++r)
        append(choices, {{1, listed.text(r, "display_name")}, {60, listed.text(r, "short_name")}});
    // The results of writeList are not checked, so this returns true once the queries succeeded.
    writeList(reflist::kUnitList, uom);
    writeList(kChoiceDisplayList, display);
    writeList(kChoiceList, choices);
    return true;
}

bool frmPreferencesExport::exportSampleDescriptions()
{
    lblCreatedFiles.setVisible(true);
    lstCreatedFiles.setVisible(true);
    lstCreatedFiles.clear();
    const std::string org = organizationId();
    // The folder is ensured again for each per-organization list; if it can't be made, the run
    // stops, keeping the lists already written.
    for (std::size_t i = 0; i < std::size(kSampleLists); ++i) {
        const SampleList& list = kSampleLists[i];
        std::string path = list.file;
        if (list.perOrganization) {
            const std::string folder = ensureOrganizationFolder();
            if (folder.empty())
                return false;
            path = folder + "\\" + list.file;
        }
        base::ResultSet rs;
        try {
            // No parameters: the whole table is read and rows are filtered below.
            rs = select(list.sql, {});
        } catch (const base::DatabaseError& e) {
            // With kLastRequiredList at 2, a failure of gear, samproc or gearconfig ends the run;
            // later lists record a problem naming the path, pass it to keepList and go on.
            if (i <= kLastRequiredList) {
                addProblem(databaseMessage(e));
                return false;
            }
            addProblem(databaseMessage(e) + " " + path + " was not written.");
            keepList(path);
            continue;
        }
        std::vector<std::string> lines;
        MSFlexSave.setRows(0);
        for (const base::Row& row : rs.rows) {
            // For per-organization lists, rows whose trimmed column 0 differs from the
            // organization are skipped; the gear list keeps every row.
            if (list.perOrganization && base::trim(at(row, 0).value_or("")) != org)
                continue;
            const std::vector<Field> fields = list.record(row);
            if (fields.empty())
                continue;
            MSFlexSave.addItem(tabbed(fields));
            append(lines, fields);
            // Progress is shown each time the line count after a record is a multiple of 1000,
            // e.g. at 1000 and 2000.
            if (lines.size() % 1000 == 0)
                showProgress(path, lines.size());
        }
        const bool written = writeList(path, lines);
        frameFileCreated.setVisible(false);
        if (written) {
            lblFileCreated.setCaption(path);
            lstCreatedFiles.addItem(path);
        }
        frameDisplay.setVisible(false);
        MSFlexSave.setRows(0);
    }
    return true;
}

bool frmPreferencesExport::exportCharacteristicGroups()
{
    lstCharacteristicGroups.clear();
    lblCharacteristicGroup.setCaption("");
    frameCharacteristicGroup.setVisible(true);
    base::ResultSet rs;
    try {
        // The query runs first, so a database failure returns before any folder is ensured.
        rs = select(kGroupQuery, {});
    } catch (const base::DatabaseError& e) {
        addProblem(databaseMessage(e));
        return false;
    }
    const std::string folder = ensureOrganizationFolder();
    if (folder.empty())
        return false;
    const std::string path = folder + "\\group.txt";
    const std::string org = organizationId();
    std::vector<std::string> lines;
    for (const base::Row& row : rs.rows) {
        // Column 2 is tsrchgrp_org_id; other organizations' groups are left out of both lists and
        // the file.
        if (base::trim(at(row, 2).value_or("")) != org)
            continue;
        // The number padded to one width, so the IDs after it stand in one column whatever its
        // digits.
        std::string number = at(row, 1).value_or("");
        // E.g. "12" becomes "12" and six blanks, while "123456789" stays as is; groupIdOf and
        // groupNumberOf split these items on the five blanks that follow.
        number.resize(std::max<std::size_t>(number.size(), 8), ' ');
        const std::string item =
            number + "     " + at(row, 0).value_or("") + "\t" + at(row, 3).value_or("");
        // char_defined_ind "U" sends the group to the habitat list and shows its frame; every
        // other group goes to the characteristic list.
        if (base::trim(at(row, 5).value_or("")) == "U") {
            frameHabitat.setVisible(true);
            lstHabitat.addItem(item);
        } else {
            lstCharacteristicGroups.addItem(item);
        }
        // group.txt holds both kinds: ID at column 1, name at column 10.
        append(lines, {{1, valueText(at(row, 0))}, {10, valueText(at(row, 3))}});
    }
    const bool written = writeList(path, lines);
    frameFileCreated.setVisible(false);
    // The caption is cleared when the write fails, but the run still counts as done, so the lab
    // list follows.
    lblFileCreated.setCaption(written ? path : "");
    return true;
}

void frmPreferencesExport::writeLabList()
{
    const std::string folder = ensureOrganizationFolder();
    if (folder.empty())
        return;
    const std::string path = folder + "\\lab.txt";
    if (auto problem = runQuery(program, AdodcLab, kLabQuery, {organizationId()})) {
        addProblem(*problem + " " + path + " was not written.");
        keepList(path);
        return;
    }
    std::vector<std::string> lines;
    // The row count comes from AdodcLab, while the text is read from columns 1 and 2 of
    // MSHFlexLab; ID at 1, name at 10.
    for (int r = 0; r < rowsOf(AdodcLab); ++r)
        append(lines, {{1, base::trim(MSHFlexLab.textMatrix(r, 1))},
                       {10, base::trim(MSHFlexLab.textMatrix(r, 2))}});
    // The sample descriptions' list of created files names it with the others.
    if (writeList(path, lines) && lstCreatedFiles.visible())
        lstCreatedFiles.addItem(path);
}

}  // namespace rl
