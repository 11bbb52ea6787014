#include "StandAloneFixture.h"

namespace {

using test::Lines;
using test::projectLine;
using test::stationLine;

class StandAloneVisit : public test::StandAloneFixture {
protected:
    void SetUp() override
    {
        writeLists();
        openStandAlone();
    }
    const std::string rivmon = projectLine("REEDBAY", "RIVMON", "River Monitoring Network");
    const std::string lakes = projectLine("REEDBAY", "LAKES", "Lake Monitoring");
};

// KAV: every project of the organization, a station, "Next =>" and "Continue =>" without a
// visit ID or dates.
TEST_F(StandAloneVisit, AKavVisitGoesStraightToTheActivityScreen)
{
    kavToProjects();
    EXPECT_TRUE(sa().frameProjectStation.seen());
    EXPECT_TRUE(sa().frameStart.seen()) << "the organization stays above the project page";
    EXPECT_FALSE(sa().frameTrip.visible());
    EXPECT_EQ(sa().lstProject.items(), (Lines{rivmon, lakes}));
    EXPECT_FALSE(sa().cmdOrganizationAccept.enabled());

    user().pick(sa().lstProject, rivmon);
    EXPECT_EQ(sa().lblProjectID.caption(), "RIVMON");
    EXPECT_EQ(tp().program.frmProject().lblSelectedProjectId.caption(), "RIVMON");
    EXPECT_EQ(sa().lstStations.items(),
              (Lines{stationLine("RB-RIV-001", "Reed River at Mill Bridge"),
                     stationLine("REEDRIVER-UPPER", "Reed River at Upper Ford")}));
    user().pick(sa().lstStations, 1);
    EXPECT_EQ(sa().lblStation.caption(), "REEDRIVER-UPPER");
    EXPECT_FALSE(sa().txtVisit.visible());
    EXPECT_TRUE(sa().cmdStationNext.enabled());
    user().click(sa().cmdStationNext);
    EXPECT_FALSE(sa().frameChangeDate.visible());
    user().click(sa().cmdSave);
    EXPECT_FALSE(sa().visible());
    EXPECT_TRUE(activity().visible());
    EXPECT_EQ(activity().lblStationID.caption(), "REEDRIVER-UPPER");
}

// Batch: the trip ID goes to the new-trip screen with the organization's projects; back here
// only the trip's projects are offered, and the organization and trip are fixed.
TEST_F(StandAloneVisit, ABatchVisitBeginsWithANewTrip)
{
    newFile("bt");
    user().pick(sa().lstOrganization, "REEDBAY");
    user().click(sa().cmdOrganizationAccept);
    EXPECT_TRUE(sa().frameTrip.seen());
    EXPECT_FALSE(sa().cmdTripAccept.enabled());
    EXPECT_EQ(sa().txtTripID.maxLength(), 15u);
    user().type(sa().txtTripID, "  ");
    EXPECT_TRUE(sa().cmdTripAccept.enabled()) << "blanks count as a trip ID";
    user().clear(sa().txtTripID);
    EXPECT_FALSE(sa().cmdTripAccept.enabled());
    user().type(sa().txtTripID, " TRIP-1 ");
    user().click(sa().cmdTripAccept);
    EXPECT_FALSE(sa().visible());
    EXPECT_TRUE(newTrip().visible());
    EXPECT_TRUE(newTrip().frameProject.seen());
    EXPECT_EQ(newTrip().lblTripId.caption(), "TRIP-1");
    EXPECT_EQ(newTrip().lblOrgID.caption(), "REEDBAY");
    EXPECT_EQ(tp().program.document().typedTrip, "TRIP-1");
    EXPECT_EQ(newTrip().lstTripProjects.listCount(), 2);
    EXPECT_FALSE(sa().cmdTripAccept.enabled());

    auto& t = newTrip();
    user().pick(t.lstTripProjects, rivmon);
    user().click(t.cmdTripDate);
    user().click(t.optStartDate);
    user().pickDate(t.Calendar1, base::Date{2026, 7, 3});
    user().click(t.cmdOption);
    user().click(t.cmdTripContinue);
    user().click(t.cmdContinue);
    EXPECT_TRUE(sa().visible());
    EXPECT_EQ(sa().lstProject.items(), Lines{rivmon});
    EXPECT_FALSE(sa().txtTripID.enabled());
    EXPECT_FALSE(sa().lstOrganization.enabled());

    user().pick(sa().lstProject, rivmon);
    user().pick(sa().lstStations, 0);
    EXPECT_EQ(sa().lblStation.caption(), "RB-RIV-001");
    EXPECT_TRUE(sa().txtVisit.seen());
    EXPECT_TRUE(sa().txtVisit.hasFocus());
    EXPECT_FALSE(sa().cmdStationNext.enabled());
    user().type(sa().txtVisit, "abcd");
    EXPECT_EQ(sa().txtVisit.text(), "abc") << "three characters at most";
    EXPECT_TRUE(sa().cmdStationNext.enabled());
    user().click(sa().cmdStationNext);
    EXPECT_TRUE(sa().frameChangeDate.seen());
    user().click(sa().optChangeDateNo);
    EXPECT_TRUE(sa().cmdSave.enabled());
    // Emptying the visit ID closes both steps again.
    user().clear(sa().txtVisit);
    EXPECT_FALSE(sa().cmdStationNext.enabled());
    EXPECT_FALSE(sa().cmdSave.enabled());
}

// Another project empties the station list but keeps the station, the visit ID and the buttons;
// a project whose stations were never exported lists none, without a message.
TEST_F(StandAloneVisit, AnotherProjectKeepsTheStationChosen)
{
    batchToProjects();
    pickStation("RB-RIV-001", "5");
    sa().lstProject.addItem(lakes);
    user().pick(sa().lstProject, lakes);
    EXPECT_EQ(sa().lblProjectID.caption(), "LAKES");
    EXPECT_EQ(sa().lstStations.listCount(), 0);
    EXPECT_FALSE(sa().frameMessage.visible());
    EXPECT_EQ(sa().lblStation.caption(), "RB-RIV-001");
    EXPECT_EQ(sa().txtVisit.text(), "5");
    EXPECT_TRUE(sa().cmdStationNext.enabled());
}

// The IDs are cut where the layouts put them, bounds-safe and trimmed; the forward-slash path
// of the station list is the same file.
TEST_F(StandAloneVisit, ProjectAndStationIdsAreCutFromTheirColumns)
{
    struct Case {
        std::string projectLine, stationLine, project, station;
    };
    const Case cases[] = {
        {projectLine("REEDBAY", "PRJ1", "A name"), stationLine("STA-01", "Name"), "PRJ1", "STA-01"},
        {"REEDBAY  PRJ2", "STA-02", "PRJ2", "STA-02"},  // short lines
        {"REEDBAY  PRJ3", "REEDRIVER-UPPER\tLong ID", "PRJ3", "REEDRIVER-UPPER"},
        {"REEDBAY", "", "", ""},
    };
    kavToProjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projectLine);
        if (!c.project.empty())
            write("c:/reedlark/import/REEDBAY/projects/" + c.project + ".txt",
                  c.stationLine + "\r\n");
        sa().lstProject.setItems({c.projectLine});
        sa().lblStation.setCaption("");
        user().pick(sa().lstProject, 0);
        EXPECT_EQ(sa().lblProjectID.caption(), c.project);
        if (c.project.empty()) {
            EXPECT_EQ(sa().lstStations.listCount(), 0);
            continue;
        }
        ASSERT_EQ(sa().lstStations.items(), Lines{c.stationLine});
        user().pick(sa().lstStations, 0);
        EXPECT_EQ(sa().lblStation.caption(), c.station);
    }
}

// projects.txt missing: the KAV "Next =>" and the trip "Accept =>" say so and stop.
TEST_F(StandAloneVisit, AMissingProjectListStopsTheStepWithAMessage)
{
    std::filesystem::remove(tp().path("c:\\reedlark\\import\\REEDBAY\\projects.txt"));
    newFile("k", true);
    user().pick(sa().lstOrganization, "REEDBAY");
    user().click(sa().cmdOrganizationAccept);
    EXPECT_TRUE(sa().frameMessage.seen());
    EXPECT_FALSE(sa().frameProjectStation.visible());
    EXPECT_TRUE(sa().cmdOrganizationAccept.enabled());
    user().click(sa().cmdMessageOK);

    newFile("b");
    user().pick(sa().lstOrganization, "REEDBAY");
    user().click(sa().cmdOrganizationAccept);
    user().type(sa().txtTripID, "T1");
    user().click(sa().cmdTripAccept);
    EXPECT_TRUE(sa().frameMessage.seen());
    EXPECT_TRUE(sa().visible());
    EXPECT_FALSE(newTrip().visible());
    EXPECT_TRUE(sa().cmdTripAccept.enabled());
}

// "Next =>" is not offered before an organization is picked; an ID that is not a plain folder
// name reads and creates nothing.
TEST_F(StandAloneVisit, NoUsableOrganizationBuildsNoPath)
{
    newFile("k", true);
    EXPECT_TRUE(sa().lstOrganization.seen());
    EXPECT_FALSE(sa().cmdOrganizationAccept.usable()) << "nothing picked yet";
    EXPECT_FALSE(sa().frameProjectStation.visible());

    write("c:\\reedlark\\import\\organization\\organization.txt", "..\r\n");
    write("c:\\reedlark\\projects.txt", projectLine("X", "P", "outside") + "\r\n");
    newFile("k2", true);
    user().pick(sa().lstOrganization, "..");
    user().click(sa().cmdOrganizationAccept);
    EXPECT_TRUE(sa().frameMessage.seen());
    EXPECT_EQ(sa().lstProject.listCount(), 0);
}

}  // namespace
