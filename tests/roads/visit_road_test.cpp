/*
 * Tests the first screens of a batch file against the database, each suite once per engine.
 * ConnectedBatch's SetUp opens a new batch file "spring" and picks the organization, so its tests
 * start on the logon screen with that done and go on through trip, project, station and visit.
 * ContinuedBatch uses the plain Road fixture: it starts connected itself and writes a batch file
 * on disk before adding to it. The checks read captions, grids, list items, the written file and
 * the document's context and answers.
 */
#include "RoadFixture.h"

namespace test {
namespace {

// A batch file for an existing trip of the demo organization, from the first screen to the
// hand-over to the sample screen, every list read from the database.
class ConnectedBatch : public ConnectedRoad {
protected:
    // Base setup runs first; when it has skipped the test, no file is opened, so no user step
    // runs.
    void SetUp() override
    {
        ConnectedRoad::SetUp();
        if (IsSkipped())
            return;
        newFile(logon().mnuNewBatch, "spring");
        pickOrganization();
    }

    // Trims every row's cell in `col`, row 0 included, so padded ids such as "RB-RIV-002      "
    // compare as plain ids; an empty grid gives an empty vector.
    std::vector<std::string> column(const ui::FlexGrid& grid, int col)
    {
        std::vector<std::string> v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(base::trim(grid.textMatrix(r, col)));
        return v;
    }
};

TEST_P(ConnectedBatch, ExistingTripVisitAndActivityReachTheSampleScreen)
{
    existingTrip("RB-2024-SPRING");
    auto& s = start();
    ASSERT_TRUE(s.visible());
    EXPECT_EQ(s.lblTripSelect.caption(), "RB-2024-SPRING");
    EXPECT_EQ(program().document().context.tripNumber, "301");
    EXPECT_EQ(s.lblTripStartDate.caption(), "04-15-2024");
    // Grid order is asserted here: BIOASSES comes before RIVMON.
    EXPECT_EQ(column(s.MSHFlexProjects, 0), (std::vector<std::string>{"BIOASSES", "RIVMON"}));

    user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
    auto stations = column(s.MSHFlexStation, 0);
    // Sorted first, because only the set of stations is checked, not their grid order.
    std::sort(stations.begin(), stations.end());
    EXPECT_EQ(stations, (std::vector<std::string>{"RB-OUT-03", "RB-RIV-001", "RB-RIV-002",
                                                  "REEDRIVER-UPPER"}));
    user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-002"));
    EXPECT_EQ(base::trim(s.lblStationIDSelect.caption()), "RB-RIV-002");

    // Visit 1 was recorded at this station on this trip; 2 is free.
    user().type(s.txtVisitNumber, "1");
    // A taken number shows frameVisit and leaves Save unusable; the number must be retyped and
    // checked again.
    user().click(s.cmdVisitCheck);
    EXPECT_TRUE(s.frameVisit.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    user().retype(s.txtVisitNumber, "2");
    user().click(s.cmdVisitCheck);
    // A free number opens the date choice; "No" keeps the date, and only then does Save hand over
    // to the activity screen.
    ASSERT_TRUE(s.frameChangeDate.seen());
    user().click(s.optChangeDateNo);
    user().click(s.cmdSave);

    auto& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblVisit.caption(), "2");
    measurementToProjects();

    auto& prj = program().frmProject();
    ASSERT_TRUE(prj.visible());
    // The projects of the trip that hold the station.
    ASSERT_EQ(prj.lstProjects.items(),
              (std::vector<std::string>{"RIVMON  \t\tRiver Monitoring Network"}));
    user().pick(prj.lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    user().click(prj.optNo);
    user().click(prj.cmdNext);
    EXPECT_TRUE(program().frmSample().visible());
    EXPECT_EQ(program().frmResult().resultType(), rl::frmResult::ResultType::Field);
    EXPECT_EQ(program().frmSample().lblTrip.caption(), "RB-2024-SPRING");
}

// The visit check is per trip: the spring trip's visit 1 at the same station does not block it
// here.
TEST_P(ConnectedBatch, VisitNumberUsedOnAnotherTripIsAccepted)
{
    existingTrip("RB-2024-SUMMER");
    auto& s = start();
    user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
    user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-002"));
    user().type(s.txtVisitNumber, "1");  // recorded on the spring trip, not this one
    user().click(s.cmdVisitCheck);
    EXPECT_FALSE(s.frameVisit.seen());
    EXPECT_TRUE(s.frameChangeDate.seen());
}

TEST_P(ConnectedBatch, NewTripIdIsCheckedAgainstTheDatabase)
{
    user().click(logon().chkNewTrip);
    // The lowercase form of an existing trip id is refused too, so the check does not depend on
    // case.
    user().type(logon().txtTrip, "rb-2024-spring");
    user().click(logon().cmdTripAccept);
    EXPECT_TRUE(logon().frameError.seen());

    user().retype(logon().txtTrip, "RB-2025-WINTER");
    user().click(logon().cmdTripAccept);
    auto& trip = program().frmNewTrip();
    ASSERT_TRUE(trip.visible());
    // Five projects are offered, each as id, two tabs and name.
    EXPECT_EQ(trip.lstTripProjects.listCount(), 5);
    EXPECT_EQ(trip.lstTripProjects.list(0), "BIOASSES\t\tBiological Assessment Program");
    EXPECT_EQ(program().document().context.trip, "RB-2025-WINTER");
}

using ContinuedBatch = Road;

TEST_P(ContinuedBatch, AddToFileResumesTheTripFromTheDatabase)
{
    startConnected();
    // The file ends in " END"; after "Add" that last line must read "# END" while every earlier
    // line stays as written.
    writeBytes(tp->path("c:\\reedlark\\batchfile") / "spring.txt",
               "Organization ID,reedbay,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nStation "
               "ID,RB-RIV-002      ,\r\n"
               "Result,12,7.4,\r\n END\r\n");
    user().openMenu(logon().mnuBatch);
    user().pick(logon().fileListExisting, "spring.txt");
    // One list item per line of the six-line file.
    EXPECT_EQ(logon().lstFile.listCount(), 6);
    user().click(logon().cmdAdd);

    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\spring.txt"),
              "Organization ID,reedbay,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\nStation "
              "ID,RB-RIV-002      ,\r\n"
              "Result,12,7.4,\r\n# END\r\n");
    auto& s = start();
    ASSERT_TRUE(s.visible());
    EXPECT_EQ(logon().lblOrganizationSelect.caption(), "REEDBAY");
    EXPECT_EQ(s.lblTripSelect.caption(), "RB-2024-SPRING");
    EXPECT_EQ(program().document().context.tripNumber, "301");
    // Resuming sets the "more data" answer to Yes, and the trip's projects are read back from the
    // database, not the file.
    EXPECT_EQ(program().document().answers.moreData, rl::work::Answer::Yes);
    ASSERT_EQ(s.MSHFlexProjects.rows(), 2);
    EXPECT_EQ(base::trim(s.MSHFlexProjects.textMatrix(0, 0)), "BIOASSES");
    EXPECT_EQ(base::trim(s.MSHFlexProjects.textMatrix(1, 0)), "RIVMON");
}

// The instance name is the engine name, so each test appears once as sqlite and once as postgres.
INSTANTIATE_TEST_SUITE_P(Engines, ContinuedBatch, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Engines, ConnectedBatch, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
