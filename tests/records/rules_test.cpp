// The rules of single lines and record fields, as tables of cases.
#include <algorithm>
#include <functional>

#include "Entries.h"
#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "records/BioGroupWriters.h"
#include "records/KavRecord.h"
#include "records/ResultWriter.h"
#include "results/WriteSteps.h"

namespace test {
namespace {

using namespace entries;
using rl::records::Block;

// A line counts only as an exact whole-line match, so a prefix or a line with extra fields is not
// found.
bool has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ActivityLines, ParentsIntentAndCommunityOfAnActivity)
{
    struct Case {
        const char* category;
        int intent;  // 0 none, 1 individual, 2 taxon abundance
        Lines present;
        Lines absent;
    };
    // With no category, an empty Activity Category line is written and no parent. Created From
    // Sample writes the single parent, and Composite-with Parents writes each listed parent but
    // not the single one. Intent 1 writes Individual with no community, and intent 2 writes Taxon
    // Abundance with its community and subject taxon, the species number written as sp.3.
    const Case cases[] = {
        {"", 0, {"Activity Category,,"}, {"Parent ID,P-1,"}},
        {"Created From Sample", 0, {"Parent ID,P-0,"}, {"Parent ID,P-1,"}},
        {"Composite-with Parents", 0, {"Parent ID,P-1,", "Parent ID,P-2,"}, {"Parent ID,P-0,"}},
        {"Routine Sample", 1, {"Intent,Individual,"}, {"Community,Fish,"}},
        {"Routine Sample",
         2,
         {"Intent,Taxon Abundance,", "Community,Fish,",
          "Field Activity Subject Taxon,Salmo trutta,sp.3,"},
         {}},
    };
    for (const Case& c : cases) {
        Document e = waterSample("A-1");
        rl::work::Activity& a = e.activity;
        a.category = c.category;
        // The parents carry stray blanks on either side, and every expected line has them trimmed,
        // as has the community "Fish ".
        a.parent = " P-0";
        a.parents = {"P-1 ", "P-2"};
        a.individual = c.intent == 1;
        a.taxonAbundance = c.intent == 2;
        a.community = "Fish ";
        a.subjectTaxon = c.intent == 2 ? "Salmo trutta" : "";
        a.speciesNumber = c.intent == 2 ? "3" : "";
        // activityLines appends to the block, and only its lines are checked here.
        Block block;
        rl::records::activityLines(e, block);
        for (const auto& l : c.present)
            EXPECT_TRUE(has(block.lines, l)) << c.category << ": " << l;
        for (const auto& l : c.absent)
            EXPECT_FALSE(has(block.lines, l)) << c.category << ": " << l;
    }
}

TEST(ActivityLines, TheLocationGoesWithTheActivityOrWithTheSampleNeverBoth)
{
    struct Case {
        const char* visitPoint;
        const char* visitType;
        bool activityLine, sampleLine;
    } cases[] = {{"W-3", "WELL HEAD", true, false}, {"", "", false, true}};
    for (const Case& c : cases) {
        Document e = waterSample("A-1");
        e.sample.location = "SAMPLING";
        // The typed point and the stored point are set alike, so the case does not depend on which
        // of the two the writer reads.
        e.visit.locationTyped = e.visit.locationPoint = c.visitPoint;
        e.visit.locationType = c.visitType;
        const Lines lines = rl::records::activityDetailsBlock(e).lines;
        EXPECT_EQ(has(lines, "Location,WELL HEAD,W-3,"), c.activityLine) << c.visitType;
        EXPECT_EQ(has(lines, "Location,SAMPLING,"), c.sampleLine) << c.visitType;
    }
}

TEST(ResultLines, ResultOrIndividualLinesOfAGroup)
{
    struct Case {
        bool individuals;
        Lines lines;
    } cases[] = {
        {false, {"Result,WT,12.5,", "Result,PH,,"}},
        // The laboratory details never go with an individual's results.
        {true, {"Individual,7,WT,12.5,", "Individual,7,PH,,"}},
    };
    for (const Case& c : cases) {
        Document e;
        inBatchFile(e);
        // An empty value writes no line, as for DO, while a value of blanks, as for pH, still
        // writes its line with an empty value.
        enterResults(e, "FIELDWAT",
                     {{"WT", "Water temperature", "deg C", "12.5"},
                      {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                      {"PH", "pH", "SU", "  "}});
        e.bioGroup.individuals = c.individuals;
        // The individual number " 7" is written trimmed, as 7.
        e.entered.individual = " 7";
        // Laboratory details are switched on exactly when results are written per individual, so
        // the individual case proves that they are dropped.
        e.entered.withLab = c.individuals;
        e.lab.labId = "LAB01";
        EXPECT_EQ(rl::records::enteredResultLines(e), c.lines) << "individuals: " << c.individuals;
    }
}

// A unit picked and its value never typed (or erased) writes no line of that amount; the same
// unit with its value writes the line.
TEST(SampleLines, AUnitWithoutItsValueWritesNoLine)
{
    struct Case {
        const char* line;  // the line of the amount with its value
        // set always picks the unit and gives the value only when withValue is true.
        std::function<void(Document&, bool withValue)> set;
    };
    const Case cases[] = {
        {"Volume,500,ml,",
         [](Document& e, bool v) {
             e.sample.volume = v ? "500" : "";
             e.sample.volumeUnits = "ml";
         }},
        {"Weight,20,g,",
         [](Document& e, bool v) {
             e.sample.weight = v ? "20" : "";
             e.sample.weightUnits = "g";
         }},
        {"Container Size,1,l,",
         [](Document& e, bool v) {
             e.sample.containerSize = v ? "1" : "";
             e.sample.containerSizeUnits = "l";
         }},
        {"Duration Time,15,minutes,",
         [](Document& e, bool v) {
             e.sample.duration = v ? "15" : "";
             e.sample.durationUnits = "minutes";
         }},
        {"Depth,0.5,m,",
         [](Document& e, bool v) {
             e.depth.depth = v ? "0.5" : "";
             e.depth.unit = "m";
         }},
        {"Upper Depth,2,ft,",
         [](Document& e, bool v) {
             e.depth.upper = v ? "2" : "";
             e.depth.upperUnit = "ft";
         }},
        {"Lower Depth,4,ft,",
         [](Document& e, bool v) {
             e.depth.lower = v ? "4" : "";
             e.depth.lowerUnit = "ft";
         }},
        {"Pass Length,100,Meters,",
         [](Document& e, bool v) {
             e.gear.passLength = {v ? "100" : "", "Meters"};
         }},
        {"Fished Distance,0.5,nmi,",
         [](Document& e, bool v) {
             e.gear.fishedDistance = {v ? "0.5" : "", "nmi"};
         }},
    };
    // The baseline is a water sample with no amount set, so each case must add exactly its own
    // line or nothing.
    const Lines none = rl::records::activityDetailsBlock(waterSample("WS-01")).lines;
    for (const Case& c : cases) {
        for (const bool withValue : {false, true}) {
            Document e = waterSample("WS-01");
            c.set(e, withValue);
            Lines expected = none;
            if (withValue)
                expected.push_back(c.line);
            Lines got = rl::records::activityDetailsBlock(e).lines;
            // The amount's line stands among the sample lines; only whether it is there counts.
            if (withValue)
                std::stable_partition(got.begin(), got.end(),
                                      [&](const std::string& l) { return l != c.line; });
            // The comparison also proves that no other line changes, and without its value the
            // block must equal the baseline line for line.
            EXPECT_EQ(got, expected) << c.line << (withValue ? "" : " without its value");
        }
    }
}

// These tests drive the screens through the fixture and read the files it writes.
class LineRules : public RecordsTest {};

// A value typed over several lines stays in its line; the file keeps its line grammar.
TEST_F(LineRules, ALineBreakInAValueBecomesABlank)
{
    newFile("a.txt");
    existingTripVisit("RB-RIV-001", "1");
    fieldActivity("A-1");
    // Each CRLF and each lone LF becomes a single blank, so "Riffle\r\nand run\n" is written as
    // "Riffle  and run " and, as the expected line shows, in quotes.
    activity().txtFieldActivityComment.setText("Riffle\r\nand run\n");
    commitSteps();
    rl::steps::writeActivityDetails(program().platform(), program().document());
    EXPECT_NE(batchFile("a.txt").find("Field Activity Comments,\"Riffle  and run \",\r\n"),
              std::string::npos);
}

TEST_F(LineRules, NoResultStillLeavesTheFileInPlace)
{
    for (bool kav : {false, true}) {
        // The format is reset before each pass, so the KAV pass does not start with what the batch
        // pass left.
        RecordsTest::tp.program.work().format = {};
        newFile("empty.txt", kav);
        // The only row has no value, so no result line is written, yet the file must still be
        // created, empty.
        groupRows("FIELDWAT", {{"WT", "Water temperature", "deg C", ""}});
        commitSteps();
        rl::steps::writeEnteredResults(program().platform(), program().document());
        // The folder follows the kind: KAV files go under kav and batch files under batchfile.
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
    // The organization and station are written trimmed, and the station in upper case: "REEDBAY "
    // gives REEDBAY and " rb-riv-001 " gives RB-RIV-001.
    sa.lstOrganization.addItem("REEDBAY ");
    sa.lstOrganization.setListIndex(0);
    sa.txtTripID.setText("SA-TRIP");
    logon().txtTrip.setText("SA-TRIP");
    sa.lblStation.setCaption(" rb-riv-001 ");
    sa.txtVisit.setText("5");
    // As the set-up's "Continue =>" commits it.
    program().document().context.visit = "5";
    fieldActivity("A-1");
    // The set-up clears its date question on the way out: the visit's values alone tell.
    sa.optChangeDateYes.setValue(false);
    // The first pass has no start date and must write no Arrival Date line; the second writes it
    // with the date.
    for (const char* date : {"", "04-16-2024"}) {
        sa.lblStartDate.setCaption(date);
        const Lines lines = rl::records::activityDetailsBlock(committed()).lines;
        // At least one line must follow the four header lines that are compared.
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
                  (Lines{"Organization ID,REEDBAY,", "Trip ID,SA-TRIP,*ADD,",
                         "Station ID,RB-RIV-001,", "Visit Number,5,*ADD,"}));
        EXPECT_EQ(has(lines, "Arrival Date,04-16-2024,"), *date != 0);
    }
    // The same visit again: no visit lines, its dates included.
    program().document().answers.sameVisit = rl::work::Answer::Yes;
    EXPECT_FALSE(
        has(rl::records::activityDetailsBlock(committed()).lines, "Arrival Date,04-16-2024,"));
}

// Field n (from 1) of the record a result row gets.
std::string kavField(const Document& e, std::size_t n,
                     rl::records::KavKind kind = rl::records::KavKind::Sample)
{
    // The record is built for the given kind, so one document can be read as a sample, field or
    // biological record.
    const rl::records::KavRecord record(e, kind);
    // Only the last three of the eight row cells are filled. The single line is split into fields,
    // and n - 1 turns the field number into an index.
    return kavRecords(record.line({"", "", "", "", "", "G", "R", "1"}))[0].at(n - 1);
}

TEST(KavFields, LocationPointCertificationAndLayers)
{
    Document e = waterSample("A-1");
    inKavFile(e);
    e.entered.withLab = true;
    e.visit.locationPoint = "P-9";
    // Field 37 takes the location point for WELL HEAD and END OF PIPE but stays empty for
    // SAMPLING, with the same point held in each case.
    for (const auto& [type, point] : {std::pair<const char*, const char*>{"WELL HEAD", "P-9"},
                                      {"END OF PIPE", "P-9"},
                                      {"SAMPLING", ""}}) {
        e.visit.locationType = type;
        EXPECT_EQ(kavField(e, 37), point) << type;
    }
    // Field 43 is Y for a yes, N for a no and empty when neither is marked, and a field record
    // leaves it empty in all three cases.
    for (const auto& [yes, no, value] : {std::tuple<bool, bool, const char*>{true, false, "Y"},
                                         {false, true, "N"},
                                         {false, false, ""}}) {
        e.lab.certifiedYes = yes;
        e.lab.certifiedNo = no;
        EXPECT_EQ(kavField(e, 43), value);
        EXPECT_EQ(kavField(e, 43, rl::records::KavKind::Field), "") << "a field record has no lab";
    }
    // Indicator A goes to the one field of the chosen layer: 29 for a thermocline, 30 for a
    // pycnocline and 33 for a halocline, and the other two stay empty.
    e.depth.layerIndicator = "A";
    for (const auto& [layer, at] : {std::pair<const char*, std::size_t>{"Thermocline", 29},
                                    {"Pycnocline", 30},
                                    {"Halocline", 33}}) {
        e.depth.layer = layer;
        for (std::size_t n : {29u, 30u, 33u})
            EXPECT_EQ(kavField(e, n), n == at ? "A" : "") << layer << " field " << n;
    }
}

// The laboratory fields come only from details given for the group's results, the collection
// fields only with a sample, whatever the screens still hold.
TEST(KavFields, LaboratoryAndCollectionOnlyWhereTheyBelong)
{
    using rl::records::KavKind;
    using rl::records::KavSource;
    // A biological sample turned into a field activity by flipping its two marks, still read as a
    // biological record.
    Document biologicalField = biologicalSample("A-1");
    biologicalField.activity.sample = false;
    biologicalField.activity.field = true;
    struct Case {
        const char* what;
        Document entry;
        bool withLab;
        KavKind kind;
        KavSource source;
        Lines fields;  // 17, 24, 41, 43, and for a biological record 54
    };
    // Five empty fields, for records that must take none of the leftover screen values.
    const Lines none = {"", "", "", "", ""};
    // The frequency-class case keeps the collection fields 17 and 24 and the gear distance in 54
    // but drops the laboratory fields 41 and 43, even with laboratory details given.
    const Case cases[] = {
        {"sample with laboratory details",
         waterSample("A-1"),
         true,
         KavKind::Sample,
         KavSource::EnteredResults,
         {"GRAB-01", "Alder Ann", "LAB01", "Y", ""}},
        {"sample without them",
         waterSample("A-1"),
         false,
         KavKind::Sample,
         KavSource::EnteredResults,
         {"GRAB-01", "Alder Ann", "", "", ""}},
        {"field measurement", fieldMeasurement("A-1"), true, KavKind::Field,
         KavSource::EnteredResults, none},
        {"biological sample",
         biologicalSample("A-1"),
         true,
         KavKind::Biological,
         KavSource::EnteredResults,
         {"GRAB-01", "Alder Ann", "LAB01", "Y", "0.5"}},
        {"biological field activity", biologicalField, false, KavKind::Biological,
         KavSource::EnteredResults, none},
        {"frequency-class group",
         biologicalSample("A-1"),
         true,
         KavKind::Biological,
         KavSource::FrequencyClassP,
         {"GRAB-01", "Alder Ann", "", "", "0.5"}},
    };
    for (const Case& c : cases) {
        Document e = c.entry;
        inKavFile(e);
        // What the sample, gear and laboratory screens hold from an earlier sample.
        e.collection.procedure = "GRAB-01";
        e.sample.person = "Alder Ann";
        e.gear.fishedDistance = {"0.5", "nmi"};
        e.lab.labId = "LAB01";
        e.lab.certifiedYes = true;
        e.entered.withLab = c.withLab;
        // Writing with no row cells isolates the fields that come from the document itself, and
        // the first record is read.
        const Lines f = kavRecords(rl::records::KavRecord(e, c.kind, c.source).line({}))[0];
        // Zero-based indices 16, 23, 40 and 42 read fields 17, 24, 41 and 43.
        Lines got = {f.at(16), f.at(23), f.at(40), f.at(42)};
        // Field 54 is read only for a biological record, and other kinds compare an empty string
        // in its place.
        got.push_back(c.kind == KavKind::Biological ? f.at(53) : "");
        EXPECT_EQ(got, c.fields) << c.what;
    }
}

// A frequency-class group gets a record per class counted, its values from that class; a group
// whose classes were all deleted still gets its one record, with no class.
TEST(KavFields, AFrequencyClassGroupGetsARecordPerClass)
{
    using rl::records::FrequencyClass;
    struct Case {
        const char* what;
        FrequencyClass kind;
        std::vector<rl::work::ConditionCount> byCondition;
        std::vector<rl::work::PhysicalCount> byClass;
        std::vector<Lines> records;  // fields 70, 71, 76, 77, 78 of each record
    };
    // "male" is written as MALE in field 70 and the count "1,000" stays as typed. Physical classes
    // put their count in 76 and their bounds in 77 and 78, and a group with no classes writes one
    // record with all five fields empty.
    const Case cases[] = {
        {"by sex alone",
         FrequencyClass::ByBiologicalCondition,
         {{"FEMALE", "", "4"}, {"male", "", "1,000"}},
         {{"50", "99", "7"}},
         {{"FEMALE", "", "4", "", ""}, {"MALE", "", "1,000", "", ""}}},
        {"by physical condition",
         FrequencyClass::ByPhysicalCondition,
         {{"FEMALE", "", "4"}},
         {{"50", "99", "7"}, {"100", "149", "2"}},
         {{"", "", "7", "50", "99"}, {"", "", "2", "100", "149"}}},
        {"no classes left", FrequencyClass::ByBiologicalCondition, {}, {}, {{"", "", "", "", ""}}},
    };
    for (const Case& c : cases) {
        Document e = biologicalSample("A-1");
        inKavFile(e);
        rl::work::BioGroup& g = e.bioGroup;
        g.primaryCondition = "SEX";
        // The count last typed is no class of its own.
        g.bCount = g.classCount = "9";
        // The other kind's classes, still on their page, are not this group's.
        g.conditionCounts = c.byCondition;
        g.physicalCounts = c.byClass;
        std::vector<Lines> got;
        // One string comes back per record, each holding a single KAV record.
        for (const std::string& record : rl::records::frequencyClassRecords(e, c.kind)) {
            const Lines f = kavRecords(record)[0];
            // Zero-based indices read fields 70, 71, 76, 77 and 78.
            got.push_back({f.at(69), f.at(70), f.at(75), f.at(76), f.at(77)});
        }
        EXPECT_EQ(got, c.records) << c.what;
    }
}

TEST(KavFields, ZoneCodesAndTheRecordKind)
{
    Document e = waterSample("A-1");
    inKavFile(e);
    // Field 12 takes the code at the start of the zone row, so "AK  Alaska Standard Time" gives
    // AK, and an empty row gives an empty field.
    for (const auto& [row, code] :
         {std::pair<const char*, const char*>{"GMT Greenwich Mean Time", "GMT"},
          {"AK  Alaska Standard Time", "AK"},
          {"", ""}}) {
        e.activity.start.zone = row;
        EXPECT_EQ(kavField(e, 12), code) << row;
    }
    using rl::records::KavKind;
    struct Case {
        const char* what;
        rl::work::Activity activity;
        KavKind kind;
    };
    // A field measurement with its field mark cleared has neither mark set.
    rl::work::Activity unmarked = fieldMeasurement("A-1").activity;
    unmarked.field = false;
    // An activity with neither mark is still read as a field record.
    for (const Case& c : {Case{"field", fieldMeasurement("A-1").activity, KavKind::Field},
                          Case{"sample", waterSample("A-1").activity, KavKind::Sample},
                          Case{"biological", biologicalSample("A-1").activity, KavKind::Biological},
                          Case{"neither mark", unmarked, KavKind::Field}})
        EXPECT_EQ(rl::records::kavKindOf(c.activity), c.kind) << c.what;
}

}  // namespace
}  // namespace test
