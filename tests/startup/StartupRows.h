/*
 * Sets up a FakeDatabase with demo-like HALVEN rows and registers one handler per query fragment.
 * Each handler filters the static tables by its bound values and returns columns in the order the
 * screens read them. The account is fixed, and any query no handler claims throws 42S02 with its
 * SQL. The tables are function-local statics, built once and shared by every fixture that calls
 * this.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/FakeDatabase.h"

namespace test {

// A few HALVEN rows like the demo database's, answering the start-up screen's queries by
// their table and bound values; the logon opens for ranger only. CHAR(8) IDs keep their blank
// padding, as production sends them.
inline void answerStartupQueries(FakeDatabase& db)
{
    struct Org {
        std::string id, name;
    };
    static const std::vector<Org> orgs = {{"21NC01  ", "North Carolina Water Quality"},
                                          {"11NPSWRD", "National Park Service Water Resources"},
                                          {"ZZZZZZZZ", "Placeholder organization"},
                                          {"31ISWC  ", "Interstate Sanitation Commission"}};
    struct Project {
        std::string org, isNumber, id, name;
    };
    static const std::vector<Project> projects = {{"21NC01  ", "12", "LAKES   ", "Lake Monitoring"},
                                                  {"21NC01  ", "11", "AMBIENT ", "Ambient Network"},
                                                  {"11NPSWRD", "20", "PARKS   ", "Park Streams"}};
    struct Trip {
        std::string org, isNumber, id, name, startDate;
    };
    // In the order the database keeps them: the trip query sets no order.
    static const std::vector<Trip> trips = {
        {"21NC01  ", "302", "SUMMER-24", "Summer lakes  ", "2024-07-08"},
        {"21NC01  ", "301", "SPRING-24", "Spring round", "2024-04-15"},
        {"11NPSWRD", "401", "PK-1", "Park walk", "2024-01-20"}};
    struct TripProject {
        std::string org, tripNumber, projectNumber;
    };
    static const std::vector<TripProject> tripProjects = {
        {"21NC01  ", "301", "12"}, {"21NC01  ", "301", "11"}, {"21NC01  ", "302", "12"}};
    // Compares padded IDs as plain strings, so "AMBIENT " sorts before "LAKES   "; the [=]
    // handlers take their own copy of it.
    auto byId = [](auto& a, auto& b) { return a.id < b.id; };

    // The same user and password that the fixture's logOn types by default.
    db.account = base::Connection{"DSN=halven", "ranger", "s3cret;pw"};
    // Throwing instead of returning an empty set makes a query with no handler fail visibly rather
    // than show an empty list.
    db.unanswered = [](const FakeDatabase::Call& c) -> base::ResultSet {
        throw base::DatabaseError("42S02", "unexpected query: " + c.sql);
    };
    // Keeps organizations outside the bound pair: bound ("ZZZZZZZZ", "ZZZZZZZZ") drops only the
    // placeholder and returns 11NPSWRD, 21NC01 and 31ISWC in that order.
    db.on("FROM tsmorgan", [=](const FakeDatabase::Params& p) {
        base::ResultSet rs{{"org_id", "name"}, {}};
        std::vector<Org> rows;
        for (const Org& o : orgs)
            if (o.id < p.at(0) || o.id > p.at(1))
                rows.push_back(o);
        std::sort(rows.begin(), rows.end(), byId);
        for (const Org& o : rows)
            rs.rows.push_back({o.id, o.name});
        return rs;
    });
    // Bound: organization, trip number.
    db.on("AND tsrtrip_is_number = ?", [](const FakeDatabase::Params& p) {
        base::ResultSet rs{{"name", "start_date"}, {}};
        for (const Trip& t : trips)
            if (sameChar(t.org, p.at(0)) && t.isNumber == p.at(1))
                rs.rows.push_back({t.name, t.startDate});
        return rs;
    });
    // The rows are unsorted and keep vector order, so for 21NC01 SUMMER-24 comes before SPRING-24.
    db.on("FROM tsrtrip", [](const FakeDatabase::Params& p) {
        base::ResultSet rs{{"tsrtrip_org_id", "id_code", "name", "start_date", "tsrtrip_is_number"},
                           {}};
        for (const Trip& t : trips)
            if (sameChar(t.org, p.at(0)))
                rs.rows.push_back({t.org, t.id, t.name, t.startDate, t.isNumber});
        return rs;
    });
    // Bound: trip organization, project organization, trip number.
    db.on("FROM tsrtpa, tsmproj", [=](const FakeDatabase::Params& p) {
        base::ResultSet rs{{"identification_cd", "name", "tsmproj_is_number"}, {}};
        std::vector<Project> rows;
        for (const TripProject& tp : tripProjects)
            if (sameChar(tp.org, p.at(0)) && sameChar(tp.org, p.at(1)) && tp.tripNumber == p.at(2))
                for (const Project& pr : projects)
                    if (sameChar(pr.org, tp.org) && pr.isNumber == tp.projectNumber)
                        rows.push_back(pr);
        std::sort(rows.begin(), rows.end(), byId);
        for (const Project& pr : rows)
            rs.rows.push_back({pr.id, pr.name, pr.isNumber});
        return rs;
    });
    // Returns one organization's projects sorted by padded code; for "21NC01" that is AMBIENT (11)
    // then LAKES (12).
    db.on("FROM tsmproj", [=](const FakeDatabase::Params& p) {
        base::ResultSet rs{{"tsmproj_org_id", "tsmproj_is_number", "identification_cd", "name"},
                           {}};
        std::vector<Project> rows;
        for (const Project& pr : projects)
            if (sameChar(pr.org, p.at(0)))
                rows.push_back(pr);
        std::sort(rows.begin(), rows.end(), byId);
        for (const Project& pr : rows)
            rs.rows.push_back({pr.org, pr.isNumber, pr.id, pr.name});
        return rs;
    });
}

}  // namespace test
