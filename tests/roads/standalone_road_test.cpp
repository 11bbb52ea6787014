#include "roads/RoadFixture.h"

#include "base/Text.h"

namespace {

using Items = std::vector<std::string>;

// The first item of a list that holds `part`.
std::string itemWith(const ui::ListBox& list, const std::string& part)
{
    for (const std::string& item : list.items())
        if (item.find(part) != std::string::npos)
            return item;
    ADD_FAILURE() << "no item with " << part;
    return {};
}

// A person exports REEDBAY's reference lists while connected, ends the program, starts it
// again without the database on the same working root and sets up a visit from those lists.
class StandAloneRoad : public test::Road {};

TEST_P(StandAloneRoad, ExportedListsCarryAStandAloneVisitToTheActivityScreen)
{
    startConnected();
    exportRiverLists();
    user().openMenu(program().frmPreferencesExport().mnuExit);
    user().openMenu(logon().mnuExit);
    ASSERT_TRUE(program().ended());

    // The next day, in the field: the same root, no database.
    rl::Program later(tp->platform);
    ui::User u;
    later.start();
    auto& logon2 = later.frmLogon();
    u.click(logon2.chkStandAlone);
    u.click(logon2.cmdHalvenContinue);
    auto& sa = later.frmStandAlone();
    ASSERT_TRUE(sa.visible());
    ASSERT_TRUE(sa.mnuFiles.enabled());
    EXPECT_EQ(sa.lstOrganization.items(), (Items{"FENWATCH", "REEDBAY"}));

    u.openMenu(sa.mnuResults);
    u.click(sa.chkBatch);
    u.click(sa.cmdOptionNext);
    u.type(sa.txtNewFile, "fieldday");
    u.click(sa.cmdAccept);
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fieldday.txt"), "");
    u.pick(sa.lstOrganization, "REEDBAY");
    u.click(sa.cmdOrganizationAccept);
    u.type(sa.txtTripID, "RB-FIELD-1");
    u.click(sa.cmdTripAccept);

    auto& trip = later.frmNewTrip();
    ASSERT_TRUE(trip.visible());
    EXPECT_EQ(trip.lstTripProjects.listCount(), 5) << "every project of projects.txt";
    u.pick(trip.lstTripProjects, itemWith(trip.lstTripProjects, "RIVMON"));
    u.click(trip.cmdTripDate);
    u.click(trip.optStartDate);
    u.pickDate(trip.Calendar1, base::Date{2026, 12, 12});
    u.click(trip.cmdOption);
    u.type(trip.txtTripName, "Winter round");
    u.click(trip.cmdTripContinue);
    u.click(trip.cmdContinue);

    ASSERT_TRUE(sa.visible());
    ASSERT_EQ(sa.lstProject.listCount(), 1);
    u.pick(sa.lstProject, 0);
    EXPECT_EQ(sa.lblProjectID.caption(), "RIVMON");
    ASSERT_EQ(sa.lstStations.listCount(), 4);
    u.pick(sa.lstStations, itemWith(sa.lstStations, "RB-RIV-002"));
    EXPECT_EQ(sa.lblStation.caption(), "RB-RIV-002");
    u.type(sa.txtVisit, "1");
    u.click(sa.cmdStationNext);
    u.click(sa.optChangeDateYes);
    u.pickDate(sa.calStandAlone, base::Date{2026, 12, 12});
    u.click(sa.optStartTime);
    u.type(sa.txtStartHour, "9");
    u.pick(sa.lstStartTimeZone, itemWith(sa.lstStartTimeZone, "GMT"));
    u.click(sa.cmdSave);

    auto& act = later.frmActivity();
    EXPECT_FALSE(sa.visible());
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblTripId.caption(), "RB-FIELD-1");
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-002");
    EXPECT_EQ(act.lblVisit.caption(), "1");
    EXPECT_EQ(act.lblVisitStartDate.caption(), "12-12-2026");
    EXPECT_EQ(sa.lblStartTime.caption(), "0900");
    EXPECT_EQ(base::trim(sa.lblStartTimeZone.caption().substr(0, 3)), "GMT");
    EXPECT_EQ(sa.lstOrganization.text(), "REEDBAY") << "the writers' organization line";
    EXPECT_TRUE(later.platform().files().isDirectory("c:\\reedlark\\charsample\\REEDBAY"));
    EXPECT_TRUE(act.txtNewActivity.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Engines, StandAloneRoad, ::testing::Values("sqlite", "postgres"));

}  // namespace
