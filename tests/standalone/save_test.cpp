#include "StandAloneFixture.h"
#include "results/Transitions.h"

namespace {

using test::Lines;

class StandAloneSave : public test::StandAloneFixture {
protected:
    void SetUp() override
    {
        writeLists();
        openStandAlone();
    }
    bool folder(const std::string& p) { return tp().platform.files().isDirectory(p); }
};

// "Continue =>" hands trip, station, visit and dates to the activity and result-entry screens,
// names the output file and makes the organization's folders.
TEST_F(StandAloneSave, ContinueHandsTheVisitToTheActivityScreen)
{
    batchToProjects("visit", "TRIP-9");
    pickStation("REEDRIVER-UPPER", "12");
    user().click(sa().cmdStationNext);
    user().click(sa().optChangeDateYes);
    user().pickDate(sa().calStandAlone, {2026, 7, 4});
    ASSERT_TRUE(sa().cmdSave.enabled());
    user().click(sa().cmdSave);

    EXPECT_FALSE(sa().visible());
    EXPECT_TRUE(activity().visible());
    EXPECT_TRUE(activity().txtNewActivity.hasFocus());
    EXPECT_EQ(activity().lblTripId.caption(), "TRIP-9");
    EXPECT_EQ(activity().lblStationID.caption(), "REEDRIVER-UPPER");
    EXPECT_EQ(activity().lblVisit.caption(), "12");
    EXPECT_EQ(activity().lblVisitStartDate.caption(), "07-04-2026");
    EXPECT_EQ(activity().lblVisitStopDate.caption(), "");
    EXPECT_FALSE(activity().frameActivityType.visible());
    // The later screens draw them from the document when shown.
    const rl::work::ActivityContext& context = tp().program.document().context;
    EXPECT_EQ(context.trip, "TRIP-9");
    EXPECT_EQ(context.station, "REEDRIVER-UPPER");
    EXPECT_EQ(context.visit, "12");
    EXPECT_EQ(context.visitStart, "07-04-2026");
    EXPECT_EQ(sa().lblSelectedFile.caption(), "visit.txt");
    EXPECT_FALSE(tp().program.frmResult().frameSubjectTaxon.visible());
    for (const char* p : {"c:\\reedlark\\import\\REEDBAY", "c:\\reedlark\\charsample\\REEDBAY",
                          "c:\\reedlark\\charfield\\REEDBAY"})
        EXPECT_TRUE(folder(p)) << p;

    // The date entry starts afresh; the visit's values stay for the writers.
    EXPECT_FALSE(sa().cmdSave.enabled());
    EXPECT_FALSE(sa().frameChangeDate.visible());
    EXPECT_FALSE(sa().optChangeDateYes.value());
    EXPECT_FALSE(sa().calendarSetsDeparture());
    EXPECT_EQ(sa().calStandAlone.value(), tp().clock.today());
    EXPECT_EQ(sa().lblStartDate.caption(), "07-04-2026");
}

// KAV: no visit ID, no dates; a second visit finds the folders there and goes on.
TEST_F(StandAloneSave, AKavVisitHasNoDatesAndTheFoldersMayExist)
{
    std::filesystem::create_directories(tp().path("c:\\reedlark\\charfield\\REEDBAY"));
    kavToProjects();
    activity().lblVisitStartDate.setCaption("01-01-2020");
    pickStation("RB-RIV-001");
    user().click(sa().cmdStationNext);
    user().click(sa().cmdSave);
    EXPECT_TRUE(activity().visible());
    EXPECT_EQ(activity().lblVisitStartDate.caption(), "");
    EXPECT_EQ(activity().lblVisit.caption(), "");
    EXPECT_EQ(activity().lblStationID.caption(), "RB-RIV-001");
    EXPECT_TRUE(folder("c:\\reedlark\\charsample\\REEDBAY"));
    EXPECT_EQ(sa().lblSelectedFile.caption(), "kv.txt");
}

// Back from the sample screen, "Continue =>" returns to the activity already begun and rewrites
// nothing; once a new activity has begun (a No to "Same Visit?" leads to one) it takes the new
// road.
TEST_F(StandAloneSave, TheReturnRoadResumesTheActivityBegun)
{
    struct Case {
        const char* name;
        bool newActivityBegun;
        const char* medium;
        bool resumed;
    };
    for (const Case& c : {Case{"back from the sample screen", false, "Biological", true},
                          Case{"another medium", false, "Water", true},
                          Case{"a new activity begun since", true, "Water", false}}) {
        SCOPED_TRACE(c.name);
        restart();
        SetUp();
        kavToProjects();
        pickStation("RB-RIV-001");
        user().click(sa().cmdStationNext);
        auto& act = activity();
        act.lblNewActivity.setCaption("ACT-7");
        act.lblMediumDisplay.setCaption(c.medium);
        // The station the activity begun belongs to, as its visit's "Continue =>" committed it.
        tp().program.document().context.station = "EARLIER";
        tp().program.document().sampleLeftBack = true;
        if (c.newActivityBegun)
            rl::transitions::beginActivity(tp().program);
        user().click(sa().cmdSave);
        EXPECT_TRUE(act.visible());
        EXPECT_EQ(act.lblStationID.caption(), c.resumed ? "EARLIER" : "RB-RIV-001");
        EXPECT_EQ(folder("c:\\reedlark\\charfield\\REEDBAY"), !c.resumed);
        if (c.resumed) {
            EXPECT_EQ(act.txtNewActivity.text(), "ACT-7");
            EXPECT_TRUE(act.frameActivityType.visible());
            EXPECT_TRUE(act.cmdActDateTimeNext.enabled());
            EXPECT_EQ(act.cmdViewBiological.enabled(), std::string(c.medium) == "Biological");
        }
    }
}

// An organization ID that is no plain folder name makes no folder anywhere.
TEST_F(StandAloneSave, AnOrganizationThatIsNoFolderNameMakesNoFolder)
{
    write("c:\\reedlark\\import\\organization\\organization.txt", "A/B\r\n");
    write("c:\\reedlark\\import\\A\\B\\projects.txt", "");
    newFile("k", true);
    user().pick(sa().lstOrganization, "A/B");
    user().click(sa().cmdOrganizationAccept);
    EXPECT_TRUE(sa().frameMessage.seen());
    // Whatever the screen holds, "Continue =>" builds no path from it.
    sa().cmdSave.setEnabled(true);
    user().click(sa().cmdSave);
    EXPECT_FALSE(folder("c:\\reedlark\\charsample\\A"));
    EXPECT_FALSE(folder("c:\\reedlark\\charfield\\A"));
}

}  // namespace
