#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "base/QueryRunner.h"
#include "chargroups/frmResult.h"
#include "results/frmDataEntry.h"
#include "sample/frmSampleOptions.h"
#include "startup/frmLogon.h"
#include "support/TestProgram.h"
#include "visit/frmStart.h"

namespace visittest {

// A few HALVEN rows, CHAR columns blank-padded as the database sends them. Answers each
// query by the table it reads; values must arrive bound, never pasted into the text.
class FakeHalven : public base::QueryRunner {
public:
    struct Call {
        base::Connection connection;
        std::string sql;
        std::vector<std::string> params;
    };

    void testLogon(const base::Connection&) override {}

    base::ResultSet select(const base::Connection& c, const std::string& sql,
                           const std::vector<std::string>& params) override
    {
        calls.push_back({c, sql, params});
        EXPECT_EQ(sql.find('\''), std::string::npos) << "a value pasted into: " << sql;
        if (!failOn.empty() && sql.find(failOn) != std::string::npos)
            throw base::DatabaseError("08S01", "Communication link failure");
        if (has(sql, "FROM tsmpsa"))
            return stations(params);
        if (has(sql, "FROM tsmalp"))
            return points(params);
        if (has(sql, "FROM tsrstvst"))
            return visits(params);
        if (has(sql, "FROM tsmwell"))
            return lookup("tsmwell", params, {{"77", "W-0077"}});
        if (has(sql, "FROM tsmpipe"))
            return lookup("tsmpipe", params, {{"88", "P-0088"}});
        if (has(sql, "FROM tsmproj"))
            return {{"identification_cd", "name"},
                    {row({"PROJ1   ", "River Survey"}), row({"PROJ2   ", "Lake Survey"}),
                     row({"PROJ3   ", "Empty Project"})}};
        ADD_FAILURE() << "unexpected query: " << sql;
        return {};
    }

    const Call* last(const std::string& table) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (has(it->sql, "FROM " + table))
                return &*it;
        return nullptr;
    }

    std::vector<Call> calls;
    std::string failOn;  // a query text holding this fails

private:
    static bool has(const std::string& s, const std::string& part)
    {
        return s.find(part) != std::string::npos;
    }
    static base::Row row(std::initializer_list<const char*> cells)
    {
        base::Row r;
        for (const char* c : cells)
            r.push_back(c ? base::Value(c) : base::Value());
        return r;
    }

    base::ResultSet stations(const std::vector<std::string>& p)
    {
        base::ResultSet rs{{"identification_cd", "name", "tsmstatn_is_number"}, {}};
        EXPECT_EQ(p.size(), 5u);
        if (p.size() != 5 || p[0] != "ORGA")
            return rs;
        if (p[4] == "PROJ1") {
            rs.rows.push_back(row({"STN-A          ", "Alder Creek  ", "501"}));
            rs.rows.push_back(row({"STN-B          ", "Birch Pond", "502"}));
            rs.rows.push_back(row({"STN-C          ", "Cedar Lake", "503"}));
        } else if (p[4] == "PROJ2") {
            rs.rows.push_back(row({"STN-D          ", "Dune Marsh", "504"}));
        }
        return rs;
    }

    base::ResultSet points(const std::vector<std::string>& p)
    {
        base::ResultSet rs{{"type_code", "tsmstatn0is_number", "tsmstatn0org_id", "sequence_number",
                            "point_name", "tsmpipe_is_number", "tsmwell_is_number"},
                           {}};
        if (p.size() != 1)
            return rs;
        if (p[0] == "STN-A") {
            rs.rows.push_back(row(
                {"END OF PIPE         ", "501", "ORGA    ", nullptr, "Outfall", "88", nullptr}));
            rs.rows.push_back(
                row({"OTHER POINT         ", "501", "ORGA    ", nullptr, "Gauge", "3", nullptr}));
            rs.rows.push_back(
                row({"SAMPLING            ", "501", "ORGA    ", "3", "Riffle", nullptr, nullptr}));
            rs.rows.push_back(row(
                {"WELL HEAD           ", "501", "ORGA    ", nullptr, "North well", nullptr, "77"}));
            rs.rows.push_back(row(
                {"WELL HEAD           ", "501", "ORGA    ", nullptr, "Old well", nullptr, "99"}));
        } else if (p[0] == "STN-B") {
            rs.rows.push_back(
                row({"SAMPLING            ", "502", "ORGA    ", "1", "Inlet", nullptr, nullptr}));
        }
        return rs;
    }

    base::ResultSet visits(const std::vector<std::string>& p)
    {
        base::ResultSet rs{{"id_number"}, {}};
        if (p.size() != 2 || p[1] != "STN-A")
            return rs;
        if (p[0] == "TRIP01") {
            rs.rows.push_back(row({"1"}));
            rs.rows.push_back(row({"2"}));
        } else if (p[0] == "TRIP02") {
            rs.rows.push_back(row({"5"}));
        }
        return rs;
    }

    base::ResultSet lookup(const std::string& table, const std::vector<std::string>& p,
                           std::vector<std::pair<std::string, std::string>> ids)
    {
        base::ResultSet rs{{table + "_is_number", "id_number", table + "_org_id"}, {}};
        if (p.size() != 2 || p[0] != "ORGA")
            return rs;
        for (const auto& [is, id] : ids)
            if (p[1] == is)
                rs.rows.push_back(row({is.c_str(), id.c_str(), "ORGA    "}));
        return rs;
    }
};

// The visit screen as the logon, file, organization and trip steps leave it for an existing
// trip TRIP01 of organization ORGA, batch file, connected.
class VisitScreen : public ::testing::Test {
protected:
    VisitScreen() : tp(test::Options{true, &db, {2004, 9, 28}}), s(tp.program.frmStart())
    {
        std::filesystem::create_directories(tp.path("c:\\reedlark\\batchfile"));
        auto& logon = tp.program.frmLogon();
        logon.txtOracleID.setText("fieldbio");
        logon.txtOraclePassWord.setText("s3cret");
        logon.lblOrganizationSelect.setCaption("ORGA");
        logon.chkBatch.setValue(1);

        s.lblTripSelect.setCaption("TRIP01         ");
        s.lblTripSelectName.setCaption("Fall survey");
        s.lblTripNumber.setCaption("101");
        s.lblTripStartDate.setCaption("09-28-2004");
        s.lstProjects.setVisible(false);
        s.AdodcProject.setRecordSource("SELECT DISTINCT identification_cd, name FROM tsmproj");
        s.AdodcProject.refresh();
        s.show();
    }

    void useKav()
    {
        auto& logon = tp.program.frmLogon();
        logon.chkBatch.setValue(0);
        logon.chkKav.setValue(1);
    }

    // project row, station row
    void pickStation(int project, int station)
    {
        user.pickRow(s.MSHFlexProjects, project);
        user.pickRow(s.MSHFlexStation, station);
    }

    void checkVisit(const std::string& number)
    {
        user.type(s.txtVisitNumber, number);
        user.click(s.cmdVisitCheck);
    }

    // Station STN-B (one location point), visit 7 accepted: the date question is shown.
    void readyForDates()
    {
        pickStation(0, 1);
        checkVisit("7");
        ASSERT_TRUE(s.frameChangeDate.seen());
    }

    std::vector<std::string> visitFields() const
    {
        return {s.lblStartDate.caption(), s.lblStartTime.caption(), s.lblStartTimeZone.caption(),
                s.lblStopDate.caption(),  s.lblStopTime.caption(),  s.lblStopTimeZone.caption()};
    }

    FakeHalven db;
    test::TestProgram tp;
    rl::frmStart& s;
    ui::User& user = tp.user;
};

}  // namespace visittest
