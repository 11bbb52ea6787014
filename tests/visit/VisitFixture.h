/*
 * Shared setup for the visit screen tests. answerVisitQueries gives a FakeDatabase fixed answers
 * keyed on the table each query reads. VisitScreen builds a TestProgram on that database and sets
 * the logon, organization and trip state directly. It then loads the project grid and shows
 * frmStart. Derived tests drive the screen through user, with helpers that pick a project and
 * station row and check a visit number.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmResult.h"
#include "results/frmDataEntry.h"
#include "sample/frmSampleOptions.h"
#include "startup/frmLogon.h"
#include "support/FakeDatabase.h"
#include "support/TestProgram.h"
#include "visit/frmStart.h"

namespace visittest {

using test::FakeDatabase;
using test::row;

// A few HALVEN rows, CHAR columns blank-padded as the database sends them, answering each
// query by the table it reads; any other query fails the test.
inline void answerVisitQueries(FakeDatabase& db)
{
    using Params = FakeDatabase::Params;
    // An unmatched query records a failure but still returns an empty result, so the test runs on
    // and reports any further problems.
    db.unanswered = [](const FakeDatabase::Call& c) {
        ADD_FAILURE() << "unexpected query: " << c.sql;
        return base::ResultSet{};
    };
    // The organization arrives here without padding, "ORGA", while the visit query below compares
    // it padded, "ORGA    ".
    db.on("FROM tsmpsa", [](const Params& p) {
        base::ResultSet rs{{"identification_cd", "name", "tsmstatn_is_number"}, {}};
        // The count check records a failure, and the guard below returns before p is indexed, so a
        // wrong call cannot read past the end.
        EXPECT_EQ(p.size(), 5u);
        if (p.size() != 5 || p[0] != "ORGA")
            return rs;
        // p[4] is the project: PROJ1 has three stations, PROJ2 one, and PROJ3 none.
        if (p[4] == "PROJ1") {
            rs.rows.push_back(row({"STN-A          ", "Alder Creek  ", "501"}));
            rs.rows.push_back(row({"STN-B          ", "Birch Pond", "502"}));
            rs.rows.push_back(row({"STN-C          ", "Cedar Lake", "503"}));
        } else if (p[4] == "PROJ2") {
            rs.rows.push_back(row({"STN-D          ", "Dune Marsh", "504"}));
        }
        return rs;
    });
    // Location points for one station, keyed by its identifier without padding.
    db.on("FROM tsmalp", [](const Params& p) {
        base::ResultSet rs{{"type_code", "tsmstatn0is_number", "tsmstatn0org_id", "sequence_number",
                            "point_name", "tsmpipe_is_number", "tsmwell_is_number"},
                           {}};
        if (p.size() != 1)
            return rs;
        // STN-A has five points, two of them wells with different internal numbers; STN-B has a
        // single sampling point.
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
    });
    db.on("FROM tsrstvst", [](const Params& p) {
        base::ResultSet rs{{"id_number"}, {}};
        // Trip, station and organization: these are ORGA's own visits.
        if (p.size() != 3 || p[1] != "STN-A" || p[2] != "ORGA    ")
            return rs;
        // Only TRIP01 and TRIP02 have visits at STN-A; any other station answers with no rows, so
        // every visit number is free there.
        if (p[0] == "TRIP01") {
            rs.rows.push_back(row({"1"}));
            rs.rows.push_back(row({"2"}));
        } else if (p[0] == "TRIP02") {
            rs.rows.push_back(row({"5"}));
        }
        return rs;
    });
    // A well or pipe looked up by the organization and its internal number.
    auto lookup = [](std::string table, std::string is, std::string id) {
        // Captured by value with [=], so table, is and id live on in the handler after lookup
        // returns.
        return [=](const Params& p) {
            base::ResultSet rs{{table + "_is_number", "id_number", table + "_org_id"}, {}};
            // Answers only for organization "ORGA" and this internal number: 77 for the well and
            // 88 for the pipe.
            if (p.size() == 2 && p[0] == "ORGA" && p[1] == is)
                rs.rows.push_back(row({is.c_str(), id.c_str(), "ORGA    "}));
            return rs;
        };
    };
    db.on("FROM tsmwell", lookup("tsmwell", "77", "W-0077"));
    db.on("FROM tsmpipe", lookup("tsmpipe", "88", "P-0088"));
    // Parameters are ignored, so every project query gets all three projects.
    db.on("FROM tsmproj", [](const Params&) {
        return base::ResultSet{{"identification_cd", "name"},
                               {row({"PROJ1   ", "River Survey"}), row({"PROJ2   ", "Lake Survey"}),
                                row({"PROJ3   ", "Empty Project"})}};
    });
}

// The visit screen as the logon, file, organization and trip steps leave it for an existing
// trip TRIP01 of organization ORGA, batch file, connected.
class VisitScreen : public ::testing::Test {
protected:
    // tp is built with &db, and db is declared above it, so the pointer refers to a constructed
    // object; s refers into tp's program.
    VisitScreen() : tp(test::Options{true, &db, {2004, 9, 28}}), s(tp.program.frmStart())
    {
        // Installed before any refresh, since the project grid's refresh in this constructor
        // already reads tsmproj.
        answerVisitQueries(db);
        std::filesystem::create_directories(tp.path("c:\\reedlark\\batchfile"));
        auto& logon = tp.program.frmLogon();
        // Credentials and organization are set directly instead of through the logon screen.
        tp.program.work().credentials = {"fieldbio", "s3cret"};
        logon.lblOrganizationSelect.setCaption("ORGA");
        tp.program.work().organization = rl::work::Organization("ORGA");
        // false picks the batch format; useKav passes true.
        logon.chooseFormat(false);

        // The trip as the start-up screen committed it, shown here.
        rl::work::ActivityContext& context = tp.program.document().context;
        // The trip code is blank-padded, as a CHAR column sends it; the start date is in
        // mm-dd-yyyy form.
        context.trip = "TRIP01         ";
        context.tripName = "Fall survey";
        context.tripNumber = "101";
        context.tripStart = "09-28-2004";
        s.lstProjects.setVisible(false);
        s.AdodcProject.setRecordSource("SELECT DISTINCT identification_cd, name FROM tsmproj");
        // Fills the project grid from tsmproj, so pickStation's project rows exist before the
        // screen is shown.
        s.AdodcProject.refresh();
        s.show();
    }

    void useKav()
    {
        auto& logon = tp.program.frmLogon();
        logon.chooseFormat(true);
        // A KAV file has no trip.
        tp.program.document().context.trip = "";
        // Shown again so that the screen takes in the KAV format and the empty trip.
        s.show();
    }

    // project row, station row
    void pickStation(int project, int station)
    {
        // Rows are indexes: project 0 is PROJ1, whose station rows are 0 STN-A, 1 STN-B and 2
        // STN-C.
        user.pickRow(s.MSHFlexProjects, project);
        user.pickRow(s.MSHFlexStation, station);
    }

    void checkVisit(const std::string& number)
    {
        // The number is typed by the person, then checked with the button.
        user.type(s.txtVisitNumber, number);
        user.click(s.cmdVisitCheck);
    }

    // Station STN-B (one location point), visit 7 accepted: the date question is shown.
    void readyForDates()
    {
        // Project 0, station row 1 is STN-B.
        pickStation(0, 1);
        checkVisit("7");
        ASSERT_TRUE(s.frameChangeDate.seen());
    }

    std::vector<std::string> visitFields() const
    {
        // The six captions in one fixed order, arrival then departure: date, time and zone each.
        return {s.lblStartDate.caption(), s.lblStartTime.caption(), s.lblStartTimeZone.caption(),
                s.lblStopDate.caption(),  s.lblStopTime.caption(),  s.lblStopTimeZone.caption()};
    }

    // Declaration order sets construction order: db, then tp, which uses it, then s, which refers
    // into tp.
    FakeDatabase db;
    test::TestProgram tp;
    rl::frmStart& s;
    ui::User& user = tp.user;
};

}  // namespace visittest
