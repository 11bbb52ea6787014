// The demo HALVEN: the schema holds every table and column the screens' queries read, the demo
// data satisfies their conditions, and both engines return the same bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "base/Text.h"
#include "db/OdbcQueryRunner.h"
#include "support/Database.h"

namespace {

// One column as read from the schema script; type holds the type text, for example "CHAR(6)" or
// "INTEGER".
struct Column {
    std::string name, type;
    // Set only for types beginning with "CHAR(". A "VARCHAR(10)" column keeps 0, so only
    // fixed-width columns are checked for padding.
    int charWidth = 0;  // CHAR(n), 0 otherwise
};
struct Table {
    std::string name;
    std::vector<Column> columns;
    // Column names from the PRIMARY KEY line, used to order whole-table reads so that both engines
    // list rows in the same order.
    std::vector<std::string> primaryKey;
};

// Splits on commas and trims each part, so "a, b" gives {"a", "b"}. An empty string gives no
// parts.
std::vector<std::string> splitList(const std::string& s)
{
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        out.push_back(base::trim(part));
    return out;
}

// The tables of data/halven/schema.sql, read from the script itself.
std::vector<Table> schemaTables()
{
    // Read line by line. A table must open on one line of the form "CREATE TABLE name (" and close
    // on a line beginning ");".
    std::ifstream in(test::halvenDataDir() + "/schema.sql");
    std::vector<Table> tables;
    // Points at the table being read, or is null between tables. It is set only right after a
    // push_back, so a later push cannot leave it pointing at moved storage.
    Table* current = nullptr;
    // Anchored to the whole line, so a CREATE with anything after the "(" is not recognized.
    static const std::regex create(R"(^CREATE TABLE (\w+) \($)");
    static const std::regex pk(R"(^PRIMARY KEY \(([^)]*)\))");
    // Captures the name and the type with an optional "(digits)". For "row_id CHAR(6) NOT NULL,"
    // the name is "row_id" and the type "CHAR(6)".
    static const std::regex column(R"(^(\w+)\s+(\w+(\(\d+\))?))");
    for (std::string line; std::getline(in, line);) {
        // Drops any "--" comment before trimming. When there is no "--", find gives npos and the
        // whole line is kept.
        line = base::trim(line.substr(0, line.find("--")));
        std::smatch m;
        if (std::regex_search(line, m, create)) {
            tables.push_back({m[1], {}, {}});
            current = &tables.back();
        } else if (line.rfind(");", 0) == 0) {
            current = nullptr;
        } else if (current && std::regex_search(line, m, pk)) {
            current->primaryKey = splitList(m[1]);
        } else if (current && line.rfind("FOREIGN", 0) != 0 && std::regex_search(line, m, column)) {
            Column c{m[1], m[2]};
            if (c.type.rfind("CHAR(", 0) == 0)
                c.charWidth = std::stoi(c.type.substr(5));
            current->columns.push_back(c);
        }
    }
    return tables;
}

// Selects every schema column in schema order, sorted by the primary key. Column c of a result row
// therefore matches t.columns[c], which the cell checks rely on.
base::ResultSet wholeTable(test::Database& db, const Table& t)
{
    std::string cols, order;
    for (const Column& c : t.columns)
        cols += (cols.empty() ? "" : ", ") + c.name;
    for (const std::string& k : t.primaryKey)
        order += (order.empty() ? "" : ", ") + k;
    return db.runner().select(db.connection(),
                              "SELECT " + cols + " FROM " + t.name + " ORDER BY " + order, {});
}

// The schema must define each table the screens' queries read, and each table must have columns
// and a primary key.
TEST(DemoSchema, HoldsEveryTableTheProgramReads)
{
    const auto tables = schemaTables();
    std::vector<std::string> names;
    for (const Table& t : tables) {
        names.push_back(t.name);
        EXPECT_FALSE(t.primaryKey.empty()) << t.name;
        EXPECT_FALSE(t.columns.empty()) << t.name;
    }
    // The tables the screen queries below join or read; each name is looked up among those the
    // script creates.
    for (const char* want :
         {"tsmorgan", "tsrtrip",  "tsrtpa",   "tsmproj",  "tsmpsa",   "tsmstatn", "tsrstvst",
          "tsmalp",   "tsmwell",  "tsmpipe",  "tsrmatrx", "tsrchgrp", "tsrccga",  "tsrchdef",
          "tsrchar",  "tsrhcsc",  "tsrcpv",   "tsruom",   "tsrlab",   "tsrsdp",   "tsmpersn",
          "tsrfldpr", "tsrfldgr", "tsrgrcfg", "tsradl",   "tsropprd", "tsrfdact"})
        EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
}

// Demo data as stored: CHAR columns padded to their width, no '' anywhere.
TEST(DemoData, CharColumnsArePaddedAndNothingIsEmptyText)
{
    // Every schema table is checked against the SQLite demo database and must hold at least one
    // row.
    test::Database& db = *test::Database::sqliteDemo();
    for (const Table& t : schemaTables()) {
        const base::ResultSet rs = wholeTable(db, t);
        EXPECT_FALSE(rs.rows.empty()) << t.name << " has no demo rows";
        for (std::size_t r = 0; r < rs.rows.size(); ++r)
            for (std::size_t c = 0; c < t.columns.size(); ++c) {
                const base::Value& v = rs.rows[r][c];
                // A NULL is allowed. Only values that are present must be non-empty and padded.
                if (!v)
                    continue;
                // A stored '' fails here. Absent values must be NULL, never empty text.
                EXPECT_FALSE(v->empty()) << t.name << "." << t.columns[c].name << " row " << r;
                // A CHAR(n) value must be exactly n bytes, so a CHAR(8) "RB" must be stored as
                // "RB" followed by six spaces.
                if (t.columns[c].charWidth > 0) {
                    EXPECT_EQ(static_cast<int>(v->size()), t.columns[c].charWidth)
                        << t.name << "." << t.columns[c].name << " = '" << *v << "'";
                }
            }
    }
}

// Reads every table on both engines and compares column names and then each cell. Row order is the
// same on both because wholeTable sorts by the primary key.
TEST(DemoData, BothEnginesReturnIdenticalBytes)
{
    test::Database* pg = test::Database::postgres();
    // When no PostgreSQL database is reachable the test is skipped with the reason, not failed.
    if (!pg)
        GTEST_SKIP() << test::Database::postgresUnavailable();
    test::Database& lite = *test::Database::sqliteDemo();
    for (const Table& t : schemaTables()) {
        const base::ResultSet a = wholeTable(lite, t);
        const base::ResultSet b = wholeTable(*pg, t);
        EXPECT_EQ(a.columns, b.columns) << t.name;
        // ASSERT stops at the first row-count mismatch, since comparing cells by index would then
        // run past the shorter result.
        ASSERT_EQ(a.rows.size(), b.rows.size()) << t.name;
        for (std::size_t r = 0; r < a.rows.size(); ++r)
            for (std::size_t c = 0; c < a.columns.size(); ++c)
                EXPECT_EQ(a.rows[r][c], b.rows[r][c])
                    << t.name << "." << a.columns[c] << " row " << r << ": sqlite '"
                    << a.rows[r][c].value_or("NULL") << "' postgres '"
                    << b.rows[r][c].value_or("NULL") << "'";
    }
}

// The queries of the screens written as the program sends them, with typical
// values; each must run on both engines and find what the demo data is made to offer.
struct ScreenQuery {
    // Label shown through SCOPED_TRACE when a query fails.
    const char* what;
    std::string sql;
    // Bound in order to the "?" placeholders of sql.
    std::vector<std::string> params;
    // Expected row count on the demo data, on both engines.
    std::size_t rows;
    // Only row 0 is checked, and only when the query returned rows.
    const char* firstColumn = nullptr;  // checked in the first row when given
    const char* firstValue = nullptr;
};

// Shared head of the group queries, with the organization as its first "?". It ends in a space so
// a tail starting with "AND" can be appended directly.
const char* const kGroupHead =
    "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm, "
    "habitat_assess_ind, char_defined_ind, medium_type_name, intent_type_name FROM tsrchgrp "
    "WHERE tsrchgrp_org_id = ? ";

// For example, group("AND habitat_assess_ind = 'Y'") gives the head followed by that condition,
// with the one parameter RB.
std::string group(const std::string& tail)
{
    return kGroupHead + tail;
}

// Takes the organization four times and then the project code, five parameters in all. The rows
// are the stations the project is assigned to, sorted by station code.
const std::string kStations =
    "SELECT DISTINCT tsmpsa.tsmstatn_is_number, tsmpsa.tsmstatn_org_id, tsmpsa.tsmproj_is_number, "
    "tsmpsa.tsmproj_org_id, tsmproj.identification_cd AS project_cd, tsmstatn.tsmstatn_org_id, "
    "tsmstatn.tsmstatn_is_number, tsmstatn.identification_cd, tsmstatn.name "
    "FROM tsmpsa, tsmproj, tsmstatn WHERE tsmpsa.tsmstatn_org_id = ? AND tsmpsa.tsmproj_org_id = ? "
    "AND tsmstatn.tsmstatn_org_id = ? AND tsmproj.tsmproj_org_id = ? "
    "AND tsmstatn.tsmstatn_is_number = tsmpsa.tsmstatn_is_number "
    "AND tsmpsa.tsmproj_is_number = tsmproj.tsmproj_is_number AND tsmproj.identification_cd = ? "
    "ORDER BY tsmstatn.identification_cd";

// One parameter, the station code. It keeps a station's location points only where sequence, pipe
// or well number is above zero. It joins on both org ID and number, so a code shared by two
// organizations returns points of both.
const std::string kAlp =
    "SELECT DISTINCT tsmalp.type_code, tsmalp.tsmstatn0is_number, tsmalp.tsmstatn0org_id, "
    "tsmalp.sequence_number, tsmalp.point_name, tsmalp.tsmpipe_is_number, "
    "tsmalp.tsmwell_is_number, "
    "tsmstatn.tsmstatn_is_number, tsmstatn.tsmstatn_org_id, tsmstatn.identification_cd "
    "FROM tsmalp, tsmstatn WHERE tsmstatn.identification_cd = ? "
    "AND tsmstatn.tsmstatn_org_id = tsmalp.tsmstatn0org_id "
    "AND tsmalp.tsmstatn0is_number = tsmstatn.tsmstatn_is_number "
    "AND (tsmalp.sequence_number > 0 OR tsmalp.tsmpipe_is_number > 0 OR tsmalp.tsmwell_is_number > "
    "0) "
    "ORDER BY tsmalp.type_code";

// Parameters are the trip code and then the station code. The rows are that station's visits on
// that trip.
const std::string kVisits =
    "SELECT DISTINCT tsrstvst.tsrtrip_org_id, tsrstvst.tsrstvst_org_id, tsrstvst.id_number, "
    "tsrstvst.tsrtrip_is_number, tsrstvst.tsmstatn_is_number, tsmstatn.tsmstatn_is_number, "
    "tsmstatn.tsmstatn_org_id, tsmstatn.identification_cd, tsrtrip.id_code "
    "FROM tsrstvst, tsmstatn, tsrtrip WHERE tsrstvst.tsrtrip_org_id = tsmstatn.tsmstatn_org_id "
    "AND tsrstvst.tsmstatn_is_number = tsmstatn.tsmstatn_is_number "
    "AND tsrstvst.tsrtrip_org_id = tsrtrip.tsrtrip_org_id "
    "AND tsrstvst.tsrtrip_is_number = tsrtrip.tsrtrip_is_number "
    "AND tsrtrip.id_code = ? AND tsmstatn.identification_cd = ?";

// Parameters are the organization, the gear code and the gear number. The rows are the gear's
// configurations sorted by code.
const std::string kConfigurations =
    "SELECT DISTINCT tsrgrcfg.tsrgrcfg_org_id, tsrgrcfg.id_code, tsrgrcfg.name, "
    "tsrgrcfg.tsrfldgr_is_number, tsrfldgr.tsrfldgr_is_number AS gear_is_number "
    "FROM tsrgrcfg LEFT JOIN tsrfldgr ON tsrgrcfg.tsrfldgr_is_number = tsrfldgr.tsrfldgr_is_number "
    "WHERE tsrgrcfg.tsrgrcfg_org_id = ? AND tsrfldgr.id_code = ? AND tsrfldgr.tsrfldgr_is_number = "
    "? "
    "ORDER BY tsrgrcfg.id_code";

// Parameters are the organization and the group code. The rows are the group's characteristic
// definitions sorted by sequence_number. The row_id > ' ' condition drops definitions whose row_id
// is NULL or blank, which is how DRAFTWAT returns 0 rows.
const std::string kCharacteristics =
    "SELECT tsrccga.tsrchgrp_is_number, tsrccga.tsrchar_is_number, tsrccga.tsrccga_is_number, "
    "tsrccga.tsrccga_org_id, tsrccga.sequence_number, tsrchdef.tsrccga_is_number, "
    "tsrchdef.tsrchdef_is_number, tsrchdef.row_id, tsrchdef.uom_name, tsrchdef.smpl_frac_type_nm, "
    "tsrchdef.tsrchdef_org_id, tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, "
    "tsrchgrp.tsrchgrp_org_id, tsrchgrp.fld_act_type_nm, tsrchgrp.medium_type_name, "
    "tsrchar.tsrchar_is_number, tsrchar.display_name, tsrchar.d_scr_type_cd "
    "FROM tsrccga, tsrchdef, tsrchgrp, tsrchar WHERE tsrchgrp.tsrchgrp_org_id = ? "
    "AND tsrchgrp.tsrchgrp_org_id = tsrchdef.tsrchdef_org_id "
    "AND tsrchgrp.tsrchgrp_org_id = tsrccga.tsrccga_org_id "
    "AND tsrchgrp.tsrchgrp_is_number = tsrccga.tsrchgrp_is_number "
    "AND tsrchar.tsrchar_is_number = tsrccga.tsrchar_is_number "
    "AND tsrccga.tsrccga_is_number = tsrchdef.tsrccga_is_number AND tsrchgrp.id_code = ? "
    "AND tsrchdef.row_id > ' ' ORDER BY tsrccga.sequence_number";

// Parameters are the organization and the group code. There is no row_id condition, so HABDRAFT
// still returns both of its questions though its first has no row ID. Rows are sorted by question
// number.
const std::string kHabitatQuestions =
    "SELECT DISTINCT tsrchgrp.tsrchgrp_org_id, tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, "
    "tsrhcsc.tsrhcsc_org_id, tsrhcsc.tsrchgrp_is_number, tsrhcsc.characterstc_name, "
    "tsrhcsc.description_text, tsrhcsc.row_id, tsrhcsc.tsrhcsc_is_number, "
    "tsrchgrp.char_defined_ind "
    "FROM tsrchgrp, tsrhcsc WHERE tsrchgrp.tsrchgrp_org_id = ? "
    "AND tsrchgrp.tsrchgrp_org_id = tsrhcsc.tsrhcsc_org_id "
    "AND tsrchgrp.tsrchgrp_is_number = tsrhcsc.tsrchgrp_is_number AND tsrchgrp.id_code = ? "
    "ORDER BY tsrhcsc.tsrhcsc_is_number";

// Characteristics with permitted values, type 'PV'. Alone it returns every value (21 on the demo
// data); one entry appends a display-name condition to narrow it.
const std::string kPermitted =
    "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, tsrcpv.short_name, "
    "tsrchar.tsrchar_is_number, tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar "
    "WHERE tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number AND tsrchar.d_scr_type_cd = 'PV'";

// Built once, at the first call. The counts and first values are tied to the demo data, so any
// change to that data must be mirrored here.
const std::vector<ScreenQuery>& screenQueries()
{
    // The organization as the grid shows it, with a trailing space. Other entries pass "REEDBAY"
    // unpadded, and both forms are expected to find rows.
    static const std::string RB = "REEDBAY ";  // as the organization grid shows it
    // Expected first values keep CHAR padding where the column has it, as in "CITIZEN " and
    // "RB-OUT-03      ". Entries expecting 0 rows check that a condition excludes what it should.
    static const std::vector<ScreenQuery> q = {
        {"organizations, ZZZZZZZZ left out",
         "Select org_id, name from tsmorgan Where org_id < 'ZZZZZZZZ' or org_id > 'ZZZZZZZZ' "
         "Order By org_id",
         {},
         2,
         "org_id",
         "FENWATCH"},
        {"KAV projects of the organization",
         "SELECT DISTINCT tsmproj.tsmproj_org_id, tsmproj.tsmproj_is_number, "
         "tsmproj.identification_cd, tsmproj.name FROM tsmproj WHERE tsmproj.tsmproj_org_id = ? "
         "ORDER BY tsmproj.identification_cd",
         {RB},
         5,
         "identification_cd",
         "BIOASSES"},
        {"trips of the organization",
         "Select tsrtrip_org_id, id_code, name, start_date, tsrtrip_is_number From tsrtrip "
         "Where tsrtrip_org_id = ?",
         {RB},
         3},
        {"trips, trimmed organization",
         "SELECT id_code FROM tsrtrip WHERE tsrtrip_org_id = ?",
         {"FENWATCH"},
         1,
         "id_code",
         "FW-2024-01"},
        {"projects of the trip",
         "SELECT DISTINCT tsrtpa.tsrtrip_org_id, tsrtpa.tsrtrip_is_number, "
         "tsrtpa.tsmproj_is_number, "
         "tsrtpa.tsmproj_org_id, tsmproj.tsmproj_org_id, tsmproj.tsmproj_is_number, "
         "tsmproj.identification_cd, tsmproj.name FROM tsrtpa, tsmproj "
         "WHERE tsmproj.tsmproj_org_id = tsrtpa.tsmproj_org_id "
         "AND tsmproj.tsmproj_is_number = tsrtpa.tsmproj_is_number AND tsrtpa.tsrtrip_org_id = ? "
         "AND tsrtpa.tsmproj_org_id = ? AND tsrtpa.tsrtrip_is_number = ? "
         "ORDER BY tsmproj.identification_cd",
         {RB, RB, "301"},
         2,
         "identification_cd",
         "BIOASSES"},
        {"a trip without projects",
         "SELECT tsmproj_org_id FROM tsrtpa WHERE tsrtrip_org_id = ? AND tsrtrip_is_number = ?",
         {RB, "303"},
         0},
        {"projects for a new trip",
         "SELECT DISTINCT tsmproj.tsmproj_is_number, tsmproj.identification_cd, tsmproj.name, "
         "tsmproj.tsmproj_org_id FROM tsmproj WHERE tsmproj.tsmproj_org_id = ? "
         "Order by tsmproj.identification_cd",
         {"FENWATCH"},
         2,
         "identification_cd",
         "CITIZEN "},
        {"stations of a project",
         kStations,
         {RB, RB, RB, RB, "RIVMON"},
         4,
         "identification_cd",
         "RB-OUT-03      "},
        {"a project without stations", kStations, {RB, RB, RB, RB, "ESTUARY"}, 0},
        {"location points: four", kAlp, {"RB-RIV-001"}, 4, "type_code", "BOUNDARY"},
        {"location points: exactly one", kAlp, {"RB-RIV-002"}, 1},
        {"location points: none listed", kAlp, {"RB-LAKE-01"}, 0},
        {"location points: well head", kAlp, {"RB-WELL-07"}, 2, "type_code", "GRID ORIGIN"},
        {"location points: end of pipe", kAlp, {"RB-OUT-03"}, 2, "type_code", "END OF PIPE"},
        {"location points of a code shared by two organizations", kAlp, {"SHARED-01"}, 2},
        {"visits of the station on the trip", kVisits, {"RB-2024-SPRING", "RB-RIV-001"}, 2},
        {"the same station on another trip",
         kVisits,
         {"RB-2024-SUMMER", "RB-RIV-001"},
         1,
         "id_number",
         "3"},
        {"a new trip has no visits", kVisits, {"RB-2025-NEW", "RB-RIV-001"}, 0},
        {"well",
         "Select tsmwell_is_number, id_number, tsmwell_org_id From tsmwell "
         "Where tsmwell_org_id = ? And tsmwell_is_number = ?",
         {RB, "31"},
         1,
         "id_number",
         "MW-07A"},
        {"pipe",
         "Select tsmpipe_is_number, id_number, tsmpipe_org_id From tsmpipe "
         "Where tsmpipe_org_id = ? And tsmpipe_is_number = ?",
         {"REEDBAY", "41"},
         1,
         "id_number",
         "OUTFALL-3"},
        {"a well of another organization",
         "Select id_number From tsmwell Where tsmwell_org_id = ? And tsmwell_is_number = ?",
         {"FENWATCH", "31"},
         0},
        {"projects of the trip at the station",
         "SELECT DISTINCT tsmproj.tsmproj_is_number, tsmproj.identification_cd, tsmproj.name, "
         "tsmproj.tsmproj_org_id, tsrtpa.tsrtrip_is_number, tsrtpa.tsmproj_is_number, "
         "tsrtpa.tsmproj_org_id, tsmpsa.tsmproj_org_id, tsmpsa.tsmproj_is_number, "
         "tsmpsa.tsmstatn_is_number, tsmpsa.tsmstatn_org_id FROM tsrtpa, tsmproj, tsmpsa "
         "WHERE tsmproj.tsmproj_is_number = tsrtpa.tsmproj_is_number "
         "AND tsmpsa.tsmproj_is_number = tsrtpa.tsmproj_is_number "
         "AND tsrtpa.tsmproj_org_id = tsmproj.tsmproj_org_id AND tsmproj.tsmproj_org_id = ? "
         "AND tsmpsa.tsmstatn_org_id = ? and tsmpsa.tsmproj_org_id = ? "
         "AND tsrtpa.tsrtrip_is_number = ? And tsmpsa.tsmstatn_is_number = ? "
         "Order By tsmproj.identification_cd",
         {RB, RB, RB, "301", "1001"},
         2,
         "identification_cd",
         "BIOASSES"},
        {"sample matrices",
         "Select name from tsrmatrx Order By name",
         {},
         5,
         "name",
         "Bottom sediment"},
        {"collection procedures",
         "SELECT tsrfldpr.tsrfldpr_org_id, tsrfldpr.id_code, tsrfldpr.name, "
         "tsrfldpr.tsrfldpr_is_number, tsrfldpr.fld_gear_type_name FROM tsrfldpr "
         "WHERE tsrfldpr.tsrfldpr_org_id = ? Order by tsrfldpr.id_code",
         {"REEDBAY"},
         8,
         "id_code",
         "ART-SUBST"},
        {"gear of a type",
         "SELECT id_code, type_name, name, tsrfldgr_is_number from tsrfldgr Where type_name = ? "
         "Order by id_code",
         {"Electroshock"},
         2,
         "id_code",
         "EF-BACKPACK"},
        {"a gear type without gear",
         "SELECT id_code FROM tsrfldgr WHERE type_name = ?",
         {"Pump"},
         0},
        {"configurations of a gear",
         kConfigurations,
         {"REEDBAY", "VANDORN-2L", "1"},
         2,
         "id_code",
         "VD-BOTTOM"},
        {"a gear without configurations", kConfigurations, {"REEDBAY", "KEMMERER", "2"}, 0},
        {"transport and storage",
         "SELECT DISTINCT tsrsdp.tsrsdp_org_id, tsrsdp.id_code, tsrsdp.name FROM tsrsdp "
         "WHERE tsrsdp.tsrsdp_org_id = ?",
         {"REEDBAY"},
         3},
        {"active people",
         "SELECT DISTINCT tsmpersn.tsmpersn_org_id, tsmpersn.last_name, tsmpersn.first_name, "
         "tsmpersn.active_indicatr_cd FROM tsmpersn WHERE tsmpersn.active_indicatr_cd = 'Y' "
         "AND tsmpersn.tsmpersn_org_id = ?",
         {"REEDBAY"},
         3},
        {"habitat groups", group("AND habitat_assess_ind = 'Y'"), {RB}, 3},
        {"data-logger groups",
         group("AND fld_act_type_nm = 'Data Logger' And habitat_assess_ind = 'N'"),
         {RB},
         2},
        {"Q1 field water",
         group("AND fld_act_type_nm = ? And medium_type_name = ?"),
         {RB, "Field Msr/Obs", "Water"},
         2},
        {"Q1 sample sediment",
         group("AND fld_act_type_nm = ? And medium_type_name = ?"),
         {RB, "Sample", "Sediment"},
         1,
         "id_code",
         "LABMET"},
        {"Q2 individual",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And intent_type_name = ?"),
         {RB, "Sample", "Biological", "Individual"},
         1,
         "id_code",
         "FISHIND"},
        {"Q3 tissue of fish",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And intent_type_name = ? "
               "And community_name = ?"),
         {RB, "Sample", "Biological", "Tissue", "Fish/Nekton"},
         1,
         "id_code",
         "TISSUE"},
        {"Q4 benthic census",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And intent_type_name = ? "
               "And community_name = ? And res_grp_type_nm = ?"),
         {RB, "Sample", "Biological", "Taxon Abundance", "Benthic Macroinvertebrates",
          "Multi-Taxon Population Census"},
         1,
         "id_code",
         "BENMTPC"},
        {"Q4 with empty community and group type",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And intent_type_name = ? "
               "And community_name = ? And res_grp_type_nm = ?"),
         {RB, "Sample", "Biological", "Taxon Abundance", "", ""},
         0},
        {"Q5 biological, not habitat",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And habitat_assess_ind = 'N'"),
         {RB, "Sample", "Biological"},
         5},
        {"characteristics in sequence", kCharacteristics, {RB, "FIELDWAT"}, 6, "row_id", "WT"},
        {"a group without row IDs", kCharacteristics, {RB, "DRAFTWAT"}, 0},
        {"the same group ID in the other organization",
         kCharacteristics,
         {"FENWATCH", "FIELDWAT"},
         2,
         "row_id",
         "T"},
        {"data-logger characteristics", kCharacteristics, {RB, "LOGGER1"}, 4, "row_id", "LWT"},
        {"habitat questions", kHabitatQuestions, {RB, "HABRIP"}, 3, "row_id", "CANOPY"},
        {"habitat questions, the first without row ID", kHabitatQuestions, {RB, "HABDRAFT"}, 2},
        {"display names with permitted values",
         "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, "
         "tsrchar.tsrchar_is_number, "
         "tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar "
         "WHERE tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number "
         "And tsrchar.d_scr_type_cd = 'PV' Order By tsrchar.display_name",
         {},
         5,
         "display_name",
         "Algae, floating mats (severity) (choice list)"},
        {"permitted values of one display name",
         kPermitted + " AND tsrchar.display_name = ?",
         {"Stream flow, severity (choice list)"},
         5},
        {"laboratories", "Select name, id_code from tsrlab WHERE tsrlab_org_id = ?", {RB}, 2},
        {"bio group query C",
         group("AND fld_act_type_nm = ? And medium_type_name = ? And intent_type_name = ? "
               "And community_name = ? And res_grp_type_nm = ?"),
         {RB, "Sample", "Biological", "Taxon Abundance", "Fish/Nekton", "Single Taxon Individuals"},
         1,
         "id_code",
         "FISHSTI"},
        {"time units",
         "Select uom_type, short_form_name From tsruom Where uom_type = 'TIME'",
         {},
         4},
        {"length units",
         "Select uom_type, short_form_name From tsruom Where uom_type = 'LEN'",
         {},
         3},
        {"substance units",
         "Select uom_type, short_form_name From tsruom Where uom_type = 'SUBST'",
         {},
         4},
        {"installations",
         "Select tsradl_org_id, tsradl_is_number, id_code, tsmstatn_org_id, tsmstatn_is_number, "
         "model FROM tsradl Where tsradl_org_id = ?",
         {RB},
         3},
        {"operating periods",
         "SELECT DISTINCT tsropprd.tsropprd_org_id, tsropprd.log_file_name, "
         "tsropprd.tsradl_is_number, tsropprd.start_date, tsropprd.start_time, tsropprd.stop_date, "
         "tsropprd.stop_time FROM tsropprd Where tsropprd.tsropprd_org_id = ? "
         "And tsropprd.tsradl_is_number = ? ORDER BY tsropprd.start_date",
         {RB, "1"},
         3,
         "start_time",
         "2024-03-01 09:15:00"},
        {"an installation without operating periods",
         "SELECT log_file_name FROM tsropprd WHERE tsropprd_org_id = ? AND tsradl_is_number = ?",
         {RB, "3"},
         0},
        {"data-logger groups of every organization",
         "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm FROM tsrchgrp "
         "WHERE fld_act_type_nm = 'Data Logger'",
         {},
         3},
        {"the same in upper case, as Oracle spells names",
         "SELECT ID_CODE, TSRCHGRP_IS_NUMBER, TSRCHGRP_ORG_ID, NAME, FLD_ACT_TYPE_NM FROM TSRCHGRP "
         "WHERE FLD_ACT_TYPE_NM = 'Data Logger' ORDER BY TSRCHGRP_ORG_ID, ID_CODE",
         {},
         3,
         "id_code",
         "LOGGER1"},
        {"units, distinct pairs",
         "Select DISTINCT uom_type, short_form_name From tsruom Where uom_type = 'TIME' or "
         "uom_type = 'SUBST' or uom_type = 'LEN'",
         {},
         10},
        {"every permitted value", kPermitted, {}, 21},
        {"laboratories for export",
         "Select tsrlab_org_id, id_code, name From tsrlab Where tsrlab_org_id = ?",
         {"FENWATCH"},
         1},
        {"gear", "SELECT id_code, type_name, name, tsrfldgr_is_number FROM tsrfldgr", {}, 10},
        {"procedures",
         "SELECT tsrfldpr_org_id, id_code, name,fld_gear_type_name FROM tsrfldpr",
         {},
         10},
        {"configurations",
         "SELECT DISTINCT tsrgrcfg_org_id, id_code, name, tsrfldgr_is_number FROM tsrgrcfg",
         {},
         9},
        {"transport", "SELECT tsrsdp_org_id, id_code, name FROM tsrsdp", {}, 4},
        {"projects", "SELECT tsmproj_org_id, identification_cd, name FROM tsmproj", {}, 8},
        {"people",
         "SELECT tsmpersn_org_id,last_name,first_name,active_indicatr_cd FROM tsmpersn",
         {},
         6},
        {"every group",
         "SELECT id_code, tsrchgrp_is_number,tsrchgrp_org_id, name, fld_act_type_nm, "
         "char_defined_ind, medium_type_name, intent_type_name, community_name, res_grp_type_nm "
         "FROM tsrchgrp",
         {},
         19},
        {"projects of the organization",
         "Select tsmproj_org_id, identification_cd, name From tsmproj Where tsmproj_org_id = ? "
         "Order by identification_cd",
         {"REEDBAY"},
         5},
        {"every characteristic definition",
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
         "AND tsrchdef.tsrccga_org_id=tsrccga.tsrccga_org_id ORDER BY tsrccga.sequence_number ",
         {},
         37},
        {"every habitat question",
         "SELECT tsrchgrp.tsrchgrp_is_number, tsrchgrp.id_code, tsrchgrp.tsrchgrp_org_id, "
         "tsrhcsc.tsrhcsc_org_id, tsrhcsc.row_id, tsrhcsc.tsrchgrp_is_number, "
         "tsrhcsc.characterstc_name, tsrhcsc.description_text FROM tsrchgrp, tsrhcsc "
         "WHERE tsrchgrp.tsrchgrp_org_id = tsrhcsc.tsrchgrp_org_id "
         "AND tsrchgrp.tsrchgrp_is_number = tsrhcsc.tsrchgrp_is_number ",
         {},
         5},
        {"taxa search",
         "Select search_name, display_name, d_scr_type_cd From tsrchar Where d_scr_type_cd = "
         "'TAXA' "
         "And (search_name LIKE ?) order by search_name",
         {"%SALMO%"},
         2,
         "display_name",
         "Salmo salar"},
        {"taxa search, one letter",
         "Select display_name From tsrchar Where d_scr_type_cd = 'TAXA' And (search_name LIKE ?) "
         "order by search_name",
         {"%X%"},
         2,
         "display_name",
         "Esox lucius"},
    };
    return q;
}

// Runs the same checks once per engine. The parameter string names the engine.
class SpecQueries : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // "postgres" selects the PostgreSQL database; any other parameter uses the SQLite demo.
        db = GetParam() == "postgres" ? test::Database::postgres() : test::Database::sqliteDemo();
        // A skip in SetUp also skips the test body, so a missing PostgreSQL server does not fail
        // the postgres instance.
        if (!db)
            GTEST_SKIP() << test::Database::postgresUnavailable();
    }
    // Owned by test::Database; this fixture only points at it.
    test::Database* db = nullptr;
};

TEST_P(SpecQueries, RunAndFindTheDemoRows)
{
    // All queries run in one test, each labelled by its trace text.
    for (const ScreenQuery& q : screenQueries()) {
        SCOPED_TRACE(q.what);
        base::ResultSet rs;
        // A query that throws is recorded as a failure together with its SQL, and the loop moves
        // on so the other queries still run.
        try {
            rs = db->runner().select(db->connection(), q.sql, q.params);
        } catch (const base::DatabaseError& e) {
            ADD_FAILURE() << e.what() << "\n" << q.sql;
            continue;
        }
        EXPECT_EQ(rs.rows.size(), q.rows);
        if (q.firstColumn && !rs.rows.empty()) {
            // An ASSERT here returns from the whole test body, so a missing column ends the
            // remaining queries too.
            ASSERT_GE(rs.columnIndex(q.firstColumn), 0) << q.firstColumn;
            EXPECT_EQ(rs.text(0, q.firstColumn), q.firstValue);
        }
    }
}

TEST_P(SpecQueries, CharacteristicsComeInSequenceOrder)
{
    // FIELDWAT must come back in sequence_number order, which is the order the group pick expects
    // to see in its grid.
    const auto rs =
        db->runner().select(db->connection(), kCharacteristics, {"REEDBAY", "FIELDWAT"});
    std::vector<std::string> rowIds;
    for (std::size_t r = 0; r < rs.rows.size(); ++r)
        rowIds.push_back(rs.text(r, "ROW_ID"));
    EXPECT_EQ(rowIds, (std::vector<std::string>{"WT", "DO", "PH", "SC", "TURB", "WX"}));
}

// The name generator uses the parameter itself, so the instances are named ".../sqlite" and
// ".../postgres".
INSTANTIATE_TEST_SUITE_P(Engines, SpecQueries, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
