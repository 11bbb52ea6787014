/*
 * Drives the sample screen through its chain of picks: a procedure, then a gear of that
 * procedure's gear type, then a configuration of that gear. In connected mode the picks are grid
 * rows; in stand-alone mode they are fixed-column text lists that the fixture writes. Each test
 * opens the program with SampleTest's open(), acts only through user(), and then reads captions,
 * visibility and the enabled state of cmdContinue. The tests check that Continue opens only when
 * the chain is complete or a level has nothing to offer. They also check that changing a pick
 * empties the levels below it, and that a read failure shows frameMessage while keeping earlier
 * picks.
 */
#include "SampleFixture.h"

namespace test {
namespace {

class Gear : public SampleTest {};

// Walks one connected chain from top to bottom, then changes the gear and then the procedure to
// see what each change empties.
TEST_F(Gear, ConnectedAProcedureLeadsToItsGearAndTheGearToItsConfigurations)
{
    open(Mode::Connected);
    auto& s = sample();
    user().openMenu(s.mnuSampleSpecifications);
    ASSERT_TRUE(s.frameSampleCollection.seen());
    EXPECT_EQ(column(s.MSHFlexSampleCollection),
              (Items{"ART-SUBST", "EFISH-WADE", "GRAB-01", "KICK-3MIN", "PLANKTOW", "PUMP-WELL",
                     "SED-CORE", "TRAWL-BEAM"}));

    // GRAB-01's gear type, "Water Bottle", becomes lblFieldGearID and limits the gear grid to the
    // two gears of that type.
    user().pickRow(s.MSHFlexSampleCollection, rowOf(s.MSHFlexSampleCollection, "GRAB-01"));
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "GRAB-01");
    EXPECT_EQ(s.lblFieldGearID.caption(), "Water Bottle");
    EXPECT_EQ(column(s.MSHFlexGear), (Items{"KEMMERER", "VANDORN-2L"}));
    // Continue stays off because a gear of the type exists and none has been picked yet.
    EXPECT_FALSE(s.cmdContinue.enabled());

    user().pickRow(s.MSHFlexGear, rowOf(s.MSHFlexGear, "VANDORN-2L"));
    EXPECT_EQ(s.lblFieldGearIDSelected.caption(), "VANDORN-2L");
    // gearNumber() follows the picked gear's number: "1" here, and "2" after KEMMERER is picked
    // below.
    EXPECT_EQ(s.gearNumber(), "1");
    EXPECT_EQ(column(s.MSHFlexGearConfiguration), (Items{"VD-BOTTOM", "VD-SURF"}));
    EXPECT_FALSE(s.cmdContinue.enabled()) << "a configuration is still to be picked";
    user().pickRow(s.MSHFlexGearConfiguration, rowOf(s.MSHFlexGearConfiguration, "VD-SURF"));
    EXPECT_EQ(s.lblGearConfiguration.caption(), "VD-SURF");
    EXPECT_TRUE(s.cmdContinue.enabled());

    // Another gear empties the configuration; one without configurations says so.
    user().pickRow(s.MSHFlexGear, rowOf(s.MSHFlexGear, "KEMMERER"));
    // KEMMERER has no configurations, so the earlier VD-SURF is emptied, the configuration grid is
    // hidden and the error label takes its place.
    EXPECT_EQ(s.lblGearConfiguration.caption(), "");
    EXPECT_TRUE(s.lblGearConfigurationError.seen());
    EXPECT_FALSE(s.MSHFlexGearConfiguration.seen());
    // Even with no configuration picked, Continue is enabled, because "no configurations" counts
    // as a finished answer.
    EXPECT_TRUE(s.cmdContinue.enabled());

    // Another procedure empties the gear and configuration but keeps the gear number.
    user().pickRow(s.MSHFlexSampleCollection, rowOf(s.MSHFlexSampleCollection, "KICK-3MIN"));
    EXPECT_EQ(s.lblFieldGearIDSelected.caption(), "");
    // The gear number is still KEMMERER's "2", even though the gear caption above was emptied.
    EXPECT_EQ(s.gearNumber(), "2");
    EXPECT_FALSE(s.lblGearConfigurationError.seen());
}

// "There are no configurations associated with this gear" answers a procedure without gear
// and a gear whose configurations belong to other organizations.
TEST_F(Gear, ConnectedNoGearOrNoConfigurationIsAnAnswerNotAnError)
{
    // An empty gear stands for a procedure whose gear type has no gear; the other two cases name a
    // gear whose configurations belong to another organization.
    struct Case {
        const char* org;
        const char* procedure;
        const char* gear;
    };
    for (const Case& c : std::initializer_list<Case>{{"REEDBAY", "PUMP-WELL", ""},
                                                     {"FENWATCH", "BANK-COUNT", ""},
                                                     {"REEDBAY", "SED-CORE", "CORE-50"},
                                                     {"FENWATCH", "DIP-NET", "KICKNET-1MM"}}) {
        // Each case reopens the program with its own organization, so no pick carries over from
        // the previous case.
        open(Mode::Connected, true, c.org);
        pickConnected(c.procedure, c.gear);
        const auto& s = sample();
        EXPECT_TRUE(s.lblGearConfigurationError.seen()) << c.procedure;
        EXPECT_TRUE(s.cmdContinue.enabled()) << c.procedure;
        EXPECT_EQ(s.lblGearConfiguration.caption(), "") << c.procedure;
        // The answer appears in lblGearConfigurationError, not in the message frame, so it is not
        // reported as a failure.
        EXPECT_FALSE(s.frameMessage.seen()) << c.procedure;
    }
}

TEST_F(Gear, ADatabaseThatIsDownShowsAMessageAndKeepsThePicks)
{
    open(Mode::DatabaseDown);
    auto& s = sample();
    // The procedure caption is set before the menu opens so the test can check that a failed read
    // leaves it unchanged.
    s.lblSampleCollectionProcedureID.setCaption("GRAB-01");
    user().openMenu(s.mnuSampleSpecifications);
    EXPECT_TRUE(s.frameMessage.seen());
    // Only the phrase is checked, not the whole message text.
    EXPECT_NE(s.lblMessage.caption().find("could not be read"), std::string::npos);
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "GRAB-01");
    user().click(s.cmdMessageOK);
    EXPECT_FALSE(s.frameMessage.seen());
}

// Writes three fixed-column lists for REEDBAY and opens the sample specifications menu, which
// reads them. The procedure list also holds a line that ends early.
class StandAloneGear : public SampleTest {
protected:
    void SetUp() override
    {
        open(Mode::StandAlone);
        // Fixed columns: procedure 10, name 25, gear type 80; gear type 15, name 40, number 80;
        // configuration 10, name 25, gear number 80.
        writeList(
            "c:\\reedlark\\import\\REEDBAY\\samproc.txt",
            {line({{1, "REEDBAY"}, {10, "GRAB-01"}, {25, "Surface grab"}, {80, "Water Bottle"}}),
             line({{1, "REEDBAY"}, {10, "BANK-COUNT"}, {25, "Visual count"}}),
             line({{1, "REEDBAY"}, {10, "KICK-3MIN"}, {25, "Kick"}, {80, "net/non-tow"}}),
             "REEDBAY  SHORT"});
        // KEMMERER's number " 2 " has spaces around it; gearNumber() later reads it as "2", so the
        // number is trimmed.
        writeList("c:\\reedlark\\gear\\gear.txt",
                  {line({{1, "VANDORN-2L"}, {15, "Water Bottle"}, {40, "Van Dorn"}, {80, "1"}}),
                   line({{1, "KEMMERER"}, {15, "Water Bottle"}, {40, "Kemmerer"}, {80, " 2 "}}),
                   line({{1, "KICKNET-1MM"}, {15, "Net/Non-Tow"}, {40, "Kick net"}, {80, "4"}})});
        // VD-FEN belongs to FENWATCH and KICK-STD to gear number 4, so VANDORN-2L (number 1) is
        // offered exactly VD-SURF and CFG-OF-FIFTEEN.
        writeList("c:\\reedlark\\import\\REEDBAY\\gearconfig.txt",
                  {line({{1, "REEDBAY"}, {10, "VD-SURF"}, {25, "Below surface"}, {80, "1"}}),
                   line({{1, "FENWATCH"}, {10, "VD-FEN"}, {25, "Other organization"}, {80, "1"}}),
                   line({{1, "REEDBAY"}, {10, "CFG-OF-FIFTEEN"}, {25, "Full width"}, {80, "1"}}),
                   line({{1, "REEDBAY"}, {10, "KICK-STD"}, {25, "Other gear"}, {80, "4"}})});
        // The menu is opened after the files are written, because the lists are read when the menu
        // opens.
        user().openMenu(sample().mnuSampleSpecifications);
    }

    // A fixed-column line: each text from its 1-based column.
    static std::string line(std::initializer_list<std::pair<std::size_t, std::string>> fields)
    {
        // Each text is placed by padding the line to one less than its column and appending. For
        // {{1,"REEDBAY"},{10,"GRAB-01"}}, "REEDBAY" is padded to 9 characters, so "GRAB-01" starts
        // at column 10. Fields must come in rising column order.
        std::string l;
        for (const auto& [col, text] : fields)
            l = base::padRight(l, col - 1) + text;
        return l;
    }

    // Returns the first item whose trimmed text contains start anywhere, not just as a prefix. If
    // none matches, it records a non-fatal failure and returns an empty string, so the calling
    // test goes on.
    static std::string item(const ui::ListBox& list, const std::string& start)
    {
        for (const auto& i : list.items())
            if (base::trim(i).find(start) != std::string::npos)
                return i;
        ADD_FAILURE() << start << " is not in " << list.name();
        return {};
    }
};

TEST_F(StandAloneGear, TheListsAreCutAtTheirColumns)
{
    auto& s = sample();
    ASSERT_TRUE(s.lstStandSampleCollection.seen());
    EXPECT_FALSE(s.MSHFlexSampleCollection.seen());
    // The count of 4 includes the short "REEDBAY  SHORT" line.
    EXPECT_EQ(s.lstStandSampleCollection.listCount(), 4);

    user().pick(s.lstStandSampleCollection, item(s.lstStandSampleCollection, "GRAB-01"));
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "GRAB-01");
    EXPECT_EQ(s.lblFieldGearID.caption(), "Water Bottle");
    EXPECT_EQ(s.lstStandFieldGear.listCount(), 2);
    EXPECT_FALSE(s.cmdContinue.enabled());

    user().pick(s.lstStandFieldGear, item(s.lstStandFieldGear, "VANDORN-2L"));
    EXPECT_EQ(s.lblFieldGearIDSelected.caption(), "VANDORN-2L");
    EXPECT_EQ(s.gearNumber(), "1");
    // Another organization's configuration of the same gear is not offered.
    const Items offered = s.lstStandGearConfiguration.items();
    // The items start at column 10, so they drop the organization. Trimming leaves no gear number
    // from column 80, so the item ends with the name.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(base::trim(offered[0]), "VD-SURF        Below surface");
    EXPECT_TRUE(s.txtGearDeploymentComments.seen());
    EXPECT_FALSE(s.cmdContinue.enabled());

    user().pick(s.lstStandGearConfiguration, offered[1]);
    // The caption holds the whole ID from its column span, not a shortened form.
    EXPECT_EQ(s.lblGearConfiguration.caption(), "CFG-OF-FIFTEEN") << "fifteen characters, whole";
    EXPECT_TRUE(s.cmdContinue.enabled());

    user().pick(s.lstStandFieldGear, item(s.lstStandFieldGear, "KEMMERER"));
    EXPECT_EQ(s.gearNumber(), "2");
    EXPECT_EQ(s.lblGearConfiguration.caption(), "");
    EXPECT_TRUE(s.lblGearConfigurationError.seen());
    EXPECT_TRUE(s.cmdContinue.enabled());
}

// Lines that are cut off or have no gear type still give a usable procedure, and a gear type match
// depends on letter case.
TEST_F(StandAloneGear, ShortLinesBlankTypesAndOtherCaseAreNotErrors)
{
    auto& s = sample();
    // A line that ends before the procedure's columns gives what it has.
    user().pick(s.lstStandSampleCollection, "REEDBAY  SHORT");
    // "SHORT" starts at column 10 and the line ends there, so the procedure is "SHORT" and the
    // gear type is empty.
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "SHORT");
    EXPECT_EQ(s.lblFieldGearID.caption(), "");
    EXPECT_FALSE(s.lstStandFieldGear.seen());
    // With no gear type, the gear list is hidden and Continue opens at once.
    EXPECT_TRUE(s.cmdContinue.enabled());
    EXPECT_FALSE(s.lblGearConfigurationError.seen()) << "left as it was";

    // Letter case counts: "net/non-tow" is no gear type of gear.txt.
    user().pick(s.lstStandSampleCollection, item(s.lstStandSampleCollection, "KICK-3MIN"));
    EXPECT_TRUE(s.lstStandFieldGear.seen());
    // The gear list is shown but has no items, so Continue stays off; this differs from a blank
    // gear type.
    EXPECT_EQ(s.lstStandFieldGear.listCount(), 0);
    EXPECT_FALSE(s.cmdContinue.enabled());
}

TEST_F(StandAloneGear, AMissingListShowsAMessageAndKeepsThePicks)
{
    auto& s = sample();
    user().pick(s.lstStandSampleCollection, item(s.lstStandSampleCollection, "GRAB-01"));
    // The configuration file is removed after the procedure pick, so only the gear pick's read
    // fails.
    std::filesystem::remove(tp->path("c:\\reedlark\\import\\REEDBAY\\gearconfig.txt"));
    user().pick(s.lstStandFieldGear, item(s.lstStandFieldGear, "VANDORN-2L"));
    EXPECT_TRUE(s.frameMessage.seen());
    EXPECT_EQ(s.lblSampleCollectionProcedureID.caption(), "GRAB-01");
    // The failed gear pick is not recorded, while the procedure pick stays.
    EXPECT_EQ(s.lblFieldGearIDSelected.caption(), "");
}

// BANK-COUNT has no gear type, so Continue can be clicked right away without any gear pick.
TEST_F(StandAloneGear, ContinueOpensTheTransportListWhenAnIdWasChosenBefore)
{
    auto& s = sample();
    user().pick(s.lstStandSampleCollection, item(s.lstStandSampleCollection, "BANK-COUNT"));
    user().click(s.cmdContinue);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(options().frameSampleTransportOption.seen());

    // A transport ID set before Continue makes Continue open the ID frame instead of the transport
    // question.
    options().lblSampleTransportID.setCaption("ICE-4C");
    options().hide();
    s.show();
    user().click(s.cmdContinue);
    EXPECT_TRUE(options().frameSampleTransportID.seen());
    EXPECT_FALSE(options().frameSampleTransportOption.seen());
}

}  // namespace
}  // namespace test
