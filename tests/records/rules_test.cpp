// The rules of single lines and record fields, as tables of cases.
#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "results/WriteSteps.h"
#include "records/KavRecord.h"
#include "records/ResultWriter.h"

namespace test {
namespace {

using rl::records::Block;

class LineRules : public RecordsTest {
protected:
    Lines activityLines()
    {
        Block block;
        rl::records::activityLines(rl::steps::detailsOnScreens(program()), block);
        const rl::records::Followers& f = block.followers;
        groups().followWrittenActivity(f.activityType, f.noIntent, f.community);
        return block.lines;
    }
    static bool has(const Lines& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(LineRules, ParentsIntentAndCommunityOfAnActivity)
{
    newFile("a.txt");
    struct Case {
        const char* category;
        int intent;  // 0 none, 1 individual, 2 taxon abundance
        Lines present;
        Lines absent;
        std::string needCommunity;
    };
    const Case cases[] = {
        {"", 0, {"Activity Category,,"}, {"Parent ID,P-1,"}, ""},
        {"Created From Sample", 0, {"Parent ID,P-0,"}, {"Parent ID,P-1,"}, ""},
        {"Composite-with Parents", 0, {"Parent ID,P-1,", "Parent ID,P-2,"}, {"Parent ID,P-0,"}, ""},
        {"Routine Sample", 1, {"Intent,Individual,"}, {"Community,Fish,"}, ""},
        {"Routine Sample",
         2,
         {"Intent,Taxon Abundance,", "Community,Fish,",
          "Field Activity Subject Taxon,Salmo trutta,sp.3,"},
         {},
         "Fish"},
    };
    for (const Case& c : cases) {
        sampleActivity("A-1", c.category);
        activity().txtParentID.setText(" P-0");
        activity().lstParentID.clear();
        activity().lstParentID.addItem("P-1 ");
        activity().lstParentID.addItem("P-2");
        activity().chkIndividual.setValue(c.intent == 1 ? 1 : 0);
        activity().chkTaxonAbundance.setValue(c.intent == 2 ? 1 : 0);
        activity().lblCommunity.setCaption("Fish ");
        activity().cmbSubjectTaxon.setText(c.intent == 2 ? "Salmo trutta" : "");
        activity().txtSpeciesNumber.setText(c.intent == 2 ? "3" : "");
        groups().lblNeedCommunity.setCaption("earlier");
        const Lines lines = activityLines();
        for (const auto& l : c.present)
            EXPECT_TRUE(has(lines, l)) << c.category << ": " << l;
        for (const auto& l : c.absent)
            EXPECT_FALSE(has(lines, l)) << c.category << ": " << l;
        EXPECT_EQ(groups().lblNeedCommunity.caption(), c.needCommunity) << c.category;
        EXPECT_EQ(groups().lblNeedActivityType.caption(), "Sample");
    }
}

TEST_F(LineRules, TheLocationGoesWithTheActivityOrWithTheSampleNeverBoth)
{
    newFile("a.txt");
    sampleActivity("A-1");
    options().lblLocation.setCaption("SAMPLING");
    struct Case {
        const char* visitPoint;
        const char* visitType;
        bool activityLine, sampleLine;
    } cases[] = {{"W-3", "WELL HEAD", true, false}, {"", "", false, true}};
    for (const Case& c : cases) {
        start().txtALP.setText(c.visitPoint);
        start().lblALP.setCaption(c.visitType);
        start().lblAlpPoint.setCaption(c.visitPoint);
        const Lines lines = rl::records::activityDetailsBlock(rl::steps::detailsOnScreens(program())).lines;
        EXPECT_EQ(has(lines, "Location,WELL HEAD,W-3,"), c.activityLine) << c.visitType;
        EXPECT_EQ(has(lines, "Location,SAMPLING,"), c.sampleLine) << c.visitType;
    }
}

// A value typed over several lines stays in its line; the file keeps its line grammar.
TEST_F(LineRules, ALineBreakInAValueBecomesABlank)
{
    newFile("a.txt");
    existingTripVisit("RB-RIV-001", "1");
    fieldActivity("A-1");
    activity().txtFieldActivityComment.setText("Riffle\r\nand run\n");
    rl::steps::writeActivityDetails(program());
    EXPECT_NE(batchFile("a.txt").find("Field Activity Comments,\"Riffle  and run \",\r\n"),
              std::string::npos);
}

TEST_F(LineRules, ResultLinesOfAGroup)
{
    newFile("a.txt");
    struct Case {
        bool individuals;
        Lines lines;
    } cases[] = {
        {false, {"Result,WT,12.5,", "Result,PH,,"}},
        {true, {"Individual,7,WT,12.5,", "Individual,7,PH,,"}},
    };
    for (const Case& c : cases) {
        if (tp.platform.files().exists("c:\\reedlark\\batchfile\\a.txt"))
            tp.platform.files().removeFile("c:\\reedlark\\batchfile\\a.txt");
        groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", "12.5"},
                               {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                               {"PH", "pH", "SU", "  "}});
        result().chkSTI.setValue(c.individuals ? 1 : 0);
        entry().txtIndividual.setText(" 7");
        entry().chkLab.setValue(1);
        lab().MSFlexLab.setTextMatrix(0, 3, "12.5");
        lab().MSFlexLab.setTextMatrix(2, 3, "  ");
        lab().lblLabID.setCaption("LAB01");
        if (!c.individuals)
            entry().chkLab.setValue(0);
        rl::steps::writeEnteredResults(program());
        std::string expected;
        for (const auto& l : c.lines)
            expected += l + "\r\n";
        EXPECT_EQ(batchFile("a.txt"), expected) << "individuals: " << c.individuals;
    }
}

TEST_F(LineRules, NoResultStillLeavesTheFileInPlace)
{
    for (bool kav : {false, true}) {
        RecordsTest::tp.program.frmLogon().chkBatch.setValue(0);
        RecordsTest::tp.program.frmLogon().chkKav.setValue(0);
        newFile("empty.txt", kav);
        groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", ""}});
        rl::steps::writeEnteredResults(program());
        const std::string path =
            std::string(kav ? "c:\\reedlark\\kav\\" : "c:\\reedlark\\batchfile\\") + "empty.txt";
        EXPECT_TRUE(tp.platform.files().exists(path)) << path;
        EXPECT_EQ(tp.file(path), "");
    }
}

TEST_F(LineRules, AStandAloneFileTakesItsHeaderFromTheSetUpScreen)
{
    newFile("a.txt");
    logon().chkStandAlone.setValue(1);
    rl::frmStandAlone& sa = program().frmStandAlone();
    sa.lstOrganization.addItem("REEDBAY ");
    sa.lstOrganization.setListIndex(0);
    sa.txtTripID.setText("SA-TRIP");
    logon().txtTrip.setText("SA-TRIP");
    sa.lblStation.setCaption(" rb-riv-001 ");
    sa.txtVisit.setText("5");
    fieldActivity("A-1");
    // The set-up clears its date question on the way out: the visit's values alone tell.
    sa.optChangeDateYes.setValue(false);
    for (const char* date : {"", "04-16-2024"}) {
        sa.lblStartDate.setCaption(date);
        const Lines lines = rl::records::activityDetailsBlock(rl::steps::detailsOnScreens(program())).lines;
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
                  (Lines{"Organization ID,REEDBAY,", "Trip ID,SA-TRIP,*ADD,",
                         "Station ID,RB-RIV-001,", "Visit Number,5,*ADD,"}));
        EXPECT_EQ(has(lines, "Arrival Date,04-16-2024,"), *date != 0);
    }
    // The same visit again: no visit lines, its dates included.
    sa.chkSameVisit.setValue(1);
    EXPECT_FALSE(
        has(rl::records::activityDetailsBlock(rl::steps::detailsOnScreens(program())).lines, "Arrival Date,04-16-2024,"));
}

class KavFields : public RecordsTest {
protected:
    // Field n (from 1) of the record a result row gets.
    std::string field(std::size_t n, rl::records::KavKind kind = rl::records::KavKind::Sample)
    {
        const rl::records::KavRecord record(rl::steps::kavOnScreens(program(), kind), kind);
        const Lines fields = kavRecords(record.line({"", "", "", "", "", "G", "R", "1"}))[0];
        return fields.at(n - 1);
    }
};

TEST_F(KavFields, LocationPointCertificationAndLayers)
{
    newFile("a.txt", true);
    start().lblAlpPoint.setCaption("P-9");
    for (const auto& [type, point] : {std::pair<const char*, const char*>{"WELL HEAD", "P-9"},
                                      {"END OF PIPE", "P-9"},
                                      {"SAMPLING", ""}}) {
        start().lblALP.setCaption(type);
        EXPECT_EQ(field(37), point) << type;
    }
    for (const auto& [yes, no, value] :
         {std::tuple<int, int, const char*>{1, 0, "Y"}, {0, 1, "N"}, {0, 0, ""}}) {
        lab().chkLabCertifiedYes.setValue(yes);
        lab().chkLabCertifiedNo.setValue(no);
        EXPECT_EQ(field(43), value);
        EXPECT_EQ(field(43, rl::records::KavKind::Field), "") << "a field record has no lab";
    }
    sample().lblClineIndicator.setCaption("A");
    for (const auto& [layer, at] : {std::pair<const char*, std::size_t>{"Thermocline", 29},
                                    {"Pycnocline", 30},
                                    {"Halocline", 33}}) {
        sample().lblCline.setCaption(layer);
        for (std::size_t n : {29u, 30u, 33u})
            EXPECT_EQ(field(n), n == at ? "A" : "") << layer << " field " << n;
    }
}

TEST_F(KavFields, ZoneCodesAndTheRecordKind)
{
    newFile("a.txt", true);
    for (const auto& [row, code] :
         {std::pair<const char*, const char*>{"GMT Greenwich Mean Time", "GMT"},
          {"AK  Alaska Standard Time", "AK"},
          {"", ""}}) {
        activity().lblActStartTimeZone.setCaption(row);
        EXPECT_EQ(field(12), code) << row;
    }
    fieldActivity("A-1");
    EXPECT_EQ(rl::records::kavKindOf(program().frmActivity().activityValues()), rl::records::KavKind::Field);
    sampleActivity("A-1");
    EXPECT_EQ(rl::records::kavKindOf(program().frmActivity().activityValues()), rl::records::KavKind::Sample);
    sampleActivity("A-1", "Routine Sample", "Biological");
    EXPECT_EQ(rl::records::kavKindOf(program().frmActivity().activityValues()), rl::records::KavKind::Biological);
}

}  // namespace
}  // namespace test
