// The runner's own rules, without a database: which data source a connection string names and
// which SQL texts it sends.

#include <gtest/gtest.h>

#include <map>

#include "db/Odbc.h"
#include "db/OdbcQueryRunner.h"
#include "support/Database.h"

namespace {

TEST(DataSourceName, EveryFormTheScreensUseNamesHalven)
{
    // A leading "ODBC;", blanks around the key and the "=", any case of "DSN", and further keys
    // after it all still yield "halven".
    for (const char* s : {"DSN=halven", "Dsn=halven", "dsn=halven", "halven", " DSN = halven ",
                          "ODBC;DSN=halven", "DSN=halven;UID=x;PWD=a;b}"})
        EXPECT_EQ(db::dataSourceName(s), "halven") << s;
}

// The password is masked where it stands as a value of its own, never inside the driver's
// words: starred letters in them would give a short password away.
TEST(Secret, MaskedWhereItStandsNeverInsideAWord)
{
    // Each case gives the secret, the raw message and the text expected after masking.
    struct Case {
        const char* secret;
        const char* message;
        const char* shown;
    } cases[] = {
        {"p", "tsrtpa: connect failed", "tsrtpa: connect failed"},
        {"p", "DSN=halven;UID=x;PWD=p;", "DSN=halven;UID=x;PWD=***;"},
        {"p", "password \"p\" refused; p", "password \"***\" refused; ***"},
        {"s3cret", "login with s3cret failed (s3cret)", "login with *** failed (***)"},
        {"s3cret", "s3crets are kept", "s3crets are kept"},
        {"a;b}", "PWD=a;b};UID=x", "PWD=***;UID=x"},
        {"", "nothing to hide", "nothing to hide"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::withoutSecret(base::DatabaseError("28000", c.message), c.secret).message(),
                  c.shown)
            << c.secret << " in " << c.message;
}

TEST(DataSourceName, NoNameIsAnError)
{
    // Empty text, only blanks, no DSN key, or an empty DSN value each throw IM002.
    for (const char* s : {"", "  ", "UID=x;PWD=y", "DSN="}) {
        try {
            db::dataSourceName(s);
            ADD_FAILURE() << "no error for '" << s << "'";
        } catch (const base::DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "IM002");
        }
    }
}

TEST(DataSourceName, TheMapPointsHalvenElsewhereAndLeavesOtherNames)
{
    // The map key is uppercase, yet "DSN=halven" and "Halven" both resolve through it. A name
    // missing from the map passes unchanged, and a runner built without a map keeps "halven"
    // itself.
    db::OdbcQueryRunner runner(std::map<std::string, std::string>{{"HALVEN", "halven_postgres"}});
    EXPECT_EQ(runner.resolve("DSN=halven"), "halven_postgres");
    EXPECT_EQ(runner.resolve("Halven"), "halven_postgres");
    EXPECT_EQ(runner.resolve("dsn=other"), "other");
    EXPECT_EQ(db::OdbcQueryRunner().resolve("dsn=halven"), "halven");
}

TEST(SqlRules, OnlyOneSelectWithoutSemicolon)
{
    struct Case {
        const char* sql;
        bool ok;
    };
    // Semicolons inside single or double quotes are allowed. A trailing ';', a second statement, a
    // leading word that only starts with "select", and a WITH wrapping a DELETE are all refused.
    const Case cases[] = {
        {"SELECT org_id FROM tsmorgan", true},
        {"  \n\tselect name from tsrmatrx Order By name", true},
        {"Select name from tsrlab where name = 'a;b'", true},  // inside quotes
        {"SELECT a FROM t WHERE b = \"x;y\"", true},
        {"SELECT org_id FROM tsmorgan;", false},  // Oracle refuses the ';'
        {"SELECT 1; DELETE FROM tsmorgan", false},
        {"DELETE FROM tsmorgan", false},
        {"UPDATE tsmorgan SET name = 'x'", false},
        {"selectx FROM t", false},
        {"WITH a AS (SELECT 1) DELETE FROM t", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::isSingleSelect(c.sql), c.ok) << c.sql;
}

TEST(SqlRules, MarkersAreCountedOutsideQuotes)
{
    EXPECT_EQ(db::countMarkers("SELECT a FROM t WHERE b = ? AND c = ?"), 2u);
    EXPECT_EQ(db::countMarkers("SELECT a FROM t WHERE b = '?' AND c = ?"), 1u);
    // The doubled quote keeps the literal open, so the '?' after it is still inside quotes and not
    // counted.
    EXPECT_EQ(db::countMarkers("SELECT a FROM t WHERE b = 'it''s ?'"), 0u);
}

TEST(SqlRules, TheRunnerRefusesBeforeOpeningAnything)
{
    // The data source is mapped to one that does not exist, so reaching it would fail differently.
    // Each refusal here must therefore come before any logon.
    db::OdbcQueryRunner runner(
        std::map<std::string, std::string>{{"halven", "no-such-data-source"}});
    const base::Connection c{"DSN=halven", "u", "secret;}pw"};
    try {
        runner.select(c, "DELETE FROM tsmorgan", {});
        ADD_FAILURE() << "a DELETE was sent";
    } catch (const base::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "42000");
    }
    try {
        runner.select(c, "SELECT name FROM tsmorgan WHERE org_id = ?", {});
        ADD_FAILURE() << "a query without its value was sent";
    } catch (const base::DatabaseError& e) {
        // The query has one marker but no values, which gives 07002.
        EXPECT_EQ(e.sqlState(), "07002");
    }
    // No connection was opened by either refused call.
    EXPECT_EQ(runner.openConnections(), 0u);
}

TEST(SqlRules, AMissingDataSourceIsReportedWithoutThePassword)
{
    // The return value is not used; the call matters only for its side effect.
    test::Database::sqliteDemo();  // the test's own odbc.ini, not the user's
    db::OdbcQueryRunner runner(
        std::map<std::string, std::string>{{"halven", "reedlark-no-such-data-source"}});
    try {
        runner.testLogon({"DSN=halven", "someone", "pa;ss}word"});
        ADD_FAILURE() << "logon to a missing data source succeeded";
    } catch (const base::DatabaseError& e) {
        // IM002 is the ODBC data-source-not-found state. The message must hold neither the
        // password nor the PWD key.
        EXPECT_EQ(e.sqlState(), "IM002") << e.what();
        EXPECT_EQ(std::string(e.what()).find("pa;ss}word"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("PWD"), std::string::npos);
    }
    // A failed logon leaves no connection behind.
    EXPECT_EQ(runner.openConnections(), 0u);
}

}  // namespace
