/*
 * A query runner whose logon always succeeds and whose every select throws the 08S01
 * communication-link error, like a database that went down.
 */
#pragma once

#include <string>
#include <vector>

#include "base/QueryRunner.h"

namespace test {

// A database that refuses every query.
class DownHalven : public base::QueryRunner {
public:
    void testLogon(const base::Connection&) override {}
    base::ResultSet select(const base::Connection&, const std::string&,
                           const std::vector<std::string>&) override
    {
        throw base::DatabaseError("08S01", "Communication link failure");
    }
};

}  // namespace test
