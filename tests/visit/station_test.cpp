/*
 * Tests the project and station picks that begin a visit, from the load state onward. A project
 * pick, in the grid or in the list of a new trip, fills the station grid from a database query. A
 * station pick fills the station fields and the location-point grid. Later picks and failed
 * queries reset or keep this state. db is the fixture's fake database: db.last(table) gives the
 * last query against a table with its connection and parameters, and db.failOn makes queries that
 * contain the given text fail.
 */
#include "VisitFixture.h"

namespace visittest {

TEST_F(VisitScreen, LoadShowsTodayAndOnlyTheProjectChoice)
{
    // The calendar starts on the fixture's today, 2004-09-28.
    EXPECT_EQ(s.VisitStartCalendar.value(), (base::Date{2004, 9, 28}));
    EXPECT_TRUE(s.MSHFlexProjects.seen());
    // Every control after the project choice stays hidden until its step is reached.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &s.MSHFlexStation, &s.txtVisitNumber, &s.cmdKavNext, &s.frameVisit, &s.frameLocation,
             &s.frameChangeDate, &s.frameDate, &s.frameTimeDateDisplay})
        EXPECT_FALSE(c->seen()) << c->name();
    EXPECT_FALSE(s.cmdSave.usable());
}

TEST_F(VisitScreen, ProjectPickInGridListsItsStationsWithBoundValues)
{
    user.pickRow(s.MSHFlexProjects, 0);

    EXPECT_EQ(s.lblProjectID.caption(), "PROJ1   ");  // the grid's cell as shown
    EXPECT_EQ(s.lblProjectName.caption(), "River Survey");
    ASSERT_TRUE(s.MSHFlexStation.seen());
    // Three rows, one per station of the project: STN-A, STN-B, STN-C.
    EXPECT_EQ(s.MSHFlexStation.rows(), 3);
    EXPECT_EQ(s.MSHFlexStation.textMatrix(1, 1), "Birch Pond");

    const auto* q = db.last("tsmpsa");
    ASSERT_NE(q, nullptr);
    // The station query goes through the program's configured connection and login.
    EXPECT_EQ(q->connection.connect, "DSN=halven");
    EXPECT_EQ(q->connection.user, "fieldbio");
    EXPECT_EQ(q->connection.password, "s3cret");
    // The organisation code is passed four times, then the project ID, trimmed, although the
    // caption keeps its blanks.
    EXPECT_EQ(q->params, (std::vector<std::string>{"ORGA", "ORGA", "ORGA", "ORGA", "PROJ1"}));

    // A project without stations: an empty grid and no message.
    user.pickRow(s.MSHFlexProjects, 2);
    EXPECT_EQ(s.MSHFlexStation.textMatrix(0, 0), "");
    EXPECT_FALSE(s.frameDatabaseError.seen());
}

TEST_F(VisitScreen, ProjectPickInListTrimsAndTheLastSelectedWins)
{
    // A new trip: the trip's projects in the list, ID in characters 1 to 8.
    s.MSHFlexProjects.setVisible(false);
    s.lstProjects.setVisible(true);
    s.lstProjects.setMultiSelect(true);
    s.lstProjects.addItem("PROJ1   \t\tRiver Survey");
    s.lstProjects.addItem("PROJ2   \t\tLake Survey  ");
    s.lstProjects.addItem("PROJLONG\t\tEight wide");

    user.pick(s.lstProjects, 1);
    // The ID is the first eight characters with trailing blanks trimmed.
    EXPECT_EQ(s.lblProjectID.caption(), "PROJ2");
    // The name is everything after character 8, with only its trailing blanks trimmed.
    EXPECT_EQ(s.lblProjectName.caption(), "\t\tLake Survey");  // blanks trimmed, the TABs stay
    // The station grid is refilled for PROJ2.
    EXPECT_EQ(s.MSHFlexStation.textMatrix(0, 1), "Dune Marsh");

    // With several items selected, the one just picked sets the project.
    user.pick(s.lstProjects, 2);  // both selected now: the last one sets the project
    // An ID that fills all eight characters is kept whole.
    EXPECT_EQ(s.lblProjectID.caption(), "PROJLONG");
    EXPECT_EQ(s.lblProjectName.caption(), "\t\tEight wide");
    EXPECT_EQ(db.last("tsmpsa")->params.back(), "PROJLONG");
}

TEST_F(VisitScreen, StationPickFillsStationFieldsAndOpensVisitNumber)
{
    // Project row 0, station row 0: STN-A, whose five points fill the point grid.
    pickStation(0, 0);

    EXPECT_EQ(s.lblStationIDSelect.caption(), "STN-A");
    EXPECT_EQ(s.lblStationIdSelectName.caption(), "Alder Creek");
    // The station name is also pushed to the activity screen's label.
    EXPECT_EQ(tp.program.frmActivity().lblStationName.caption(), "Alder Creek");
    // The station's internal number is kept in the visit values.
    EXPECT_EQ(s.visitValues().stationNumber, "501");
    EXPECT_EQ(db.last("tsmalp")->params, (std::vector<std::string>{"STN-A"}));
    EXPECT_EQ(s.MSHFlexALP.rows(), 5);
    EXPECT_TRUE(s.txtVisitNumber.seen());
    EXPECT_TRUE(s.txtVisitNumber.hasFocus());
    // The visit check stays disabled until a number is typed; batch files never show the KAV "Next
    // =>".
    EXPECT_FALSE(s.cmdVisitCheck.usable());
    EXPECT_FALSE(s.cmdKavNext.seen());
    EXPECT_FALSE(s.frameLocation.seen());

    // A station without location points leaves an empty point grid.
    user.pickRow(s.MSHFlexStation, 2);
    EXPECT_EQ(s.lblStationIDSelect.caption(), "STN-C");
    EXPECT_EQ(s.MSHFlexALP.textMatrix(0, 0), "");
}

TEST_F(VisitScreen, NoVisitGoesOnWithoutAStation)
{
    pickStation(0, 0);
    // Picking a project with no stations leaves the station grid drawn with a single blank row.
    user.pickRow(s.MSHFlexProjects, 2);  // no stations: the grid shows one blank row
    ASSERT_TRUE(s.MSHFlexStation.seen());

    // The blank row is no station.
    user.pickRow(s.MSHFlexStation, 0);
    EXPECT_EQ(s.lblStationIDSelect.caption(), "");
    EXPECT_EQ(db.last("tsmalp")->params, (std::vector<std::string>{"STN-A"}));

    // The box the last station opened takes a number, but it cannot be checked.
    ASSERT_TRUE(s.txtVisitNumber.seen());
    user.type(s.txtVisitNumber, "4");
    EXPECT_FALSE(s.cmdVisitCheck.usable());
    // Once a real station is picked, the same typing makes the check usable.
    user.pickRow(s.MSHFlexProjects, 1);
    user.pickRow(s.MSHFlexStation, 0);
    user.type(s.txtVisitNumber, "4");
    EXPECT_TRUE(s.cmdVisitCheck.usable());

    // KAV: a project pick takes the way on away until a station is picked.
    useKav();
    user.pickRow(s.MSHFlexStation, 0);
    ASSERT_TRUE(s.cmdKavNext.usable());
    // The project without stations disables it, and its blank row does not enable it again.
    user.pickRow(s.MSHFlexProjects, 2);
    EXPECT_FALSE(s.cmdKavNext.enabled());
    user.pickRow(s.MSHFlexStation, 0);
    EXPECT_FALSE(s.cmdKavNext.enabled());
    user.pickRow(s.MSHFlexProjects, 0);
    user.pickRow(s.MSHFlexStation, 1);
    EXPECT_TRUE(s.cmdKavNext.usable());
}

TEST_F(VisitScreen, ProjectPickClearsTheVisitState)
{
    pickStation(0, 0);
    checkVisit("3");
    user.pickRow(s.MSHFlexALP, 2);  // SAMPLING 3
    user.click(s.cmdAlpNext);
    user.click(s.optChangeDateNo);
    ASSERT_TRUE(s.cmdSave.usable());

    // Another project pick throws away the visit, station and point chosen so far.
    user.pickRow(s.MSHFlexProjects, 1);

    EXPECT_EQ(s.txtVisitNumber.text(), "");
    EXPECT_EQ(s.lblVisitNumber.caption(), "");
    EXPECT_EQ(s.lblStationIDSelect.caption(), "");
    EXPECT_EQ(s.lblStationIdSelectName.caption(), "");
    EXPECT_EQ(s.lblALP.caption(), "");
    EXPECT_EQ(s.lblAlpPoint.caption(), "");
    EXPECT_EQ(s.visitValues().locationTyped, "");
    EXPECT_EQ(s.visitValues().sequence, "3");  // kept until the next point pick
    // The sample options screen's visit location is cleared too.
    EXPECT_EQ(tp.program.frmSampleOptions().visitLocation(), "");
    EXPECT_FALSE(s.frameLocation.seen());
    EXPECT_FALSE(s.frameChangeDate.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    EXPECT_FALSE(s.cmdVisitCheck.usable());
}

TEST_F(VisitScreen, FailedStationQueryShowsAMessageAndKeepsTheScreen)
{
    pickStation(0, 0);
    // Only the station query fails; the one made at the first pick already succeeded.
    db.failOn = "FROM tsmpsa";
    user.pickRow(s.MSHFlexProjects, 1);

    ASSERT_TRUE(s.frameDatabaseError.seen());
    // The message carries the database's error text but not the connection password.
    EXPECT_NE(s.lblDatabaseError.caption().find("Communication link failure"), std::string::npos);
    EXPECT_EQ(s.lblDatabaseError.caption().find("s3cret"), std::string::npos);
    EXPECT_FALSE(s.MSHFlexStation.seen());  // no stale stations of the last project
    // The project caption still takes the new pick.
    EXPECT_EQ(s.lblProjectID.caption(), "PROJ2   ");
    EXPECT_FALSE(tp.program.ended());

    // After the message is dismissed, the same pick runs the query again and fills the grid.
    db.failOn.clear();
    user.click(s.cmdDatabaseErrorOK);
    user.pickRow(s.MSHFlexProjects, 1);
    EXPECT_FALSE(s.frameDatabaseError.seen());
    EXPECT_TRUE(s.MSHFlexStation.seen());
}

TEST_F(VisitScreen, FailedPointQueryOffersNoVisitUntilAPickWorks)
{
    user.pickRow(s.MSHFlexProjects, 0);
    // The point query fails on the station pick.
    db.failOn = "FROM tsmalp";
    user.pickRow(s.MSHFlexStation, 0);

    EXPECT_TRUE(s.frameDatabaseError.seen());
    // The station caption is set anyway, but no visit number box is offered.
    EXPECT_EQ(s.lblStationIDSelect.caption(), "STN-A");
    EXPECT_FALSE(s.txtVisitNumber.seen());

    db.failOn.clear();
    user.click(s.cmdDatabaseErrorOK);
    // Picking the station again after the message runs the point query again and opens the box.
    user.pickRow(s.MSHFlexStation, 0);
    EXPECT_TRUE(s.txtVisitNumber.seen());
    EXPECT_EQ(s.MSHFlexALP.rows(), 5);
}

}  // namespace visittest
