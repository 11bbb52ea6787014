// The database layer on both engines: the same suite runs on the SQLite demo and on the
// PostgreSQL server of scripts/test, each reached as the data source "halven".

#include <gtest/gtest.h>

#include "db/Odbc.h"
#include "db/OdbcQueryRunner.h"
#include "support/Database.h"
#include "ui/ui.h"

namespace {

// Fixture shared by every Engine test. The instantiation at the end of the file runs each test
// once with the parameter "sqlite" and once with "postgres", against the same data source name.
class Engine : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // Any parameter other than "postgres" selects the SQLite demo. A null result means no
        // database could be reached, and the test is skipped rather than failed.
        db = GetParam() == "postgres" ? test::Database::postgres() : test::Database::sqliteDemo();
        if (!db)
            GTEST_SKIP() << test::Database::postgresUnavailable();
    }
    // Tests branch on the engine of the database actually obtained, not on the raw parameter.
    bool postgres() const { return db->engine() == "postgres"; }
    base::ResultSet select(const std::string& sql, const std::vector<std::string>& params = {})
    {
        // Every query uses the shared runner with the fixture's own connection. The params fill
        // the '?' markers in order.
        return db->runner().select(db->connection(), sql, params);
    }
    // The error a call throws; fails the test when it throws none.
    template <typename F>
    base::DatabaseError errorOf(F f)
    {
        // Only base::DatabaseError is caught and returned by value, so callers can inspect
        // sqlState() and message(); any other exception still ends the test.
        try {
            f();
        } catch (const base::DatabaseError& e) {
            return e;
        }
        ADD_FAILURE() << "no DatabaseError";
        // After the recorded failure, an error with empty state and message lets the caller's
        // checks run on blank text instead of crashing.
        return base::DatabaseError("", "");
    }

    // Set in SetUp and read by every test; it stays null only when the test was skipped.
    test::Database* db = nullptr;
};

TEST_P(Engine, LogonSucceedsWithTheUsersCredentials)
{
    EXPECT_NO_THROW(db->runner().testLogon(db->connection()));
}

TEST_P(Engine, WrongPasswordFailsOnPostgresAndSqliteTakesAnyLogon)
{
    base::Connection wrong = db->connection();
    // Appending one character is enough to make the password differ from the right one.
    wrong.password = wrong.password.text() + "x";
    if (!postgres()) {
        // The SQLite demo has no users: any name and password open it.
        EXPECT_NO_THROW(db->runner().testLogon(wrong));
        EXPECT_NO_THROW(db->runner().testLogon({"DSN=halven", "", ""}));
        return;
    }
    const base::DatabaseError e = errorOf([&] { db->runner().testLogon(wrong); });
    // SQLSTATE class "08" is the standard connection-exception class, so only the first two
    // characters are compared.
    EXPECT_EQ(e.sqlState().substr(0, 2), "08") << e.what();
    EXPECT_NE(std::string(e.what()).find("password authentication failed"), std::string::npos)
        << e.what();
    // The refusal message must echo neither the tried password nor the real one.
    EXPECT_EQ(std::string(e.what()).find(wrong.password.text()), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(db->password()), std::string::npos);

    // A user name the server does not know is refused as well.
    const base::Connection nobody{"DSN=halven", "nobody_here", db->password()};
    EXPECT_THROW(db->runner().testLogon(nobody), base::DatabaseError);
}

TEST_P(Engine, PasswordWithSemicolonAndBraceLogsOnUnchanged)
{
    if (!postgres()) {
        // The SQLite demo has no passwords: the same text opens it like any other.
        EXPECT_NO_THROW(db->runner().testLogon({"DSN=halven", "user", "Re;ed}{la=rk PWD=x;"}));
        return;
    }
    const std::string pw = db->password();
    // These are asserted, not expected, because the rest of the test relies on characters that
    // carry meaning in an ODBC connection string reaching the server unchanged.
    ASSERT_NE(pw.find(';'), std::string::npos) << "scripts/test gives the user a password with ';'";
    ASSERT_NE(pw.find('}'), std::string::npos) << "scripts/test gives the user a password with '}'";
    EXPECT_NO_THROW(db->runner().testLogon(db->connection()));
    // Every character counts: the text before the ';' alone, or the password in braces, fails.
    for (const std::string& other : {pw.substr(0, pw.find(';')), "{" + pw + "}"}) {
        const base::DatabaseError e = errorOf([&] {
            db->runner().testLogon({"DSN=halven", db->user(), other});
        });
        // Each failed try must also keep the tried text out of the message.
        EXPECT_EQ(std::string(e.what()).find(other), std::string::npos);
    }
}

TEST_P(Engine, EveryConnectionStringOfTheScreensReachesTheSameDatabase)
{
    // Closing first makes the connection count start from zero, whatever earlier tests left open
    // in the shared runner.
    db->odbcRunner().closeAll();
    // Each spelling must reach the same three organisations; the rows are counted per spelling.
    for (const char* cs : {"DSN=halven", "Dsn=halven", "dsn=halven", "halven"}) {
        const auto rs = db->runner().select({cs, db->user(), db->password()},
                                            "SELECT org_id FROM tsmorgan ORDER BY org_id", {});
        EXPECT_EQ(rs.rows.size(), 3u) << cs;
    }
    // One connection serves them all; another user gets its own, and all close on request.
    EXPECT_EQ(db->odbcRunner().openConnections(), 1u);
    // Only SQLite takes a second, unknown user, since on PostgreSQL that logon would be refused.
    if (!postgres()) {
        select("SELECT org_id FROM tsmorgan");
        // The fixture's user reuses the open connection, while a different user on the same data
        // source opens a second one, making 2.
        db->runner().select({"halven", "someone-else", "x"}, "SELECT org_id FROM tsmorgan", {});
        EXPECT_EQ(db->odbcRunner().openConnections(), 2u);
    }
    db->odbcRunner().closeAll();
    EXPECT_EQ(db->odbcRunner().openConnections(), 0u);
    // A query after closeAll still returns the five matrices, so a connection is reopened on
    // demand.
    EXPECT_EQ(select("SELECT name FROM tsrmatrx").rows.size(), 5u);
}

TEST_P(Engine, ValuesAreDataNeverSql)
{
    // The apostrophe in the bound value is matched as data, finding exactly one person.
    auto r = select("SELECT first_name FROM tsmpersn WHERE last_name = ?", {"O'Brien"});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.text(0, "first_name"), "Siobhan");

    for (const std::string& evil :
         {std::string("x' OR '1'='1"), std::string("' OR 1=1 --"),
          std::string("'; DELETE FROM tsmorgan; --"), std::string("REEDBAY' OR org_id > '")}) {
        // Each text must match no row, whether bound once or twice in one query.
        EXPECT_TRUE(select("SELECT org_id FROM tsmorgan WHERE org_id = ?", {evil}).rows.empty())
            << evil;
        EXPECT_TRUE(select("SELECT name FROM tsmorgan WHERE name = ? OR org_id = ?", {evil, evil})
                        .rows.empty())
            << evil;
    }
    // Still three organisations, so the DELETE text inside a value was never executed.
    EXPECT_EQ(select("SELECT org_id FROM tsmorgan").rows.size(), 3u);

    // A display name with a quote finds its permitted values (a result's choice list).
    r = select(
        "SELECT DISTINCT tsrcpv.short_name FROM tsrcpv, tsrchar "
        "WHERE tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number "
        "AND tsrchar.d_scr_type_cd = 'PV' AND tsrchar.display_name = ? ORDER BY 1",
        {"Observer's odor assessment (choice list)"});
    // The ORDER BY 1 puts "Musty" first among the four values.
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.text(0, "short_name"), "Musty");
}

TEST_P(Engine, NullIsToldApartFromEmptyText)
{
    const auto r = select(
        "SELECT short_name, description, '' AS blank FROM tsrcpv "
        "WHERE tsrcpv_is_number = ?",
        {"3"});
    ASSERT_EQ(r.rows.size(), 1u);
    // A cell is compared as a whole: std::nullopt stands for NULL, while base::Value holds text,
    // which may be empty.
    EXPECT_EQ(r.rows[0][0], base::Value("Rain"));
    EXPECT_EQ(r.rows[0][1], std::nullopt);     // NULL
    EXPECT_EQ(r.rows[0][2], base::Value(""));  // empty text, not NULL
    EXPECT_EQ(r.text(0, "description"), "");   // read as text, NULL is ""
    // An empty value compares with nothing, as on Oracle, where '' is NULL.
    EXPECT_TRUE(select("SELECT name FROM tsrchgrp WHERE community_name = ?", {""}).rows.empty());
    // Checking <> as well as = shows the empty value matches no row in either direction.
    EXPECT_TRUE(select("SELECT name FROM tsrchgrp WHERE community_name <> ?", {""}).rows.empty());
}

TEST_P(Engine, CharIdentifiersKeepTheirPaddingAndMatchWithOrWithoutIt)
{
    auto r = select("SELECT org_id, name FROM tsmorgan ORDER BY org_id");
    ASSERT_EQ(r.rows.size(), 3u);
    // Column names are matched regardless of case, so "ORG_ID" finds org_id.
    EXPECT_EQ(r.text(0, "ORG_ID"), "FENWATCH");
    // org_id is read with its padding: "FENWATCH" is eight letters, and "REEDBAY" comes back as
    // seven letters plus one blank.
    EXPECT_EQ(r.text(1, "org_id"), "REEDBAY ");

    r = select(
        "SELECT identification_cd FROM tsmstatn WHERE tsmstatn_org_id = ? "
        "AND identification_cd = ?",
        {"REEDBAY", "RB-RIV-001"});
    ASSERT_EQ(r.rows.size(), 1u);
    // Padded to 15 characters: the 10-character code plus 5 blanks.
    EXPECT_EQ(r.text(0, "identification_cd"), "RB-RIV-001     ");
    // Zero, one or four trailing blanks in the value all find the same five projects.
    for (const char* org : {"REEDBAY", "REEDBAY ", "REEDBAY    "})
        EXPECT_EQ(select("SELECT identification_cd FROM tsmproj WHERE tsmproj_org_id = ?", {org})
                      .rows.size(),
                  5u)
            << '"' << org << '"';
    // A leading blank is a different value.
    EXPECT_TRUE(select("SELECT name FROM tsmorgan WHERE org_id = ?", {" REEDBAY"}).rows.empty());
    // Trips, a VARCHAR code, are compared exactly.
    EXPECT_TRUE(
        select("SELECT name FROM tsrtrip WHERE id_code = ?", {"rb-2024-spring"}).rows.empty());
}

TEST_P(Engine, DatesAndTimesReadAsIsoText)
{
    auto r = select("SELECT start_date FROM tsrtrip WHERE id_code = ?", {"RB-2024-SPRING"});
    ASSERT_EQ(r.rows.size(), 1u);
    // On both engines, a date comes back as "YYYY-MM-DD" text and a timestamp as "YYYY-MM-DD
    // HH:MM:SS".
    EXPECT_EQ(r.text(0, "start_date"), "2024-04-15");
    r = select("SELECT start_time, stop_date, stop_time FROM tsropprd WHERE log_file_name = ?",
               {"FWLEVEL_2024.TXT"});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.text(0, "start_time"), "2024-01-01 12:00:00");
    // A NULL date stays std::nullopt rather than becoming empty text.
    EXPECT_EQ(r.rows[0][1], std::nullopt);
}

// A screen: a data control feeding a bound grid whose designed columns are in another order
// than the query's, and a data list.
struct GridScreen : ui::Form {
    explicit GridScreen(ui::Environment& env) : ui::Form(env, "frmTest") {}
    ui::DataControl AdodcOrganization{*this, "AdodcOrganization"};
    // Bound grid under test; its designed columns are set by each test before binding.
    ui::BoundGrid MSHFlexOrganization{*this, "MSHFlexOrganization"};
    ui::DataList lstNames{*this, "lstNames"};
};

TEST_P(Engine, BoundGridFillsItsDesignedColumnsByName)
{
    ui::Environment env;
    env.queries = &db->runner();
    GridScreen f(env);
    // The designed order differs from the query's, and "not_in_query" has no matching query
    // column.
    f.MSHFlexOrganization.setColumns({"NAME", "ORG_ID", "not_in_query"});
    f.MSHFlexOrganization.bind(f.AdodcOrganization);
    // "Name" finds the query's lowercase name column.
    f.lstNames.setListField("Name");
    f.lstNames.bind(f.AdodcOrganization);
    f.AdodcOrganization.setConnectionString("DSN=halven");
    f.AdodcOrganization.setUserName(db->user());
    f.AdodcOrganization.setPassword(db->password());
    // The WHERE clause drops only org_id 'ZZZZZZZZ', leaving two of the three organisations.
    f.AdodcOrganization.setRecordSource(
        "Select org_id, name from tsmorgan Where org_id < 'ZZZZZZZZ' or org_id > 'ZZZZZZZZ' "
        "Order By org_id");
    // The grid and list, bound above, are read only after this refresh.
    f.AdodcOrganization.refresh();
    const ui::BoundGrid& g = f.MSHFlexOrganization;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textMatrix(0, 0), "Fenland Watch Monitoring Group");
    EXPECT_EQ(g.textMatrix(0, 1), "FENWATCH");
    EXPECT_EQ(g.textMatrix(1, 0), "Reed Bay Water Authority");
    // The grid keeps the CHAR padding as well.
    EXPECT_EQ(g.textMatrix(1, 1), "REEDBAY ");
    // A designed column that the query lacks reads as empty text.
    EXPECT_EQ(g.textMatrix(1, 2), "");
    EXPECT_EQ(f.lstNames.items(), (std::vector<std::string>{"Fenland Watch Monitoring Group",
                                                            "Reed Bay Water Authority"}));

    // No rows: one empty row, read as "" without an error; the list empties.
    f.AdodcOrganization.setRecordSource("SELECT org_id, name FROM tsmorgan WHERE org_id = ?",
                                        {"NOSUCHORG"});
    EXPECT_NO_THROW(f.AdodcOrganization.refresh());
    // With no rows the grid still shows one row, while the recordset has none but keeps both
    // columns.
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.textMatrix(0, 0), "");
    EXPECT_EQ(g.textMatrix(0, 1), "");
    EXPECT_TRUE(f.lstNames.items().empty());
    EXPECT_TRUE(f.AdodcOrganization.recordset().rows.empty());
    EXPECT_EQ(f.AdodcOrganization.recordset().columns.size(), 2u);
}

TEST_P(Engine, SqlErrorCarriesItsSqlStateAndNoSecret)
{
    const base::DatabaseError e =
        errorOf([&] { select("SELECT name FROM no_such_table WHERE name = ?", {"x"}); });
    // A SQLSTATE is always five characters. Only PostgreSQL's code is pinned: 42P01 is its
    // undefined-table state.
    ASSERT_EQ(e.sqlState().size(), 5u) << e.what();
    if (postgres()) {
        EXPECT_EQ(e.sqlState(), "42P01") << e.what();
    }
    // The driver's message must name the missing table so the error can be understood.
    EXPECT_NE(e.message().find("no_such_table"), std::string::npos) << e.what();
    const std::string what = e.what();
    // Neither the password nor any connection-string key may appear in the text shown to the user.
    EXPECT_EQ(what.find(db->password()), std::string::npos);
    EXPECT_EQ(what.find("PWD"), std::string::npos);
    EXPECT_EQ(what.find("DSN="), std::string::npos);

    // Through a data control: the error reaches the screen, the last rows stay.
    ui::Environment env;
    env.queries = &db->runner();
    GridScreen f(env);
    f.MSHFlexOrganization.setColumns({"ORG_ID"});
    f.MSHFlexOrganization.bind(f.AdodcOrganization);
    f.AdodcOrganization.setConnectionString("DSN=halven");
    f.AdodcOrganization.setUserName(db->user());
    f.AdodcOrganization.setPassword(db->password());
    f.AdodcOrganization.setRecordSource("SELECT org_id FROM tsmorgan ORDER BY org_id");
    // The first refresh loads all three organisations, ordered so that "ZZZZZZZZ" is row 2.
    f.AdodcOrganization.refresh();
    f.AdodcOrganization.setRecordSource("SELECT org_id FROM tsmorgan WHERE no_such_column = 1");
    // The failing refresh throws, and the recordset and grid still hold the three rows from
    // before.
    EXPECT_THROW(f.AdodcOrganization.refresh(), base::DatabaseError);
    EXPECT_EQ(f.AdodcOrganization.recordset().rows.size(), 3u);
    EXPECT_EQ(f.MSHFlexOrganization.textMatrix(2, 0), "ZZZZZZZZ");
}

TEST_P(Engine, WritesAreRefused)
{
    // By the runner, before anything is sent.
    EXPECT_EQ(errorOf([&] { select("DELETE FROM tsmorgan"); }).sqlState(), "42000");
    EXPECT_EQ(errorOf([&] { select("SELECT 1 FROM tsmorgan; DELETE FROM tsmorgan"); }).sqlState(),
              "42000");
    // By the database itself: the demo file is opened read-only, the PostgreSQL user may only
    // read.
    db::Connection raw(db->dataSource(), db->user(), db->password());
    for (const char* sql :
         {"DELETE FROM tsmorgan", "UPDATE tsmpersn SET active_indicatr_cd = 'N'",
          "INSERT INTO tsrmatrx VALUES (99, 'Brine')", "CREATE TABLE scratch (a INTEGER)"}) {
        const base::DatabaseError e = errorOf([&] { raw.execute(sql); });
        if (postgres()) {
            // 42501 is PostgreSQL's insufficient-privilege state.
            EXPECT_EQ(e.sqlState(), "42501") << sql << ": " << e.what();
        } else {
            EXPECT_NE(e.message().find("readonly"), std::string::npos) << sql << ": " << e.what();
        }
    }
    // The counts match those used elsewhere in the file, so none of the four statements changed
    // anything.
    EXPECT_EQ(select("SELECT org_id FROM tsmorgan").rows.size(), 3u);
    EXPECT_EQ(select("SELECT name FROM tsrmatrx").rows.size(), 5u);
    EXPECT_EQ(select("SELECT last_name FROM tsmpersn WHERE active_indicatr_cd = 'Y'").rows.size(),
              4u);
}

TEST_P(Engine, LongTextComesWhole)
{
    const auto r = select("SELECT description_text FROM tsrhcsc WHERE row_id = ?", {"CANOPY"});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.text(0, "description_text"), "Percent of the reach shaded by trees");
    // Longer than one read buffer, and quotes and markers inside a value.
    const std::string big = std::string(3000, 'a') + "'?;}\" end";
    // The '?' inside the bound value is data, not a second marker, so one value fills the single
    // marker.
    const auto b = select("SELECT ? AS echoed FROM tsrmatrx WHERE tsrmatrx_is_number = 1", {big});
    ASSERT_EQ(b.rows.size(), 1u);
    EXPECT_EQ(b.text(0, "echoed"), big);
}

TEST_P(Engine, ManyRowsComeWholeAndInOrder)
{
    // More rows than one block of reading, with NULLs and short texts, then the same rows with a
    // value too long for the block's buffers in each.
    const std::string many =
        "SELECT a.org_id, b.name, NULL AS absent FROM tsmorgan a, tsrmatrx b, tsrmatrx c "
        "ORDER BY a.org_id, b.name, c.name";
    const auto r = select(many);
    // 3 organisations × 5 matrices × 5 matrices gives 75 rows.
    ASSERT_EQ(r.rows.size(), 75u);
    // Ordering by org_id first and then b.name, the first row carries the smallest name and the
    // last row the largest.
    EXPECT_EQ(r.rows.front()[1], select("SELECT MIN(name) FROM tsrmatrx").rows[0][0]);
    EXPECT_EQ(r.rows.back()[1], select("SELECT MAX(name) FROM tsrmatrx").rows[0][0]);
    for (const base::Row& row : r.rows)
        EXPECT_EQ(row[2], std::nullopt);
    const std::string big(5000, 'b');
    // There is no ORDER BY here, because only the row count and the 5000-character value in each
    // row are checked.
    const auto b = select("SELECT ? AS echoed, a.org_id FROM tsmorgan a, tsrmatrx b, tsrmatrx c",
                          {big});
    ASSERT_EQ(b.rows.size(), 75u);
    for (std::size_t i = 0; i < b.rows.size(); ++i)
        EXPECT_EQ(b.text(i, "echoed"), big);
}

// Each parameter value also names its test instance, for example
// Engines/Engine.LongTextComesWhole/postgres.
INSTANTIATE_TEST_SUITE_P(Engines, Engine, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace

namespace {

TEST(PostgresServer, AKeptConnectionLostSinceItsLastUseIsOpenedAgain)
{
    test::Database* db = test::Database::postgres();
    if (!db)
        GTEST_SKIP() << test::Database::postgresUnavailable();
    // Closing first makes the runner open a fresh session, whose server process id is read next.
    db->odbcRunner().closeAll();
    const auto first = db->runner().select(db->connection(), "SELECT pg_backend_pid() AS pid", {});
    const std::string pid = first.text(0, "pid");
    ASSERT_FALSE(pid.empty());
    {
        // The server ends that session, as a restart would.
        db::Connection other(db->dataSource(), db->user(), db->password());
        const auto done =
            other.select("SELECT pg_terminate_backend(CAST(? AS INTEGER)) AS done", {pid});
        ASSERT_EQ(done.text(0, "done"), "1");
    }
    const auto again = db->runner().select(db->connection(), "SELECT pg_backend_pid() AS pid", {});
    // A different pid shows the runner opened a new session instead of failing. A count of one
    // shows the lost connection was replaced, not added to.
    EXPECT_NE(again.text(0, "pid"), pid);
    EXPECT_EQ(db->odbcRunner().openConnections(), 1u);
}

}  // namespace
