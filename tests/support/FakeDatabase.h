#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/QueryRunner.h"

namespace test {

// HALVEN as far as a test asks it: each query answered by the first rule whose text it holds,
// every logon and query kept to show what the screens send, failures on demand. Values must
// arrive bound: a quote in a query's text fails the test.
class FakeDatabase : public base::QueryRunner {
public:
    using Params = std::vector<std::string>;
    using Answer = std::function<base::ResultSet(const Params&)>;
    struct Call {
        base::Connection connection;
        std::string sql;
        Params params;
    };

    // Queries whose text holds `part` are answered by `answer`; earlier rules win.
    FakeDatabase& on(std::string part, Answer answer);
    // A query no rule answers: no rows unless set (a test may fail it or throw instead).
    std::function<base::ResultSet(const Call&)> unanswered;

    // With an account set, only its data source, user and password open a logon; else any.
    std::optional<base::Connection> account;

    // Every query fails, or those whose text holds failOn, with `failure`.
    bool failSelects = false;
    std::string failOn;
    base::DatabaseError failure{"08S01", "Communication link failure"};
    // Runs while a query is asked: what another program does while the database thinks.
    std::function<void()> duringSelect;

    std::vector<base::Connection> logons;
    std::vector<Call> calls;
    // The last query reading "FROM table"; nullptr when none did.
    const Call* last(const std::string& table) const;

    void testLogon(const base::Connection& c) override;
    base::ResultSet select(const base::Connection& c, const std::string& sql,
                           const Params& params) override;

private:
    std::vector<std::pair<std::string, Answer>> m_rules;
};

// CHAR columns compare without their trailing blanks, as Oracle compares them.
bool sameChar(const std::string& column, const std::string& value);
// A row of text cells; nullptr stands for NULL.
base::Row row(std::initializer_list<const char*> cells);

}  // namespace test
