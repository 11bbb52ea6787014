#include <functional>
#include <vector>

#include "RoadFixture.h"

namespace test {
namespace {

// A later file of the run: the screens the road has left are put away, and its pages show nothing
// the last file chose.
class LaterFileRoad : public ConnectedRoad {
protected:
    // A fresh program on a fresh root, logged on.
    void restart()
    {
        tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
        startConnected();
    }

    // The screens on view, in the program's order.
    std::vector<std::string> onView()
    {
        std::vector<std::string> shown;
        for (ui::Form* form : program().loadedForms())
            if (form->visible())
                shown.push_back(form->name());
        return shown;
    }

    // Files > View > Batch File, `name` picked, "Add To File": on the visit screen.
    void addTo(const std::string& name)
    {
        user().openMenu(logon().mnuBatch);
        user().pick(logon().fileListExisting, name + ".txt");
        user().click(logon().cmdAdd);
    }

    // A new trip `id` of the river network, its start date to be picked on the calendar.
    void toNewTripStartDate(const std::string& id)
    {
        user().click(logon().chkNewTrip);
        user().type(logon().txtTrip, id);
        user().click(logon().cmdTripAccept);
        rl::frmNewTrip& trip = program().frmNewTrip();
        ASSERT_TRUE(trip.visible());
        user().pick(trip.lstTripProjects, "RIVMON  \t\tRiver Monitoring Network");
        user().click(trip.cmdTripDate);
        user().click(trip.optStartDate);
    }

    // A new trip of the river network whose start is picked on `date`, on to the visit screen.
    void newTrip(const std::string& id, const base::Date& date)
    {
        toNewTripStartDate(id);
        rl::frmNewTrip& trip = program().frmNewTrip();
        user().pickDate(trip.Calendar1, date);
        user().click(trip.cmdOption);
        user().type(trip.txtTripName, "Trip " + id);
        user().click(trip.cmdTripContinue);
        user().click(trip.cmdContinue);
        ASSERT_TRUE(start().visible());
    }

    // From the activity screen: one field measurement, its result written, the file ended.
    void measurementToTheEnd(const std::string& id)
    {
        activity(id, false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"4.5"});
        rl::frmDataEntry& entry = program().frmDataEntry();
        user().click(entry.cmdEnterMoreDataNo);
        user().click(entry.cmdSureYes);
        ASSERT_TRUE(logon().visible());
    }
};

// After a first file ended, each way on from the start screen puts it away: only the next
// step's screen is on view, and the start screen's Files menu cannot begin another file in the
// middle of this one.
TEST_P(LaterFileRoad, TheStartScreenIsPutAwayOnEveryRoadOn)
{
    const struct {
        const char* road;
        std::function<void()> on;
    } roads[] = {
        {"View > a batch file > Add To File", [&] { addTo("first"); }},
        {"a new data-logger file's organization",
         [&] {
             user().openMenu(logon().mnuDataLoggerNew);
             user().type(logon().txtNewFile, "sonde");
             user().click(logon().cmdAccept);
             pickOrganization();
         }},
        {"a new KAV file's organization \"Continue =>\"",
         [&] {
             newFile(logon().mnuNewKAV, "second");
             pickOrganization();
             user().click(logon().cmdKavContinue);
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        restart();
        springMeasurements("first");
        ASSERT_EQ(onView(), std::vector<std::string>{"frmLogon"});
        r.on();
        EXPECT_EQ(onView(), std::vector<std::string>{"frmStart"});
        EXPECT_THROW(user().openMenu(logon().mnuNewBatch), ui::UserError);
        EXPECT_THROW(user().click(logon().cmdAdd), ui::UserError);
    }
}

// Add To File of a batch and of a KAV file after a file of that format: before a project is
// picked, no station grid is drawn: none of the last visit's stations, no blank rows.
TEST_P(LaterFileRoad, AddToFileOffersNoStationBeforeAProjectPick)
{
    for (const bool kav : {false, true}) {
        SCOPED_TRACE(kav ? "KAV" : "batch");
        restart();
        if (kav) {
            riverKavVisit("first");
            measurementToTheEnd("RIV2-F1");
            user().openMenu(logon().mnuKAV);
            user().pick(logon().fileListExisting, "first.txt");
            user().click(logon().cmdAdd);
            pickOrganization();
            user().click(logon().cmdKavContinue);
        } else {
            springMeasurements("first");
            addTo("first");
        }
        rl::frmStart& s = start();
        ASSERT_TRUE(s.visible());
        // No station grid, not even its blank rows, before a project is picked.
        EXPECT_FALSE(s.MSHFlexStation.seen());
    }
}

// The file added to ended: the start screen shows no page of it, and Files > New shows none of
// its lines.
TEST_P(LaterFileRoad, ANewFilesPagesShowNothingOfTheLast)
{
    springMeasurements("first");
    addTo("first");
    ASSERT_TRUE(start().visible());
    riverVisit("RB-RIV-002", "3");
    measurementToTheEnd("RIV2-F3");

    rl::frmLogon& l = logon();
    EXPECT_FALSE(l.frameFiles.seen()) << "the ended file's page is still shown";
    EXPECT_FALSE(l.lstFile.seen()) << l.lstFile.list(0);
    EXPECT_FALSE(l.cmdAdd.seen());
    EXPECT_FALSE(l.cmdDelete.seen());
    user().openMenu(l.mnuNewBatch);
    EXPECT_EQ(l.lstFile.listCount(), 0) << "over \"New File Name\": " << l.lstFile.list(0);
    EXPECT_EQ(l.lblSelectedFile.caption(), "");
}

// A later file's new trip: its calendar offers today, not the last trip's start, while "New Trip
// Start Date:" is still empty.
TEST_P(LaterFileRoad, ALaterNewTripsCalendarOffersToday)
{
    newFile(logon().mnuNewBatch, "winter");
    pickOrganization();
    newTrip("RB-2025-WINTER", base::Date{2025, 1, 14});
    newTripVisit();
    measurementToTheEnd("WIN-F1");

    newFile(logon().mnuNewBatch, "summer");
    pickOrganization();
    toNewTripStartDate("RB-2025-SUMMER");
    rl::frmNewTrip& trip = program().frmNewTrip();
    EXPECT_EQ(trip.lblNewTripStartDate.caption(), "");
    EXPECT_EQ(trip.Calendar1.value(), program().platform().clock().today());
}

INSTANTIATE_TEST_SUITE_P(Engines, LaterFileRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
