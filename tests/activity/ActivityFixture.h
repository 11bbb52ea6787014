#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/AllScreens.h"
#include "support/FakeDatabase.h"
#include "support/TestProgram.h"

namespace test {

// HALVEN as far as these screens ask it: rows padded like CHAR columns (organization and
// project IDs 8 characters); a failure is a connection that cannot be made.
inline void answerActivityQueries(FakeDatabase& db)
{
    db.failure = base::DatabaseError("08001", "Unable to connect to data source");
    // is_number, identification_cd (CHAR 8), name
    db.on("FROM tsrtpa, tsmproj, tsmpsa", [](const FakeDatabase::Params&) {
        static const std::vector<std::vector<std::string>> projects = {
            {"11", "LAKE01  ", "Lake Survey"}, {"12", "RIVER2  ", "River Trend Network"}};
        base::ResultSet rs{
            {"tsmproj_is_number", "identification_cd", "name", "tsmproj_org_id",
             "tsrtrip_is_number", "tsmproj_is_number", "tsmproj_org_id", "tsmproj_org_id",
             "tsmproj_is_number", "tsmstatn_is_number", "tsmstatn_org_id"},
            {}};
        for (const auto& p : projects)
            rs.rows.push_back({p[0], p[1], p[2], "ORG1    ", "101", p[0], "ORG1    ", "ORG1    ",
                               p[0], "202", "ORG1    "});
        return rs;
    });
    db.on("FROM tsrmatrx", [](const FakeDatabase::Params&) {
        return base::ResultSet{{"name"}, {row({"Bottom Sediment"}), row({"Surface Water"})}};
    });
}

// A connected batch file for an existing trip, up to the activity screen.
class ActivityTest : public ::testing::Test {
protected:
    ActivityTest()
    {
        answerActivityQueries(db);
        restart();
    }

    // A fresh program at the activity screen of a visit.
    void restart()
    {
        tp = std::make_unique<TestProgram>(Options{true, &db});
        // What the start-up screen leaves: connected, logged on, batch format, organization.
        rl::frmLogon& logon = program().frmLogon();
        program().work().credentials = {"fieldbio", "s3cret;pwd"};
        logon.chooseFormat(false);
        logon.lblOrganizationSelect.setCaption("ORG1");
        program().work().organization = rl::work::Organization("ORG1");
        // What the visit screen leaves: trip, station and visit, handed on to the activity screen.
        rl::frmStart& start = program().frmStart();
        start.lblTripSelect.setCaption("TRIP-2026-01");
        start.lblStationIDSelect.setCaption("STN-0042");
        start.lblVisitNumber.setCaption("1");
        start.lblProjectID.setCaption("LAKE01");
        start.lblProjectName.setCaption("Lake Survey");
        // The visit's step committed them to the document; the activity screen shows them.
        rl::work::ActivityContext& context = program().document().context;
        context.trip = "TRIP-2026-01";
        context.station = "STN-0042";
        context.visit = "1";
        context.tripNumber = "101";
        program().document().visit = start.visitValues();
        program().document().visit.tripNumber = "101";
        program().document().visit.stationNumber = "202";
        program().document().visit.projectId = "LAKE01";
        program().document().visit.projectName = "Lake Survey";
        act().show();
    }

    rl::Program& program() { return tp->program; }
    rl::frmActivity& act() { return program().frmActivity(); }
    rl::frmProject& prj() { return program().frmProject(); }
    rl::frmResult& result() { return program().frmResult(); }
    ui::User& user() { return tp->user; }

    // ID, type, category and medium ("" for none), then "Next =>".
    void describe(const std::string& id, bool sample, const std::string& category,
                  const std::string& medium)
    {
        user().type(act().txtNewActivity, id);
        user().click(sample ? static_cast<ui::Control&>(act().optSample) : act().optField);
        user().pick(act().lstActivityCategory, category);
        if (!medium.empty())
            user().pick(act().lstMedium, medium);
    }

    // Description, "Next =>" and a start date, for a non-biological activity.
    void describeWithDate(const std::string& id, bool sample, const std::string& category,
                          const std::string& medium)
    {
        describe(id, sample, category, medium);
        user().click(act().cmdOK);
        user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    }

    // Through the activity and its date to the projects screen.
    void toProjects(const std::string& id, bool sample, const std::string& category,
                    const std::string& medium)
    {
        describeWithDate(id, sample, category, medium);
        user().click(act().cmdActDateTimeNext);
    }

    FakeDatabase db;
    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
