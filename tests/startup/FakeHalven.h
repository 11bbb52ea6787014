/*
 * Stands in for the database behind base::QueryRunner: testLogon checks one fixed account, and
 * select picks its answer by a table fragment found in the SQL text, then filters the in-memory
 * rows below by the bound values. Each select is recorded first, then duringSelect runs, then the
 * failure switches are checked, so a failed query still appears in the logs. A test reads the logs
 * back to see the connection, text and values each screen sent.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/QueryRunner.h"

namespace test {

// A few HALVEN rows like the demo database's, answering the start-up screen's queries by
// their table and bound values. Records what it was asked, to show what the screens send.
class FakeHalven : public base::QueryRunner {
public:
    // With connect "halven", this is the one account testLogon accepts; any other user, password
    // or connect is refused with SQLSTATE 28000.
    std::string user = "ranger";
    std::string password = "s3cret;pw";
    // When set, every select throws 08S01 after it has been recorded.
    bool failSelects = false;
    // Fails only the queries whose text holds this ("FROM tsrtpa", ...).
    std::string failOn;
    // Runs while a query is asked: what another program does while the database thinks.
    std::function<void()> duringSelect;

    // One entry per testLogon call, refused ones included, because the push comes before the
    // check.
    std::vector<base::Connection> logons;
    // Parallel logs with one entry per select call at the same index: connections[i], sqls[i] and
    // params[i] describe the same query.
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
    // isNumber is the key tripProjects refers to as projectNumber; id is the padded code the
    // queries sort by and return.
    std::vector<Project> projects = {{"21NC01  ", "12", "LAKES   ", "Lake Monitoring"},
                                     {"21NC01  ", "11", "AMBIENT ", "Ambient Network"},
                                     {"11NPSWRD", "20", "PARKS   ", "Park Streams"}};

    struct Trip {
        std::string org, isNumber, id, name, startDate;
    };
    // In the order the database keeps them: the trip query sets no order.
    std::vector<Trip> trips = {{"21NC01  ", "302", "SUMMER-24", "Summer lakes  ", "2024-07-08"},
                               {"21NC01  ", "301", "SPRING-24", "Spring round", "2024-04-15"},
                               {"11NPSWRD", "401", "PK-1", "Park walk", "2024-01-20"}};
    struct TripProject {
        std::string org, tripNumber, projectNumber;
    };
    // Links trip 301 to projects 12 and 11, and trip 302 to project 12, all in 21NC01; no trip of
    // another organization has a link.
    std::vector<TripProject> tripProjects = {
        {"21NC01  ", "301", "12"}, {"21NC01  ", "301", "11"}, {"21NC01  ", "302", "12"}};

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
        // Runs before the failure check and before any row is read, so a callback that changes
        // files or rows acts on this very query.
        if (duringSelect)
            duringSelect();
        // The empty check matters because find of an empty string matches at 0, which would
        // otherwise fail every query.
        if (failSelects || (!failOn.empty() && sql.find(failOn) != std::string::npos))
            throw base::DatabaseError("08S01", "Communication link failure");
        base::ResultSet rs;
        if (sql.find("FROM tsmorgan") != std::string::npos) {
            rs.columns = {"org_id", "name"};
            std::vector<Org> rows;
            // Keeps the organizations outside the bound pair, comparing padded IDs as plain
            // strings: bound ("ZZZZZZZZ", "ZZZZZZZZ") drops only the placeholder and, after the
            // sort, leaves 11NPSWRD, 21NC01 and 31ISWC.
            for (const Org& o : orgs)
                if (o.id < p.at(0) || o.id > p.at(1))
                    rows.push_back(o);
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
            for (const Org& o : rows)
                rs.rows.push_back({o.id, o.name});
        } else if (sql.find("FROM tsrtrip") != std::string::npos) {
            rs.columns = {"tsrtrip_org_id", "id_code", "name", "start_date", "tsrtrip_is_number"};
            // There is no sort here, so rows come in vector order: for 21NC01 that is SUMMER-24
            // (302) before SPRING-24 (301).
            for (const Trip& t : trips)
                if (sameChar(t.org, p.at(0)))
                    rs.rows.push_back({t.org, t.id, t.name, t.startDate, t.isNumber});
        } else if (sql.find("FROM tsrtpa, tsmproj") != std::string::npos) {
            // Bound: trip organization, project organization, trip number.
            rs.columns = {"identification_cd", "name", "tsmproj_is_number"};
            std::vector<Project> rows;
            // Both organization values must match the link's organization. Example: ("21NC01",
            // "21NC01", "301") matches the links to 12 and 11, which give LAKES and AMBIENT, and
            // the sort returns AMBIENT first because "AMBIENT " < "LAKES   ".
            for (const TripProject& tp : tripProjects)
                if (sameChar(tp.org, p.at(0)) && sameChar(tp.org, p.at(1)) &&
                    tp.tripNumber == p.at(2))
                    for (const Project& pr : projects)
                        if (sameChar(pr.org, tp.org) && pr.isNumber == tp.projectNumber)
                            rows.push_back(pr);
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
            for (const Project& pr : rows)
                rs.rows.push_back({pr.id, pr.name, pr.isNumber});
        } else if (sql.find("FROM tsmproj") != std::string::npos) {
            rs.columns = {"tsmproj_org_id", "tsmproj_is_number", "identification_cd", "name"};
            std::vector<Project> rows;
            for (const Project& pr : projects)
                if (sameChar(pr.org, p.at(0)))
                    rows.push_back(pr);
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.id < b.id; });
            for (const Project& pr : rows)
                rs.rows.push_back({pr.org, pr.isNumber, pr.id, pr.name});
        } else {
            // Text that matches none of the fragments fails with 42S02 and carries the SQL, so a
            // new query from a screen shows up as an error instead of an empty answer.
            throw base::DatabaseError("42S02", "unexpected query: " + sql);
        }
        return rs;
    }

private:
    // CHAR columns compare without their trailing blanks, as Oracle compares them.
    static bool sameChar(const std::string& column, const std::string& value)
    {
        // Takes its argument by value so neither caller's string changes, and trims only trailing
        // spaces. For example, "21NC01  " equals "21NC01", but " 21NC01" does not.
        auto rtrim = [](std::string s) {
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            return s;
        };
        return rtrim(column) == rtrim(value);
    }
};

}  // namespace test
