#include "RoadFixture.h"

namespace test {
namespace {

// The station's additional location points read from the demo database, on a batch file of an
// existing trip and on a KAV file, down to the hand-over to the activity screen.
class LocationPoints : public ConnectedRoad {
protected:
    void batchOnTrip(const std::string& trip)
    {
        newFile(logon().mnuNewBatch, "points");
        pickOrganization();
        existingTrip(trip);
    }

    void kavFile()
    {
        newFile(logon().mnuNewKAV, "points");
        pickOrganization();
        user().click(logon().cmdKavContinue);
    }

    std::vector<std::string> pointTypes()
    {
        std::vector<std::string> v;
        for (int r = 0; r < start().MSHFlexALP.rows(); ++r)
            v.push_back(start().MSHFlexALP.textMatrix(r, 0));
        return v;
    }
};

TEST_P(LocationPoints, PipeAndSequencePointsOfABatchVisit)
{
    batchOnTrip("RB-2024-SPRING");
    auto& s = start();
    pick(s.MSHFlexProjects, "RIVMON");

    // The station's own point (sequence 0) is not offered.
    pick(s.MSHFlexStation, "RB-RIV-001");
    EXPECT_EQ(pointTypes(),
              (std::vector<std::string>{"BOUNDARY", "SAMPLING", "SAMPLING", "TRANSECT ORIGIN"}));

    pick(s.MSHFlexStation, "RB-OUT-03");
    ASSERT_EQ(pointTypes(), (std::vector<std::string>{"END OF PIPE", "SAMPLING"}));
    user().type(s.txtVisitNumber, "5");
    user().click(s.cmdVisitCheck);
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_FALSE(s.frameChangeDate.seen());

    user().pickRow(s.MSHFlexALP, 0);
    EXPECT_EQ(s.lblALP.caption(), "END OF PIPE");
    EXPECT_EQ(s.visitValues().locationTyped, "41");
    EXPECT_EQ(s.lblAlpPoint.caption(), "OUTFALL-3");
    EXPECT_EQ(s.visitValues().sequence, "");
    EXPECT_EQ(program().frmStart().visitValues().locationListed, "END OF PIPE");

    user().pickRow(s.MSHFlexALP, 1);
    EXPECT_EQ(s.lblALP.caption(), "SAMPLING");
    EXPECT_EQ(s.visitValues().locationTyped, "1");
    EXPECT_EQ(s.lblAlpPoint.caption(), "1");
    EXPECT_EQ(s.visitValues().sequence, "1");

    user().click(s.cmdAlpNext);
    ASSERT_TRUE(s.frameChangeDate.seen());
    EXPECT_EQ(s.lblTripStartDate.caption(), "04-15-2024");
    user().click(s.optChangeDateNo);
    user().click(s.cmdSave);
    auto& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblStationID.caption(), "RB-OUT-03");
    EXPECT_EQ(act.lblVisit.caption(), "5");
    EXPECT_EQ(s.visitValues().locationTyped, "1");  // the point stays with the visit
}

TEST_P(LocationPoints, WellHeadOfAKavStationAndNoVisitWithoutAStation)
{
    kavFile();
    auto& s = start();
    ASSERT_TRUE(s.visible());

    // A project without stations offers none to pick.
    pick(s.MSHFlexProjects, "ESTUARY");
    user().pickRow(s.MSHFlexStation, 0);
    EXPECT_EQ(s.lblStationIDSelect.caption(), "");
    EXPECT_FALSE(s.cmdKavNext.seen());

    // A station code used by two organizations lists the points of both.
    pick(s.MSHFlexProjects, "LAKES");
    pick(s.MSHFlexStation, "SHARED-01");
    EXPECT_EQ(s.MSHFlexALP.rows(), 2);

    pick(s.MSHFlexProjects, "GWATER");
    EXPECT_FALSE(s.cmdKavNext.enabled());
    pick(s.MSHFlexStation, "RB-WELL-07");
    user().click(s.cmdKavNext);
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_FALSE(s.cmdSave.usable());
    EXPECT_EQ(base::trim(s.visitValues().projectId), "GWATER");

    user().pickRow(s.MSHFlexALP, rowOf(s.MSHFlexALP, "WELL HEAD"));
    EXPECT_EQ(s.visitValues().locationTyped, "31");
    EXPECT_EQ(s.lblAlpPoint.caption(), "MW-07A");
    EXPECT_EQ(s.visitValues().sequence, "");
    user().click(s.cmdAlpNext);
    EXPECT_FALSE(s.frameChangeDate.seen());
    ASSERT_TRUE(s.cmdSave.usable());

    user().click(s.cmdSave);
    auto& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_TRUE(act.frameKav.seen());
    EXPECT_EQ(act.lblStationID.caption(), "RB-WELL-07");
    EXPECT_EQ(act.lblVisit.caption(), "");
}

// The trip, station and installation lists show what a person knows them by: no column of
// an internal number is shown, so none is headed by its field's name.
TEST_P(LocationPoints, TheListsShowNoInternalNumbers)
{
    auto internalShown = [](const ui::BoundGrid& g) {
        std::vector<std::string> shown;
        for (int c = 0; c < g.cols(); ++c)
            if (g.colWidth(c) != 0 && g.columns()[c].find("_is_number") != std::string::npos)
                shown.push_back(g.columns()[c]);
        return shown;
    };
    const std::vector<std::string> none;
    newFile(logon().mnuNewBatch, "points");
    pickOrganization();
    user().click(logon().chkExistingTrip);
    user().click(logon().cmdOrgNext);
    ASSERT_TRUE(logon().MSHFlexExistingTrip.seen());
    EXPECT_EQ(internalShown(logon().MSHFlexExistingTrip), none);
    user().pickRow(logon().MSHFlexExistingTrip,
                   rowOf(logon().MSHFlexExistingTrip, "RB-2024-SPRING"));
    user().click(logon().cmdTripNext);
    auto& s = start();
    pick(s.MSHFlexProjects, "RIVMON");
    ASSERT_TRUE(s.MSHFlexStation.seen());
    EXPECT_EQ(internalShown(s.MSHFlexStation), none);

    // A fresh program on a fresh root, for a logger file.
    tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
    startConnected();
    user().openMenu(logon().mnuDataLoggerNew);
    user().type(logon().txtNewFile, "sonde");
    user().click(logon().cmdAccept);
    pickOrganization();
    ASSERT_TRUE(start().frameDataLogger.seen());
    user().click(start().cmdLoggerNext);
    ASSERT_TRUE(start().MSHFlexInstallationID.seen());
    EXPECT_EQ(internalShown(start().MSHFlexInstallationID), none);
    // The installation is still picked by its row.
    user().pickRow(start().MSHFlexInstallationID,
                   rowOf(start().MSHFlexInstallationID, "SONDE-01", 1));
    EXPECT_EQ(start().lblSelectedInstallationId.caption(), "SONDE-01");
}

INSTANTIATE_TEST_SUITE_P(Engines, LocationPoints, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
