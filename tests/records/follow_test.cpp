// The screens follow what a write step put in the file.
#include "RecordsFixture.h"
#include "results/WriteSteps.h"

namespace test {
namespace {

class FollowWritten : public RecordsTest {
protected:
    // "Enter More Data For:" answered for the next activity of the file.
    void nextActivity(bool sameStation, bool sameVisit)
    {
        program().document().answers = {
            .sameStation = rl::work::answerOf(sameStation, !sameStation),
            .sameVisit = rl::work::answerOf(sameVisit, !sameVisit),
            .moreData = rl::work::Answer::Yes};
    }
};

// The visit lines carry the visit's one number, the one the result screen shows with the trip
// once it is shown.
TEST_F(FollowWritten, TheVisitLinesAndTheResultScreenTakeTheVisitOfTheDocument)
{
    newFile("spring.txt");
    existingTripVisit("rb-riv-001", " 3 ");
    fieldActivity("FM-01");
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());
    nextActivity(true, true);
    fieldActivity("FM-02");
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());
    nextActivity(true, false);
    program().document().context.visit = "4";  // as the next visit's "Continue =>" commits it
    fieldActivity("FM-03");
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());

    // "Enter More Data For:" leaves out the header lines of what stays the same.
    const std::string file = batchFile("spring.txt");
    for (const auto& [key, count] : {std::pair<std::string_view, long>{"Organization ID,", 1},
                                     {"Trip ID,", 1},
                                     {"Station ID,", 1},
                                     {"Visit Number,", 2},
                                     {"Activity ID,", 3}}) {
        long found = 0;
        for (std::size_t from = 0, end; (end = file.find("\r\n", from)) != std::string::npos;
             from = end + 2)
            found += std::string_view(file).substr(from, end - from).starts_with(key);
        EXPECT_EQ(found, count) << key;
    }
    EXPECT_NE(file.find("Visit Number,3,*ADD,\r\n"), std::string::npos);
    EXPECT_NE(file.find("Visit Number,4,*ADD,\r\n"), std::string::npos);
    entry().show();
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2024-SPRING");
    EXPECT_EQ(entry().lblVisitNumber.caption(), "4");
}

TEST_F(FollowWritten, TheResultScreenShowsANewTripTyped)
{
    newFile("winter.txt");
    logon().txtTrip.setText("RB-2025-WINTER");
    program().document().context.trip = "RB-2025-WINTER";  // as its "Accept" commits it
    start().lblStationIDSelect.setCaption("RB-LAK-001");
    program().document().context.visit = "1";
    fieldActivity("LK-01");
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());
    entry().show();
    EXPECT_EQ(entry().lblTripId.caption(), "RB-2025-WINTER");
}

// The characteristic groups offered next are filtered by the activity committed, the same before
// its block is written (as in a KAV file, which has none) and after; nothing an earlier activity
// left on the group screen stays.
TEST_F(FollowWritten, TheGroupScreenFiltersAreTheActivitysWrittenOrNot)
{
    newFile("a.txt");
    existingTripVisit("RB-RIV-001", "1");
    struct Case {
        const char* what;
        bool sample, taxonAbundance;
        std::string type, intent, community;
    } cases[] = {
        {"fish counted by taxon", true, true, "Sample", "Taxon Abundance", "Fish"},
        {"a biological sample of no intent", true, false, "Sample", "", ""},
        {"a field measurement", false, false, "Field Msr/Obs", "", ""},
    };
    for (const Case& c : cases) {
        if (c.sample)
            sampleActivity("A-1", "Routine Sample", "Biological");
        else
            fieldActivity("A-1");
        activity().chkTaxonAbundance.setValue(c.taxonAbundance ? 1 : 0);
        activity().lblCommunity.setCaption("Fish");
        for (ui::Label* l :
             {&groups().lblNeedActivityType, &groups().lblNeedIntent, &groups().lblNeedCommunity})
            l->setCaption("earlier");
        commitSteps();
        for (const bool written : {false, true}) {
            if (written)
                rl::steps::writeActivityDetails(program().platform(), program().document());
            groups().show();
            EXPECT_EQ(
                (Lines{groups().lblNeedActivityType.caption(), groups().lblNeedIntent.caption(),
                       groups().lblNeedCommunity.caption()}),
                (Lines{c.type, c.intent, c.community}))
                << c.what << (written ? ", written" : "");
        }
    }
}

// A sample's gear details go with its block; the current type and the sampling duration's unit
// stay for the next sample.
// Every gear detail goes with the block that carried it, the current type and units too.
TEST_F(FollowWritten, TheGearPageStartsAgainOnceASampleIsWritten)
{
    newFile("fish.txt");
    existingTripVisit("RB-RIV-002", "2");
    sampleActivity("TR-01", "Routine Sample", "Biological");
    rl::work::Gear& g = program().document().gear;
    g.currentType = "DC";
    g.samplingDuration = {"2", "hours"};
    g.fishedDistance = {"0.5", "nmi"};
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());
    EXPECT_NE(batchFile("fish.txt").find("Fished Distance,0.5,nmi,"), std::string::npos);

    rl::frmBiological& b = gear();
    program().document().collection.gearType = "Net/Horizontal Tow";
    program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
    EXPECT_EQ(b.txtFishedDistance.text(), "");
    EXPECT_EQ(b.txtSamplingDuration.text(), "");
    EXPECT_TRUE(b.optFishedDistanceFeet.value()) << "the start units come back";
    EXPECT_TRUE(b.optSamplingDurationMinutes.value());
    EXPECT_FALSE(b.optDC.value()) << "no current type";
}

TEST_F(FollowWritten, TheLimitsGridIsLeftWithoutTextsOnceKavResultsAreWritten)
{
    newFile("survey.txt", true);
    existingTripVisit("RB-RIV-001", "3");
    fieldActivity("FM-01");
    groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", "12.5"}});
    program().document().lab.rows.at(0).detection = "0.1";
    commitResults();
    commitSteps();
    rl::steps::writeEnteredResults(program().platform(), program().document());

    ASSERT_NE(kavFile("survey.txt"), "");
    const std::vector<rl::work::LimitRow>& rows = program().document().lab.rows;
    ASSERT_FALSE(rows.empty());
    for (const rl::work::LimitRow& row : rows)
        EXPECT_EQ(row.rowId + row.name + row.units + row.detection, "");
}

}  // namespace
}  // namespace test
