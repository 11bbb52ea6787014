#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/QueryRunner.h"

namespace test {

// A few HALVEN rows like the demo database's, answering the start-up screen's queries by
// their table and bound values. Records what it was asked, to show what the screens send.
class FakeHalven : public base::QueryRunner {
public:
    std::string user = "ranger";
    std::string password = "s3cret;pw";
    bool failSelects = false;

    std::vector<base::Connection> logons;
    std::vector<base::Connection> connections;
    std::vector<std::string> sqls;
    std::vector<std::vector<std::string>> params;

    struct Org {
        std::string id, name;
    };
    // CHAR(8) IDs keep their blank padding, as production sends them.
    std::vector<Org> orgs = {{"21NC01  ", "North Carolina Water Quality"},
                             {"11NPSWRD", "National Park Service Water Resources"},
                             {"ZZZZZZZZ", "Placeholder organization"},
                             {"31ISWC  ", "Interstate Sanitation Commission"}};
    struct Project {
        std::string org, isNumber, id, name;
    };
    std::vector<Project> projects = {{"21NC01  ", "12", "LAKES   ", "Lake Monitoring"},
                                     {"21NC01  ", "11", "AMBIENT ", "Ambient Network"},
                                     {"11NPSWRD", "20", "PARKS   ", "Park Streams"}};

    void testLogon(const base::Connection& c) override
    {
        logons.push_back(c);
        if (c.connect != "halven" || c.user != user || c.password != password)
            throw base::DatabaseError("28000", "invalid username/password; logon denied");
    }

    base::ResultSet select(const base::Connection& c, const std::string& sql,
                           const std::vector<std::string>& p) override
    {
        connections.push_back(c);
        sqls.push_back(sql);
        params.push_back(p);
        if (failSelects)
            throw base::DatabaseError("08S01", "Communication link failure");
        base::ResultSet rs;
        if (sql.find("FROM tsmorgan") != std::string::npos) {
            rs.columns = {"org_id", "name"};
            std::vector<Org> rows;
            for (const Org& o : orgs)
                if (o.id < p.at(0) || o.id > p.at(1))
                    rows.push_back(o);
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
            for (const Org& o : rows)
                rs.rows.push_back({o.id, o.name});
        } else if (sql.find("FROM tsmproj") != std::string::npos) {
            rs.columns = {"tsmproj_org_id", "tsmproj_is_number", "identification_cd", "name"};
            std::vector<Project> rows;
            for (const Project& pr : projects)
                if (pr.org == p.at(0))
                    rows.push_back(pr);
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
            for (const Project& pr : rows)
                rs.rows.push_back({pr.org, pr.isNumber, pr.id, pr.name});
        } else {
            throw base::DatabaseError("42S02", "unexpected query: " + sql);
        }
        return rs;
    }
};

}  // namespace test
