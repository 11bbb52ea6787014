/*
 * Records each logon and query, checks that values arrive bound, and then answers from the first
 * matching rule, from unanswered, or with an empty result.
 */
#include "support/FakeDatabase.h"

#include <gtest/gtest.h>

namespace test {

FakeDatabase& FakeDatabase::on(std::string part, Answer answer)
{
    m_rules.emplace_back(std::move(part), std::move(answer));
    return *this;
}

const FakeDatabase::Call* FakeDatabase::last(const std::string& table) const
{
    // Searches newest first on a substring, so "FROM T" also matches a query reading FROM TAB.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->sql.find("FROM " + table) != std::string::npos)
            return &*it;
    return nullptr;
}

void FakeDatabase::testLogon(const base::Connection& c)
{
    // Recorded before the check, so a denied logon still shows in logons.
    logons.push_back(c);
    if (account && (c.connect != account->connect || c.user != account->user ||
                    c.password != account->password))
        throw base::DatabaseError("28000", "invalid username/password; logon denied");
}

base::ResultSet FakeDatabase::select(const base::Connection& c, const std::string& sql,
                                     const Params& params)
{
    // Recorded before any failure or rule, so failed queries appear in calls, and unanswered
    // receives this entry.
    calls.push_back({c, sql, params});
    EXPECT_EQ(sql.find('\''), std::string::npos) << "a value pasted into: " << sql;
    if (duringSelect)
        duringSelect();
    if (failSelects || (!failOn.empty() && sql.find(failOn) != std::string::npos))
        throw failure;
    for (const auto& [part, answer] : m_rules)
        if (sql.find(part) != std::string::npos)
            return answer(params);
    return unanswered ? unanswered(calls.back()) : base::ResultSet{};
}

bool sameChar(const std::string& column, const std::string& value)
{
    // Only trailing blanks go, so "AB  " equals "AB" but " AB" does not.
    auto rtrim = [](std::string s) {
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    };
    return rtrim(column) == rtrim(value);
}

base::Row row(std::initializer_list<const char*> cells)
{
    base::Row r;
    for (const char* c : cells)
        r.push_back(c ? base::Value(c) : base::Value());
    return r;
}

}  // namespace test
