// Every field a writer knows, filled at once with a value of its own, so that a line left out
// or two fields swapped show. The writers are handed documents; the last table checks that the
// screens commit those same documents from their controls.
#include <map>

#include "Entries.h"
#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "records/KavRecord.h"
#include "results/WriteSteps.h"

namespace test {
namespace {

using rl::records::KavKind;
using rl::work::Document;

// ---- The documents, each value named once

// The work of a new batch or KAV file of this run with this name.
Document everyFieldFile(const std::string& file, bool kav)
{
    Document d;
    // Assigning through a Work reference copies only the Work base of the document, taking the KAV
    // or batch set-up from entries. Every other part of d stays default-built.
    static_cast<rl::work::Work&>(d) = kav ? entries::kavWork() : entries::batchWork();
    // The name of the file the writers append to; platformFor and the screens' newFile make it.
    d.output.created = file;
    return d;
}

// The visit, the sample activity, its depth, sample options and laboratory, each field holding
// a value no other field holds, as their screens' steps commit them.
Document everyFieldActivity(const std::string& file, bool kav)
{
    Document d = everyFieldFile(file, kav);
    // The trip number 1001 matches the #1001 line of the batch block, and visit 7 gives its Visit
    // Number line.
    d.context.tripNumber = "1001";
    d.context.visit = "7";
    // Most values are named after the KAV field that carries them, such as DATE-04 in field 4.
    // Station sta-02 stays lower case in field 2 but reads STA-02 on the batch line, and the
    // arrival zone PST Pacific Standard Time reads PST.
    d.visit = {.trip = "TRIP-01",
               .tripNumber = "1001",
               .station = "sta-02",
               .arrival = {"DATE-04", "0800", "PST Pacific Standard Time"},
               .departure = {"04-17-2024", "1700", "PDT Pacific Daylight Time"},
               .locationType = "WELL HEAD",
               .locationPoint = "P-37",
               .locationTyped = "P-37",
               .sequence = "SEQ-47"};
    // A chosen project is written by its code alone: "RIVMON  River monitoring" gives Project
    // ID,RIVMON. shown is the project of KAV field 5, and qc 'Y' gives field 25 and the QC
    // Indicator line.
    d.projects = {.chosen = {"RIVMON  River monitoring", "LAKES   Lakes"},
                  .shown = "PRJ-05",
                  .qc = 'Y',
                  .matrix = "MATRIX-39",
                  .chainOfCustody = "COC-40"};
    // Setting sample gives Sample in field 8 and on the Activity Type line. The start zone "Z12
    // start zone" is cut to Z12 both in field 12 and on the Start Time Zone line, and
    // taxonAbundance gives the Intent and Community lines.
    d.activity = {.id = "ACT-06",
                  .replicate = "REP-38",
                  .sample = true,
                  .category = "Created From Sample",
                  .medium = "MEDIUM-07",
                  .mediumShown = "Biological",
                  .comment = "COMMENT-16",
                  .start = {"START-10", "T11", "Z12 start zone"},
                  .stop = {"STOP-13", "T14", "Z15 stop zone"},
                  .parent = "PARENT-53",
                  .taxonAbundance = true,
                  .community = "Fish",
                  .subjectTaxon = "Salmo trutta",
                  .speciesNumber = "3",
                  .bioPart = "Liver"};
    // The layer Halocline names its own batch line, Halocline,H33. Upper depth is in feet and
    // lower depth in metres, matching the options activityScreens clicks.
    d.depth = {.depth = "21.5",
               .unit = "m",
               .upper = "26.5",
               .upperUnit = "ft",
               .lower = "28.5",
               .lowerUnit = "m",
               .relative = "REL-23",
               .zoneType = "ZONE-31",
               .measuredFrom = "FROM-32",
               .layer = "Halocline",
               .layerIndicator = "H33"};
    // Procedure and gear are padded; KAV fields 17 and 18 and their batch lines hold them trimmed.
    d.collection = {.procedure = " PROC-17 ", .gear = " GEAR-18 ", .configuration = "CONF-19"};
    // The padded volume reads Volume,2,VU, and the data file's backslashes are kept inside quotes
    // on its batch line. No sample location is set, so the Location line comes from the visit.
    d.sample = {.volume = " 2 ",
                .volumeUnits = "VU",
                .weight = "W34",
                .weightUnits = "WU35",
                .temperaturePreservation = "Iced",
                .chemicalPreservation = "HNO3",
                .containerSize = "500",
                .containerSizeUnits = "ml",
                .containerColor = "Amber",
                .duration = "15",
                .durationUnits = "min",
                .dataFile = "c:\\data\\x.csv",
                .transport = "TRANS-20",
                .person = "PERSON-24",
                .collectors = {"PERSON-24"}};
    // Every laboratory value is padded, and KAV fields 41 to 46 expect them trimmed. certifiedYes
    // gives Y in field 43.
    d.lab.labId = " LAB-41 ";
    d.lab.batchId = " BATCH-42 ";
    d.lab.certifiedYes = true;
    d.lab.date = " ADATE-44 ";
    d.lab.time = " AT45 ";
    d.lab.zone = " AZ46 ";
    // The laboratory details were given for the group.
    d.entered.withLab = true;
    return d;
}

// The bio result group and the sampling effort added.
Document everyFieldBiological()
{
    // Built on the KAV activity, so fields 1 to 47 keep those values and the group and gear set
    // here fill fields 48 to 80.
    Document d = everyFieldActivity("a.txt", true);
    rl::work::BioGroup& b = d.bioGroup;
    b.intent = "INTENT-48";
    b.community = "COMM-49";
    b.typeShown = "TYPE-65";
    b.id = "GROUP-64";
    b.description = "DESC-66";
    b.count = "C67";
    // The conditions are picked in mixed case, while fields 68 and 69 expect SEX and LIFESTAGE.
    b.primaryCondition = "Sex";
    b.secondaryCondition = "Lifestage";
    // The picked sex and lifestage go to fields 70 and 71, and the plain ones to 74 and 75.
    b.sexPicked = "sex-70";
    b.lifestagePicked = "stage-71";
    b.sex = "sex-74";
    b.lifestage = "stage-75";
    // Class count, lower count and upper count fill fields 76 to 78.
    b.classCount = "N76";
    b.lowerCount = "L77";
    b.upperCount = "U78";
    // A frequency-class group's own taxon, which its results carry too.
    b.subjectTaxon = "TAXON-50";
    b.speciesNumber = "SP51";
    // The activity's biopart as its page holds it for the batch line.
    d.activity.bioPart = "\"PART,52\"";
    // Only the gear values that KAV fields 54 to 63 carry are set; intoCurrent gives Into Current
    // in field 62.
    rl::work::Gear& g = d.gear;
    g.fishedDistance = {"D54", "DU55"};
    g.fishedDuration = {"T56", "TU57"};
    g.samplingDuration = {"S58", "SU59"};
    g.trawlCurrentDirection = "CUR-60";
    g.trawlWindDirection = "WIND-61";
    g.intoCurrent = true;
    g.trapNetComments = "TRAP-63";
    return d;
}

// The activity of a new trip made in this run.
Document everyFieldNewTrip()
{
    Document d = everyFieldActivity("a.txt", false);
    // With no existing trip, the typed trip is written as a new one: Trip ID,NEWTRIP-01,*ADD.
    d.visit.trip = "";
    d.typedTrip = "NEWTRIP-01";
    // Unlike the activity's zones, the trip's zones are written whole on the batch lines. The
    // padded leader is trimmed and the comments holding a comma are quoted.
    d.newTrip = {.start = {"TSTART-02", "T03", "Z04 start zone"},
                 .stop = {"TSTOP-05", "T06", "Z07 stop zone"},
                 .name = "NAME-08",
                 .vehicle = "SHIP-09",
                 .leader = " LEADER-10 ",
                 .comments = "COMMENTS, 11",
                 .origin = "ORIGIN-12",
                 .projectShown = "PRJ-13",
                 // The list keeps the chosen projects sorted.
                 .projects = {"LAKEMON Lake monitoring", "RIVMON  River monitoring"}};
    // The project picked for the new trip's activity; its Project ID line must appear somewhere in
    // the block.
    d.projects.picked = "PICKED-14";
    return d;
}

// The sample's gear on the gear page: every frame's boxes, each quantity with a unit other than
// the one the page starts with, where it has one.
Document everyFieldGear()
{
    Document d = everyFieldActivity("a.txt", false);
    // With this gear type the block ends with the gear lines right after the Person line.
    d.collection.gearType = "Net/Horizontal Tow";
    // Values are numbered 301 to 325 in the order the gear lines are expected. crossCurrent gives
    // Orientation to Current,Cross Current.
    d.gear = {.voltage = "301",
              .currentType = "AC",
              .amperage = "302",
              .passCount = "303",
              .passLength = {"304", "m"},
              .pulseRate = "305",
              .totalEnergizedTime = {"306", "hours"},
              .electroshockComments = "SHOCK, 307",
              .samplingDuration = {"308", "days"},
              .crossCurrent = true,
              .trapNetCurrentDirection = "NETCUR-309",
              .trapNetWindDirection = "NETWIND-310",
              .trapNetComments = "NET-311",
              .trawlStart = "TSTART-312",
              .trawlStartPoint = "TSP-313",
              .trawlStop = "TSTOP-314",
              .trawlStopPoint = "TTP-315",
              .startDepth = {"316", "m"},
              .stopDepth = {"317", "ft"},
              .trawlStartComments = "TSC-318",
              .trawlStopComments = "TTC-319",
              .fishedDuration = {"320", "hours"},
              .fishedDistance = {"321", "km"},
              .boatSpeed = {"322", "knots"},
              .trawlCurrentDirection = "TCUR-323",
              .trawlWindDirection = "TWIND-324",
              .trawlComments = "TRAWL-325"};
    return d;
}

// A group's results with the limits grid and the laboratory, for a batch file of this name.
Document everyFieldResults(const std::string& file, bool lab, bool individuals)
{
    // A batch file with one group GROUP-14 and one result row; enterResults makes the limits row 0
    // used below.
    Document d = everyFieldFile(file, false);
    entries::enterResults(d, "GROUP-14", {{"ROW-1", "NAME-15", "UNITS-10", "GRID-2"}});
    rl::work::LimitRow& limits = d.lab.rows.at(0);
    // No units are typed in the limits row, so its units line takes the group row's UNITS-10,
    // while detection, low and high come from here.
    limits.detection = "DL-11";
    limits.low = "LOW-12";
    limits.high = "HIGH-13";
    d.lab.labId = " LAB-5 ";
    d.lab.batchId = "BATCH-6";
    // certifiedNo gives Lab Certification,N.
    d.lab.certifiedNo = true;
    d.lab.date = "ADATE-7";
    d.lab.time = "AT8";
    d.lab.zone = "AZ9";
    // lab decides whether the laboratory lines follow. The individual case sets it and still
    // expects none.
    d.entered.withLab = lab;
    // The leading space is dropped on the Individual line.
    d.entered.individual = " IND-3";
    d.bioGroup.individuals = individuals;
    if (individuals)
        d.bioGroup.typeName = d.bioGroup.typeShown = "Single Taxon Individuals";
    return d;
}

// A summary group's page, with the classes counted by biological and physical condition.
Document everyFieldBioGroup()
{
    // A batch file of groups; all three group writers append to groups.txt.
    Document d = everyFieldFile("groups.txt", false);
    rl::work::BioGroup& b = d.bioGroup;
    // The padded id reads GROUP-2 on every group's first line.
    b.id = " GROUP-2 ";
    b.subjectTaxon = "TAXON-3";
    b.speciesNumber = "SP4";
    b.count = "C5";
    b.description = "DESC-6";
    b.sex = "SEX-8";
    b.lifestage = "STAGE-9";
    b.primaryCondition = "PRIMARY-10";
    b.secondaryCondition = "SECONDARY-11";
    // The empty secondary value leaves an empty field: Bcount,FIRST-14,,N-14.
    b.conditionCounts = {{"FIRST-14", "", "N-14"}};
    b.physicalCounts = {{"LOW-15", "HIGH-15", "N-15"}};
    b.typeCode = "TYPE-1";
    // The summary's Type Indicator line takes IND-7, while the frequency-class writers put B or P.
    b.typeIndicator = "IND-7";
    b.commonClass = "CLASS-12";
    b.classUnit = "UOM-13";
    return d;
}

// Stand-alone work: the set-up's station and the project picked.
Document everyFieldStandAlone(bool standAlone, const std::string& person)
{
    // The KAV activity keeps the visit station sta-02 and shown project PRJ-05 that the connected
    // case expects.
    Document d = everyFieldActivity("a.txt", true);
    d.mode = standAlone ? rl::work::Mode::StandAlone : rl::work::Mode::Connected;
    // The trailing spaces are dropped in fields 2 and 5, which read RB-RIV-002 and RIVMON.
    d.standAloneVisit.station = "RB-RIV-002 ";
    d.projects.picked = "RIVMON  ";
    // The person replaces PERSON-24 after everyFieldActivity, so field 24 shows how a name with or
    // without a comma is written.
    d.sample.person = person;
    return d;
}

const rl::records::KavRow& everyFieldRow()
{
    // Padded values for the record's result tail. Fields 82 to 88 expect them trimmed, but field
    // 81 keeps the leading space of IND-81.
    static const rl::records::KavRow r{" IND-81", " UNITS ",     " DL ",  " LOW ",
                                       " HIGH ",  " CHARGROUP ", " ROW ", " RESULT "};
    return r;
}

// The fixture of the writers' half; ScreensCommit builds on it for the screens' half.
class EveryField : public RecordsTest {
protected:
    // The platform the writers append through, with the document's file made if missing.
    auto& platformFor(const Document& d)
    {
        // The file is made as KAV or batch by the document's format, so the writers append to the
        // kind of file they write.
        newFile(d.output.created, rl::work::writesKav(d.format));
        // The program's platform, which the write steps are handed.
        return program().platform();
    }
};

// ---- The writers' half

// The fields by number as each record kind carries them; a kind leaves out the numbers it
// keeps empty.
const std::map<int, std::string> kActivityBlock = {
    {1, "TRIP-01"},     {2, "sta-02"},    {3, "VISIT-03"},
    {4, "DATE-04"},     {5, "PRJ-05"},    {6, "ACT-06"},
    {7, "MEDIUM-07"},   {8, "Sample"},    {9, "Created From Sample"},
    {10, "START-10"},   {11, "T11"},      {12, "Z12"},
    {13, "STOP-13"},    {14, "T14"},      {15, "Z15"},
    {16, "COMMENT-16"}, {17, "PROC-17"},  {18, "GEAR-18"},
    {19, "CONF-19"},    {20, "TRANS-20"}, {21, "21.5"},
    {22, "m"},          {23, "REL-23"},   {24, "PERSON-24"},
    {25, "Y"},          {26, "26.5"},     {27, "ft"},
    {28, "28.5"},       {29, ""},         {30, ""},
    {31, "ZONE-31"},    {32, "FROM-32"},  {33, "H33"},
    {34, "W34"},        {35, "WU35"},     {36, "WELL HEAD"},
    {37, "P-37"},       {38, "REP-38"},   {39, "MATRIX-39"},
    {40, "COC-40"},     {41, "LAB-41"},   {42, "BATCH-42"},
    {43, "Y"},          {44, "ADATE-44"}, {45, "AT45"},
    {46, "AZ46"},       {47, "SEQ-47"},
};
// Fields 48 to 88 of a biological record. Fields 72 and 73 hold the class and unit only for a
// group by physical condition, and field 79 stays empty.
const std::map<int, std::string> kBiologicalBlock = {
    {48, "INTENT-48"}, {49, "COMM-49"},   {50, "TAXON-50"}, {51, "SP51"},      {52, "PART,52"},
    {53, "PARENT-53"}, {54, "D54"},       {55, "DU55"},     {56, "T56"},       {57, "TU57"},
    {58, "S58"},       {59, "SU59"},      {60, "CUR-60"},   {61, "WIND-61"},   {62, "Into Current"},
    {63, "TRAP-63"},   {64, "GROUP-64"},  {65, "TYPE-65"},  {66, "DESC-66"},   {67, "C67"},
    {68, "SEX"},       {69, "LIFESTAGE"}, {70, "SEX-70"},   {71, "STAGE-71"},  {72, "CLASS-72"},
    {73, "UOM-73"},    {74, "SEX-74"},    {75, "STAGE-75"}, {76, "N76"},       {77, "L77"},
    {78, "U78"},       {79, ""},          {80, "IND-80"},   {81, " IND-81"},   {82, "UNITS"},
    {83, "DL"},        {84, "LOW"},       {85, "HIGH"},     {86, "CHARGROUP"}, {87, "ROW"},
    {88, "RESULT"},
};
// The sample and field records stop at field 54: after field 47 come the row's units through
// result, without its individual value.
const std::map<int, std::string> kShortTail = {
    {48, "UNITS"},     {49, "DL"},  {50, "LOW"},    {51, "HIGH"},
    {52, "CHARGROUP"}, {53, "ROW"}, {54, "RESULT"},
};

// Builds size fields and sets each numbered field from each part in turn, so later parts win, then
// empties the numbers listed; at throws if a number exceeds size. For example, expected(54,
// {&kActivityBlock, &kShortTail}, {1, 3, 4}) gives fields 1 to 47 from the block and 48 to 54 from
// the tail, with trip, visit and date empty.
Lines expected(std::size_t size, const std::vector<const std::map<int, std::string>*>& parts,
               std::initializer_list<int> empty)
{
    Lines fields(size);
    for (const auto* part : parts)
        for (const auto& [n, v] : *part)
            fields.at(static_cast<std::size_t>(n - 1)) = v;
    for (int n : empty)
        fields.at(static_cast<std::size_t>(n - 1)).clear();
    return fields;
}

TEST_F(EveryField, EachKavFieldHoldsItsOwnSource)
{
    // The biological document, with every one of fields 1 to 88 holding its own value.
    Document d = everyFieldBiological();
    // The class and unit the physical-condition page picked.
    d.bioGroup.typeIndicator = "IND-80";
    d.bioGroup.commonClass = "CLASS-72";
    d.bioGroup.classUnit = "UOM-73";
    // The first record of the line written for kind with the padded row.
    const auto record = [&](KavKind kind) {
        return kavRecords(rl::records::KavRecord(d, kind).line(everyFieldRow()))[0];
    };
    // Only a group by physical condition carries a common class and its unit; a KAV file has
    // no visits of its own: its visit screen commits no number.
    d.context.visit = "";
    // The biological record holds all 88 fields except 3, 72 and 73: no visit, and no class or
    // unit for a record not by physical condition.
    EXPECT_EQ(record(KavKind::Biological),
              expected(88, {&kActivityBlock, &kBiologicalBlock}, {3, 72, 73}));
    // Field 3 is the document's one visit number, for the results entered and a frequency-class
    // group alike.
    d.context.visit = "VISIT-03";
    // With a visit number set, field 3 carries it.
    EXPECT_EQ(record(KavKind::Biological).at(2), "VISIT-03");
    // A frequency-class group's record carries the taxon of its own page.
    const auto classFields = [&](rl::records::KavSource source) {
        const Lines f =
            kavRecords(rl::records::KavRecord(d, KavKind::Biological, source).lineWithoutResult())[0];
        return Lines{f.at(2), f.at(49), f.at(50), f.at(71), f.at(72)};
    };
    // By physical condition, the record carries the class and unit too.
    EXPECT_EQ(classFields(rl::records::KavSource::FrequencyClassP),
              (Lines{"VISIT-03", "TAXON-50", "SP51", "CLASS-72", "UOM-73"}));
    // By biological condition, the class and unit stay empty.
    EXPECT_EQ(classFields(rl::records::KavSource::FrequencyClassB),
              (Lines{"VISIT-03", "TAXON-50", "SP51", "", ""}));
    // A sample record leaves trip, visit and arrival date empty.
    EXPECT_EQ(record(KavKind::Sample), expected(54, {&kActivityBlock, &kShortTail}, {1, 3, 4}));
    // A field record also leaves empty the collection, transport, person, weight, matrix, custody
    // and laboratory fields, and tail fields 48 to 51.
    EXPECT_EQ(record(KavKind::Field), expected(54, {&kActivityBlock, &kShortTail},
                                               {1,  3,  4,  17, 18, 19, 20, 24, 34, 35, 39,
                                                40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 51}));
}

// The result tail of a record written from the result grid, the limits grid and the group.
TEST_F(EveryField, EachKavResultFieldHoldsItsOwnSource)
{
    Document d = everyFieldActivity("a.txt", true);
    // One result row of group GROUP-86, with row ROW-87 and result RESULT-88, each named after the
    // field expected to carry it.
    entries::enterResults(d, "GROUP-86", {{"ROW-87", "NAME", "GROUP-UNITS", "RESULT-88"}});
    rl::work::LimitRow& limits = d.lab.rows.at(0);
    // The limits row's own units are typed, and field 82 expects them rather than the group row's
    // GROUP-UNITS.
    limits.units = "UNITS-82";
    limits.detection = "DL-83";
    limits.low = "LOW-84";
    limits.high = "HIGH-85";
    d.entered.individual = " IND-81";
    // The write step appends to a.txt through the platform, and platformFor makes the file first.
    rl::steps::writeEnteredResults(platformFor(d), d);

    const std::vector<Lines> records = kavRecords(kavFile("a.txt"));
    // One result row gives one record of 88 fields.
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 88u);
    // Indexes 80 to 87 are fields 81 to 88; the individual's leading space is kept here too.
    EXPECT_EQ(Lines(records[0].begin() + 80, records[0].end()),
              (Lines{" IND-81", "UNITS-82", "DL-83", "LOW-84", "HIGH-85", "GROUP-86", "ROW-87",
                     "RESULT-88"}));
}

TEST_F(EveryField, EachActivityDetailsLineHoldsItsOwnSource)
{
    // A batch activity whose block lines are checked whole and in order.
    Document d = everyFieldActivity("a.txt", false);
    // The comment, the depth measured from and the data file are quoted, and the other values are
    // not; STA-02, PST and Z12 show the station in capitals and the zones cut to their first word.
    EXPECT_EQ(rl::records::activityDetailsBlock(d).lines,
              (Lines{
                  "Organization ID,REEDBAY,",
                  "Trip ID,TRIP-01,",
                  "#1001",
                  "Station ID,STA-02,",
                  "Visit Number,7,*ADD,",
                  "Arrival Date,DATE-04,",
                  "Arrival Time,0800,",
                  "Arrival Time Zone,PST,",
                  "Departure Date,04-17-2024,",
                  "Departure Time,1700,",
                  "Departure Time Zone,PDT,",
                  "Activity ID,ACT-06,REP-38,*ADD",
                  "Activity Type,Sample,",
                  "Activity Category,Created From Sample,",
                  "Medium,MEDIUM-07,",
                  "Field Activity Comments,\"COMMENT-16\",",
                  "Start Date,START-10,",
                  "Start Time,T11,",
                  "Start Time Zone,Z12,",
                  "Stop Date,STOP-13,",
                  "Stop Time,T14,",
                  "Stop Time Zone,Z15,",
                  "Project ID,RIVMON,",
                  "Project ID,LAKES,",
                  "QC Indicator,Y,",
                  "Location,WELL HEAD,P-37,",
                  "Sample Matrix,MATRIX-39,",
                  "Chain Of Custody,COC-40,",
                  "Parent ID,PARENT-53,",
                  "Intent,Taxon Abundance,",
                  "Community,Fish,",
                  "Field Activity Subject Taxon,Salmo trutta,sp.3,",
                  "Biopart,Liver,",
                  "Depth,21.5,m,",
                  "Upper Depth,26.5,ft,",
                  "Lower Depth,28.5,m,",
                  "Relative Depth,REL-23,",
                  "Zone Type,ZONE-31,",
                  "Depth Measured From,\"FROM-32\",",
                  "Halocline,H33,",
                  "Volume,2,VU,",
                  "Weight,W34,WU35,",
                  "Temperature Preservation,Iced,",
                  "Chemical Preservation Storage Procedure,HNO3,",
                  "Container Size,500,ml,",
                  "Container Color,Amber,",
                  "Duration Time,15,min,",
                  "Data File Name Location,\"c:\\data\\x.csv\",",
                  "Sample Transport ID,TRANS-20,",
                  "Sample Collection Procedure ID,PROC-17,",
                  "Field Gear ID,GEAR-18,",
                  "Gear Configuration ID,CONF-19,",
                  "Person,PERSON-24,",
              }));

    // Without a location point of the visit, the sample's own location is written.
    // The visit screen commits no listed location of its own; the sample screen's step took it.
    d.visit.locationType = d.visit.locationPoint = d.visit.locationTyped = "";
    // With the visit's location emptied, the sample's listed location gives the Location line.
    d.sample.location = "LOCATION-48";
    const Lines lines = rl::records::activityDetailsBlock(d).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Location,LOCATION-48,"), lines.end());
}

TEST_F(EveryField, EachNewTripLineHoldsItsOwnSource)
{
    // The new trip's block, of which only the first 15 lines are checked whole.
    const Lines lines = rl::records::activityDetailsBlock(everyFieldNewTrip()).lines;
    // Keeps begin() + 15 below within the lines.
    ASSERT_GE(lines.size(), 15u);
    // The trip's lines come right after the organization, in place of a plain Trip ID line. The
    // projects come in the list's sorted order.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 15),
              (Lines{
                  "Organization ID,REEDBAY,",
                  "Trip ID,NEWTRIP-01,*ADD,",
                  "Trip Start Date,TSTART-02,",
                  "Trip Start Time,T03,",
                  "Trip Start Time Zone,Z04 start zone,",
                  "Trip Stop Date,TSTOP-05,",
                  "Trip Stop Time,T06,",
                  "Trip Stop Time Zone,Z07 stop zone,",
                  "Trip Name,NAME-08,",
                  "Trip Vehicle/Ship,SHIP-09,",
                  "Trip Leader,LEADER-10,",
                  "Trip Comments,\"COMMENTS, 11\",",
                  "Trip Origin/Plan Summary,ORIGIN-12,",
                  // The list keeps the chosen projects sorted.
                  "Trip Project ID,LAKEMON,",
                  "Trip Project ID,RIVMON,",
              }));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Project ID,PICKED-14,"), lines.end())
        << "a new trip's activity names the project picked";
}

TEST_F(EveryField, EachGearLineHoldsItsOwnSource)
{
    const Lines lines = rl::records::activityDetailsBlock(everyFieldGear()).lines;
    // The gear lines are the last of the block, right after the Person line.
    const auto person = std::find(lines.begin(), lines.end(), "Person,PERSON-24,");
    ASSERT_NE(person, lines.end());
    // Quantities are written with their unit. The comments and the trawl's current and wind
    // directions are quoted, and the trap net's directions are not.
    EXPECT_EQ(Lines(person + 1, lines.end()),
              (Lines{
                  "Voltage,301,",
                  "Current Type,AC,",
                  "Amperage,302,",
                  "Pass Count,303,",
                  "Pass Length,304,m,",
                  "Pulse Rate,305,",
                  "Total Energized Time,306,hours,",
                  "Electroshock Comments,\"SHOCK, 307\",",
                  "Sampling Duration,308,days,",
                  "Orientation to Current,Cross Current,",
                  "Trap Net Relative Current Direction,NETCUR-309,",
                  "Trap Net Relative Wind Direction,NETWIND-310,",
                  "Trap Net Comments,\"NET-311\",",
                  "Trawl Start,TSTART-312,TSP-313,",
                  "Trawl Stop,TSTOP-314,TTP-315,",
                  "Trawl Start Depth to Bottom,316,m,",
                  "Trawl Stop Depth to Bottom,317,ft,",
                  "Trawl Start Additional Location Comments,\"TSC-318\",",
                  "Trawl Stop Additional Location Comments,\"TTC-319\",",
                  "Fished Duration,320,hours,",
                  "Fished Distance,321,km,",
                  "Boat Speed,322,knots,",
                  "Trawl Relative Current Direction,\"TCUR-323\",",
                  "Trawl Relative Wind Direction,\"TWIND-324\",",
                  "Trawl Comments,\"TRAWL-325\",",
              }));

    // Each orientation to the current alone.
    for (const auto& [flag, line] :
         {std::pair{&rl::work::Gear::downCurrent, "Down Current"},
          {&rl::work::Gear::intoCurrent, "Into Current"},
          {&rl::work::Gear::crossCurrent, "Cross Current"}}) {
        // A fresh activity for each flag, with gear type Net/Non-Tow and no other gear value, so
        // that one orientation is set at a time.
        Document d = everyFieldActivity("a.txt", false);
        d.collection.gearType = "Net/Non-Tow";
        // The pointer to member sets the flag this pass names.
        d.gear.*flag = true;
        Lines orientations;
        for (const std::string& l : rl::records::activityDetailsBlock(d).lines)
            if (l.rfind("Orientation to Current,", 0) == 0)
                orientations.push_back(l);
        // Exactly one orientation line, naming the flag set.
        EXPECT_EQ(orientations, Lines{"Orientation to Current," + std::string(line) + ","});
    }
}

// The results come from the result grid, with the laboratory details added too: the limits
// grid holds no result of its own; an individual's results never take the laboratory lines.
TEST_F(EveryField, EachResultAndLaboratoryLineHoldsItsOwnSource)
{
    struct Case {
        const char* file;
        bool lab, individuals;
        Lines lines;
    } cases[] = {
        {"results.txt", false, false, {"Result,ROW-1,GRID-2,"}},
        {"individual.txt", true, true, {"Individual,IND-3,ROW-1,GRID-2,"}},
        {"lab.txt",
         true,
         false,
         {"Result,ROW-1,GRID-2,", "Result Lab ID,LAB-5,", "Lab Batch ID,BATCH-6,",
          "Lab Certification,N,", "Result Analysis Date,ADATE-7,", "Result Analysis Time,AT8,",
          "Result Analysis Time Zone,AZ9,", "Detection/Quantification Limit Units,UNITS-10,",
          "Detection Limit,DL-11,", "Quantification Limit-Low,LOW-12,",
          "Quantification Limit-High,HIGH-13,"}},
    };
    for (const Case& c : cases) {
        // Each case writes to its own file, so no case's lines reach another's.
        Document d = everyFieldResults(c.file, c.lab, c.individuals);
        rl::steps::writeEnteredResults(platformFor(d), d);
        // Batch lines end with CR LF, and the file must hold nothing but these lines.
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + "\r\n";
        // The whole file is compared, so for the individual case the laboratory lines must be
        // absent even though lab is set.
        EXPECT_EQ(batchFile(c.file), expected) << c.file;
    }
}

// A summary group, a group by biological condition and one by physical condition, each from the
// same page.
TEST_F(EveryField, EachBioResultGroupLineHoldsItsOwnSource)
{
    // The three writers append to the same file in this order, all from the one page.
    Document d = everyFieldBioGroup();
    auto& platform = platformFor(d);
    rl::steps::writeBioResultGroupLines(platform, d);
    rl::steps::writeFrequencyClassGroup(platform, d,
                                        rl::records::FrequencyClass::ByBiologicalCondition);
    rl::steps::writeFrequencyClassGroup(platform, d,
                                        rl::records::FrequencyClass::ByPhysicalCondition);

    // The frequency-class groups write B and P as the type indicator whatever the page holds, and
    // only the physical one writes the common class line.
    const Lines lines = {
        // The summary group.
        "Bio Result Group,GROUP-2,TYPE-1,",
        "Bio Result Group Subject Taxon,TAXON-3,sp.SP4,",
        "Type Indicator,IND-7,",
        "Count,C5,",
        "Bio Result Group Description,DESC-6,",
        "Sex,SEX-8,",
        "Lifestage,STAGE-9,",
        // By biological condition.
        "Bio Result Group,GROUP-2,TYPE-1,",
        "Bio Result Group Subject Taxon,TAXON-3,sp.SP4,",
        "Bio Result Group Description,DESC-6,",
        "Count,C5,",
        "Type Indicator,B,",
        "Bio Condition,PRIMARY-10,SECONDARY-11,",
        "Sex,SEX-8,",
        "Lifestage,STAGE-9,",
        "Bcount,FIRST-14,,N-14,",
        // By physical condition.
        "Bio Result Group,GROUP-2,TYPE-1,",
        "Type Indicator,P,",
        "Count,C5,",
        "Bio Result Group Subject Taxon,TAXON-3,sp.SP4,",
        "Bio Result Group Description,DESC-6,",
        "Sex,SEX-8,",
        "Lifestage,STAGE-9,",
        "Common Class,CLASS-12,UOM-13,",
        "Pcount,LOW-15,HIGH-15,N-15,",
    };
    // Each line is followed by CR LF, as the batch file writes it.
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    EXPECT_EQ(batchFile("groups.txt"), bytes);
}

// Stand-alone work has no visit screen station or project screen pick: the record takes them
// from the stand-alone set-up; the collector reads "last name first name" in both modes.
TEST_F(EveryField, StandAloneRecordsTakeTheSetUpsStationProjectAndCollector)
{
    struct Case {
        bool standAlone;
        const char* person;
        Lines fields;  // 2, 5, 24
    };
    // Connected work takes the visit's station and the shown project, while stand-alone takes the
    // set-up's station and the picked project, trimmed. A comma in the name becomes a space, and a
    // single name stays as it is.
    for (const Case& c : {Case{false, "Varga Ilona", {"sta-02", "PRJ-05", "Varga Ilona"}},
                          Case{true, "Varga,Ilona", {"RB-RIV-002", "RIVMON", "Varga Ilona"}},
                          Case{true, "Varga", {"RB-RIV-002", "RIVMON", "Varga"}}}) {
        const Lines f = kavRecords(
            rl::records::KavRecord(everyFieldStandAlone(c.standAlone, c.person), KavKind::Sample)
                .line(everyFieldRow()))[0];
        // Indexes 1, 4 and 23 are fields 2, 5 and 24.
        EXPECT_EQ((Lines{f.at(1), f.at(4), f.at(23)}), c.fields) << c.person;
    }
}

// ---- The screens' half: the controls of each screen as a person leaves them commit the
// documents the writers were handed above.

// The values the screens commit, a line a field, named so that a field that differs shows.
Lines committedFields(const Document& d)
{
    // Returns one name=value line per committed field in a fixed order, so two documents compare
    // line by line.
    Lines f;
    const auto put = [&f](const char* name, const std::string& v) {
        f.push_back(std::string(name) + "=" + v);
    };
    // Flags read on or off.
    const auto flag = [&](const char* name, bool on) { put(name, on ? "on" : "off"); };
    // A moment reads date|time|zone.
    const auto moment = [&](const char* name, const rl::work::Moment& m) {
        put(name, m.date + "|" + m.time + "|" + m.zone);
    };
    // Each item is followed by |, so an empty list gives an empty value and a list of one item a
    // gives a|.
    const auto list = [&](const char* name, const std::vector<std::string>& items) {
        std::string all;
        for (const std::string& i : items)
            all += i + "|";
        put(name, all);
    };
    // A quantity reads value|unit.
    const auto quantity = [&](const char* name, const rl::work::Quantity& q) {
        put(name, q.value + "|" + q.unit);
    };
    put("mode", d.mode == rl::work::Mode::StandAlone ? "stand-alone" : "connected");
    put("typedTrip", d.typedTrip);
    const rl::work::Visit& v = d.visit;
    put("visit.trip", v.trip), put("visit.tripNumber", v.tripNumber);
    put("visit.station", v.station), put("visit.stationNumber", v.stationNumber);
    moment("visit.arrival", v.arrival), moment("visit.departure", v.departure);
    put("visit.locationType", v.locationType), put("visit.locationPoint", v.locationPoint);
    put("visit.locationTyped", v.locationTyped), put("visit.locationListed", v.locationListed);
    put("visit.sequence", v.sequence), put("visit.installation", v.installation);
    put("visit.operatingPeriod", v.operatingPeriod), put("visit.projectId", v.projectId);
    put("visit.projectName", v.projectName);
    const rl::work::StandAloneVisit& s = d.standAloneVisit;
    put("standAlone.trip", s.trip), put("standAlone.station", s.station);
    moment("standAlone.arrival", s.arrival), moment("standAlone.departure", s.departure);
    const rl::work::NewTrip& t = d.newTrip;
    put("newTrip.id", t.id), moment("newTrip.start", t.start), moment("newTrip.stop", t.stop);
    put("newTrip.name", t.name), put("newTrip.vehicle", t.vehicle);
    put("newTrip.leader", t.leader), put("newTrip.comments", t.comments);
    put("newTrip.origin", t.origin), put("newTrip.projectShown", t.projectShown);
    list("newTrip.projects", t.projects);
    const rl::work::Activity& a = d.activity;
    put("activity.id", a.id), put("activity.replicate", a.replicate);
    flag("activity.sample", a.sample), flag("activity.field", a.field);
    put("activity.category", a.category), put("activity.medium", a.medium);
    put("activity.mediumShown", a.mediumShown), put("activity.comment", a.comment);
    moment("activity.start", a.start), moment("activity.stop", a.stop);
    put("activity.parent", a.parent), list("activity.parents", a.parents);
    flag("activity.individual", a.individual), flag("activity.taxonAbundance", a.taxonAbundance);
    flag("activity.tissue", a.tissue), put("activity.community", a.community);
    put("activity.subjectTaxon", a.subjectTaxon), put("activity.speciesNumber", a.speciesNumber);
    put("activity.bioPart", a.bioPart);
    const rl::work::Projects& p = d.projects;
    list("projects.chosen", p.chosen), put("projects.picked", p.picked);
    // A qc of the zero character gives an empty value; any other qc gives its one character.
    put("projects.shown", p.shown), put("projects.qc", p.qc ? std::string(1, p.qc) : "");
    put("projects.matrix", p.matrix), put("projects.chainOfCustody", p.chainOfCustody);
    const rl::work::Depth& dp = d.depth;
    put("depth.depth", dp.depth), put("depth.unit", dp.unit);
    put("depth.upper", dp.upper), put("depth.upperUnit", dp.upperUnit);
    put("depth.lower", dp.lower), put("depth.lowerUnit", dp.lowerUnit);
    put("depth.relative", dp.relative), put("depth.zoneType", dp.zoneType);
    put("depth.measuredFrom", dp.measuredFrom), put("depth.layer", dp.layer);
    put("depth.layerIndicator", dp.layerIndicator);
    const rl::work::Collection& c = d.collection;
    put("collection.procedure", c.procedure), put("collection.gear", c.gear);
    put("collection.configuration", c.configuration), put("collection.gearType", c.gearType);
    const rl::work::Sample& sm = d.sample;
    put("sample.volume", sm.volume), put("sample.volumeUnits", sm.volumeUnits);
    put("sample.weight", sm.weight), put("sample.weightUnits", sm.weightUnits);
    put("sample.temperaturePreservation", sm.temperaturePreservation);
    put("sample.chemicalPreservation", sm.chemicalPreservation);
    put("sample.containerSize", sm.containerSize);
    put("sample.containerSizeUnits", sm.containerSizeUnits);
    put("sample.containerColor", sm.containerColor), put("sample.duration", sm.duration);
    put("sample.durationUnits", sm.durationUnits), put("sample.location", sm.location);
    put("sample.dataFile", sm.dataFile), put("sample.transport", sm.transport);
    put("sample.person", sm.person), list("sample.collectors", sm.collectors);
    put("sample.lastNameTyped", sm.lastNameTyped);
    const rl::work::Gear& g = d.gear;
    put("gear.voltage", g.voltage), put("gear.currentType", g.currentType);
    put("gear.amperage", g.amperage), put("gear.passCount", g.passCount);
    quantity("gear.passLength", g.passLength), put("gear.pulseRate", g.pulseRate);
    quantity("gear.totalEnergizedTime", g.totalEnergizedTime);
    put("gear.electroshockComments", g.electroshockComments);
    quantity("gear.samplingDuration", g.samplingDuration);
    flag("gear.downCurrent", g.downCurrent), flag("gear.intoCurrent", g.intoCurrent);
    flag("gear.crossCurrent", g.crossCurrent);
    put("gear.trapNetCurrentDirection", g.trapNetCurrentDirection);
    put("gear.trapNetWindDirection", g.trapNetWindDirection);
    put("gear.trapNetComments", g.trapNetComments), put("gear.trawlStart", g.trawlStart);
    put("gear.trawlStartPoint", g.trawlStartPoint), put("gear.trawlStop", g.trawlStop);
    put("gear.trawlStopPoint", g.trawlStopPoint), quantity("gear.startDepth", g.startDepth);
    quantity("gear.stopDepth", g.stopDepth);
    put("gear.trawlStartComments", g.trawlStartComments);
    put("gear.trawlStopComments", g.trawlStopComments);
    quantity("gear.fishedDuration", g.fishedDuration);
    quantity("gear.fishedDistance", g.fishedDistance), quantity("gear.boatSpeed", g.boatSpeed);
    put("gear.trawlCurrentDirection", g.trawlCurrentDirection);
    put("gear.trawlWindDirection", g.trawlWindDirection), put("gear.trawlComments", g.trawlComments);
    // Each group row reads rowId|name|units.
    put("group.id", d.group.id);
    for (const rl::work::GroupRow& r : d.group.rows)
        put("group.row", r.rowId + "|" + r.name + "|" + r.units);
    flag("group.habitat", d.group.habitat), flag("group.labSample", d.group.labSample);
    put("group.lineId", d.group.lineId);
    // The result grid's empty rows are no results.
    for (const rl::work::ResultRow& r : d.entered.rows)
        if (!r.rowId.empty() || !r.result.empty())
            put("entered.row", r.rowId + "|" + r.result);
    flag("entered.withLab", d.entered.withLab), put("entered.individual", d.entered.individual);
    // Every limits row is listed, whether empty or not.
    for (const rl::work::LimitRow& r : d.lab.rows)
        put("lab.row", r.rowId + "|" + r.name + "|" + r.units + "|" + r.detection + "|" + r.low +
                           "|" + r.high);
    const rl::work::BioGroup& b = d.bioGroup;
    put("bio.intent", b.intent), put("bio.community", b.community);
    put("bio.subjectTaxon", b.subjectTaxon), put("bio.speciesNumber", b.speciesNumber);
    put("bio.id", b.id), put("bio.typeCode", b.typeCode), put("bio.typeName", b.typeName);
    put("bio.typeShown", b.typeShown), put("bio.description", b.description);
    put("bio.count", b.count), put("bio.primaryCondition", b.primaryCondition);
    put("bio.secondaryCondition", b.secondaryCondition), put("bio.sexPicked", b.sexPicked);
    put("bio.lifestagePicked", b.lifestagePicked), put("bio.commonClass", b.commonClass);
    put("bio.classUnit", b.classUnit), put("bio.sex", b.sex), put("bio.lifestage", b.lifestage);
    put("bio.classCount", b.classCount), put("bio.bCount", b.bCount);
    put("bio.lowerCount", b.lowerCount), put("bio.upperCount", b.upperCount);
    put("bio.typeIndicator", b.typeIndicator), flag("bio.individuals", b.individuals);
    // Condition counts read primary|secondary|count, and physical counts read lower|upper|count.
    for (const rl::work::ConditionCount& n : b.conditionCounts)
        put("bio.conditionCount", n.primaryValue + "|" + n.secondaryValue + "|" + n.count);
    for (const rl::work::PhysicalCount& n : b.physicalCounts)
        put("bio.physicalCount", n.lower + "|" + n.upper + "|" + n.count);
    return f;
}

// A screens' row: the document the writers were handed, and the controls that commit it.
class ScreensCommit : public EveryField,
                      public ::testing::WithParamInterface<std::pair<const char*, std::size_t>> {
public:
    using Fill = void (*)(ScreensCommit&, const Document&);
    // built makes the document the writers were handed, and fill sets the screens' controls to it.
    struct Row {
        Document (*built)();
        Fill fill;
    };
    // Defined after everyFieldGearFacing; its table is built once, on first use.
    static const std::vector<Row>& rows();

    // The visit, the projects, the activity, its sample and depth as the person left them.
    static void activityScreens(ScreensCommit& t, const Document& d)
    {
        // The file is made first, in the document's format, before any control is set.
        t.newFile(d.output.created, rl::work::writesKav(d.format));
        t.start().lblTripSelect.setCaption(d.visit.trip);
        // The context has no control here, so it is copied straight into the program's document.
        t.program().document().context = d.context;
        t.start().lblStationIDSelect.setCaption(d.visit.station);
        t.start().lblStartDate.setCaption(d.visit.arrival.date);
        t.start().lblStartTime.setCaption(d.visit.arrival.time);
        t.start().lblStartTimeZone.setCaption(d.visit.arrival.zone);
        t.start().lblStopDate.setCaption(d.visit.departure.date);
        t.start().lblStopTime.setCaption(d.visit.departure.time);
        t.start().lblStopTimeZone.setCaption(d.visit.departure.zone);
        t.start().lblALP.setCaption(d.visit.locationType);
        t.start().lblAlpPoint.setCaption(d.visit.locationPoint);
        // A hook given the visit as the person left it. It copies the typed location and the
        // sequence, which no control here sets, from the copy of d's visit the lambda holds.
        t.visitAsLeft = [v = d.visit](rl::work::Visit& left) {
            left.locationTyped = v.locationTyped;
            left.sequence = v.sequence;
        };

        t.project().lblProjectID.setCaption(d.projects.shown);
        // Cleared first, so the list holds only the chosen projects.
        t.project().lstSelectedProjects.clear();
        for (const std::string& item : d.projects.chosen)
            t.project().lstSelectedProjects.addItem(item);
        // optYes stands for qc Y.
        t.project().optYes.setValue(true);
        t.project().lblMatrix.setCaption(d.projects.matrix);
        t.project().txtChainOfCustody.setText(d.projects.chainOfCustody);

        rl::frmActivity& a = t.activity();
        a.optSample.setValue(true);
        a.txtNewActivity.setText(d.activity.id);
        a.txtReplicate.setText(d.activity.replicate);
        a.lblSelectedMedium.setCaption(d.activity.medium);
        a.lblMediumDisplay.setCaption(d.activity.mediumShown);
        a.lblActivityCategory.setCaption(d.activity.category);
        a.lblActStartDate.setCaption(d.activity.start.date);
        a.lblActStartTime.setCaption(d.activity.start.time);
        a.lblActStartTimeZone.setCaption(d.activity.start.zone);
        a.lblActStopDate.setCaption(d.activity.stop.date);
        a.lblActStopTime.setCaption(d.activity.stop.time);
        a.lblActStopTimeZone.setCaption(d.activity.stop.zone);
        a.txtFieldActivityComment.setText(d.activity.comment);
        a.txtParentID.setText(d.activity.parent);
        // Checked to match taxonAbundance set in everyFieldActivity.
        a.chkTaxonAbundance.setValue(1);
        a.lblCommunity.setCaption(d.activity.community);
        a.cmbSubjectTaxon.setText(d.activity.subjectTaxon);
        a.txtSpeciesNumber.setText(d.activity.speciesNumber);
        a.lblBioPart.setCaption(d.activity.bioPart);

        rl::frmSample& s = t.sample();
        s.lblSampleCollectionProcedureID.setCaption(d.collection.procedure);
        s.lblFieldGearIDSelected.setCaption(d.collection.gear);
        s.lblGearConfiguration.setCaption(d.collection.configuration);
        s.txtDepth.setText(d.depth.depth);
        // The three unit options match the m, ft and m of everyFieldActivity; changing those units
        // means changing these options too.
        s.optMeters.setValue(true);
        s.lblRelativeDepth.setCaption(d.depth.relative);
        s.txtUpperDepth.setText(d.depth.upper);
        s.optUpperDepthFeet.setValue(true);
        s.txtLowerDepth.setText(d.depth.lower);
        s.optLowerDepthMeters.setValue(true);
        s.lblZoneType.setCaption(d.depth.zoneType);
        s.txtDepthMeasuredFrom.setText(d.depth.measuredFrom);
        s.lblCline.setCaption(d.depth.layer);
        s.lblClineIndicator.setCaption(d.depth.layerIndicator);

        rl::frmSampleOptions& o = t.options();
        o.lblSampleTransportID.setCaption(d.sample.transport);
        o.lblSelectedPerson.setCaption(d.sample.person);
        for (const std::string& person : d.sample.collectors)
            o.lstSelectedPersonnel.addItem(person);
        o.txtSampleWeight.setText(d.sample.weight);
        o.lblWeightUnits.setCaption(d.sample.weightUnits);
        o.txtSampleVolume.setText(d.sample.volume);
        o.lblVolumeUnits.setCaption(d.sample.volumeUnits);
        o.lblTemperaturePreservation.setCaption(d.sample.temperaturePreservation);
        o.txtChemicalPreservation.setText(d.sample.chemicalPreservation);
        o.txtContainerSize.setText(d.sample.containerSize);
        o.lblContainerSizeUnits.setCaption(d.sample.containerSizeUnits);
        o.lblContainerColor.setCaption(d.sample.containerColor);
        o.txtDuration.setText(d.sample.duration);
        o.lblDurationUnits.setCaption(d.sample.durationUnits);
        o.txtDataFileNameLocation.setText(d.sample.dataFile);
        // The sample's location is the one the visit's point list held.
        t.program().document().visit.locationListed = d.sample.location;
        // Reads depth, collection and sample back from the screens, and must come after all their
        // controls are set.
        t.commitSample();
        // The laboratory step was taken for the group.
        t.program().document().lab = d.lab;
        t.labGiven = d.entered.withLab;
    }
    // The depth, collection and sample as their screens' steps commit them.
    void commitSample()
    {
        rl::work::Document& d = program().document();
        // Each call replaces a whole part of the document, so anything set directly on depth,
        // collection or sample before this is lost.
        d.depth = sample().depthValues();
        d.collection = sample().collectionValues();
        d.sample = options().sampleValues();
    }
    // The bio result group's page and the sampling effort, after the activity.
    static void biologicalScreens(ScreensCommit& t, const Document& d)
    {
        activityScreens(t, d);
        const rl::work::BioGroup& b = d.bioGroup;
        rl::frmResult& r = t.result();
        // The activity values the result page shows: intent, community and the group type shown.
        r.holdActivityShown(
            {.intent = b.intent, .community = b.community, .groupType = b.typeShown});
        r.txtBioResultGroup.setText(b.id);
        r.txtResultGroupDescription.setText(b.description);
        r.txtCount.setText(b.count);
        r.lblPrimaryBioCondition.setCaption(b.primaryCondition);
        r.lblSecondaryBioCondition.setCaption(b.secondaryCondition);
        r.lblSexSelection.setCaption(b.sexPicked);
        r.lblSelectedLifestage.setCaption(b.lifestagePicked);
        r.lblSex.setCaption(b.sex);
        r.lblLifeStage.setCaption(b.lifestage);
        r.txtClassResultCount.setText(b.classCount);
        r.txtLowerCount.setText(b.lowerCount);
        r.txtUpperCount.setText(b.upperCount);
        // The visit its page shows is not the group's own.
        r.lblVisit.setCaption("GVISIT-03");
        r.cmbSubjectTaxon.setText(b.subjectTaxon);
        r.txtSpeciesNumber.setText(b.speciesNumber);
        // The biopart with its quotes, as the activity page holds it for the batch line.
        t.activity().lblBioPart.setCaption(d.activity.bioPart);
        // No gear controls are filled here, so the gear is copied straight in.
        t.program().document().gear = d.gear;
    }
    // A new trip's page, and the project picked for its activity.
    static void newTripScreens(ScreensCommit& t, const Document& d)
    {
        activityScreens(t, d);
        // Set to the empty trip of everyFieldNewTrip, so the trip typed on the log-on screen
        // counts as new.
        t.start().lblTripSelect.setCaption(d.visit.trip);
        t.logon().txtTrip.setText(d.typedTrip);
        rl::frmNewTrip& trip = t.program().frmNewTrip();
        trip.lblNewTripStartDate.setCaption(d.newTrip.start.date);
        trip.lblNewTripStartTime.setCaption(d.newTrip.start.time);
        trip.lblNewTripStartTimeZone.setCaption(d.newTrip.start.zone);
        trip.lblNewTripStopDate.setCaption(d.newTrip.stop.date);
        trip.lblNewTripStopTime.setCaption(d.newTrip.stop.time);
        trip.lblNewTripStopTimeZone.setCaption(d.newTrip.stop.zone);
        trip.txtTripName.setText(d.newTrip.name);
        trip.txtTripVehicle.setText(d.newTrip.vehicle);
        trip.txtTripLeader.setText(d.newTrip.leader);
        trip.txtTripComments.setText(d.newTrip.comments);
        trip.txtTripOrigin.setText(d.newTrip.origin);
        trip.lblTripProjectID.setCaption(d.newTrip.projectShown);
        // Added in the other order: the list keeps them sorted.
        for (auto item = d.newTrip.projects.rbegin(); item != d.newTrip.projects.rend(); ++item)
            trip.lstSelectedTripProjects.addItem(*item);
        // The picked project's caption on the project screen.
        t.project().lblSelectedProjectId.setCaption(d.projects.picked);
    }
    // Every frame's boxes of the gear page filled, and taken on with "Continue =>".
    static void gearScreens(ScreensCommit& t, const Document& d)
    {
        activityScreens(t, d);
        // The gear type, set directly, decides which frames the gear page holds.
        t.program().document().collection.gearType = d.collection.gearType;
        // The gear page is opened beside the others before its boxes are filled.
        t.program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
        const rl::work::Gear& g = d.gear;
        rl::frmBiological& b = t.gear();
        b.txtVoltage.setText(g.voltage);
        b.optAC.setValue(true);
        b.txtAmperage.setText(g.amperage);
        b.txtPassCount.setText(g.passCount);
        b.txtPassLength.setText(g.passLength.value);
        b.optPassLengthMeters.setValue(true);
        b.txtPulseRate.setText(g.pulseRate);
        b.txtTotalEnergizedTime.setText(g.totalEnergizedTime.value);
        b.optTotalEnergizedTimeHours.setValue(true);
        b.txtElectroshockComments.setText(g.electroshockComments);
        b.txtSamplingDuration.setText(g.samplingDuration.value);
        b.optSamplingDurationDays.setValue(true);
        // One orientation at a time: the one checked last clears the others checked before.
        const std::pair<ui::CheckBox*, bool> orientations[] = {
            {&b.chkDownCurrent, g.downCurrent},
            {&b.chkIntoCurrent, g.intoCurrent},
            {&b.chkCrossCurrent, g.crossCurrent}};
        // Unchecked boxes are set first and checked ones last, so the checked one clears the rest.
        // For crossCurrent alone, down and into are set first, and then cross leaves only itself
        // on.
        for (bool last : {false, true})
            for (const auto& [box, checked] : orientations)
                if (checked == last)
                    box->setValue(1);
        b.txtTrapNetCurrentDirection.setText(g.trapNetCurrentDirection);
        b.txtTrapNetWindDirection.setText(g.trapNetWindDirection);
        b.txtTrapNetComments.setText(g.trapNetComments);
        // Adds the start value to the list and selects it as the last item.
        b.lstTrawlStart.addItem(g.trawlStart);
        b.lstTrawlStart.setListIndex(b.lstTrawlStart.listCount() - 1);
        b.txtTrawlStartALP.setText(g.trawlStartPoint);
        b.lstTrawlStop.addItem(g.trawlStop);
        b.lstTrawlStop.setListIndex(b.lstTrawlStop.listCount() - 1);
        b.txtTrawlStopALP.setText(g.trawlStopPoint);
        b.txtStartDepth.setText(g.startDepth.value);
        b.optStartDepthMeters.setValue(true);
        b.txtStopDepth.setText(g.stopDepth.value);
        b.txtTrawlStartComments.setText(g.trawlStartComments);
        b.txtTrawlStopComments.setText(g.trawlStopComments);
        b.txtFishedDuration.setText(g.fishedDuration.value);
        b.optFishedDurationHours.setValue(true);
        b.txtFishedDistance.setText(g.fishedDistance.value);
        b.optFishedDistanceKilometers.setValue(true);
        b.txtBoatSpeed.setText(g.boatSpeed.value);
        b.optBoatSpeedKnots.setValue(true);
        b.txtTrawlRelativeCurrentDirection.setText(g.trawlCurrentDirection);
        b.txtTrawlRelativeWindDirection.setText(g.trawlWindDirection);
        b.txtTrawlComments.setText(g.trawlComments);
        // Clicking Continue commits the gear page to the document.
        t.tp.user.click(b.cmdContinue);
    }
    // A group picked, its results typed in the result grid, an individual's group marked.
    static void resultScreens(ScreensCommit& t, const Document& d)
    {
        // The batch file is made with the one-argument newFile.
        t.newFile(d.output.created);
        std::vector<RecordsTest::Row> rows;
        // entered.rows is read at the same index as group.rows, so each grid row takes its result
        // beside its row id, name and units.
        for (std::size_t i = 0; i < d.group.rows.size(); ++i)
            rows.push_back({d.group.rows[i].rowId, d.group.rows[i].name, d.group.rows[i].units,
                            d.entered.rows[i].result});
        // groupRows picks the group and types its rows in the result grid.
        t.groupRows(d.group.id, rows);
        // The limits as the laboratory step typed them.
        t.program().document().lab = d.lab;
        t.labGiven = d.entered.withLab;
        t.entry().txtIndividual.setText(d.entered.individual);
        // chkSTI marks the group as one of individuals.
        t.result().chkSTI.setValue(d.bioGroup.individuals ? 1 : 0);
    }
    // A summary group's page; the classes and type as their own pages commit them.
    static void bioGroupScreens(ScreensCommit& t, const Document& d)
    {
        t.newFile(d.output.created);
        const rl::work::BioGroup& b = d.bioGroup;
        rl::frmResult& r = t.result();
        // Only the summary page's boxes are filled; the test copies counts, type and class after
        // the commit.
        r.txtBioResultGroup.setText(b.id);
        r.cmbSubjectTaxon.setText(b.subjectTaxon);
        r.txtSpeciesNumber.setText(b.speciesNumber);
        r.txtCount.setText(b.count);
        r.txtResultGroupDescription.setText(b.description);
        r.lblSex.setCaption(b.sex);
        r.lblLifeStage.setCaption(b.lifestage);
        r.lblPrimaryBioCondition.setCaption(b.primaryCondition);
        r.lblSecondaryBioCondition.setCaption(b.secondaryCondition);
    }
    // The stand-alone set-up's station, the project picked and the collector.
    static void standAloneScreens(ScreensCommit& t, const Document& d)
    {
        activityScreens(t, d);
        // The set-up's station, padded as the document holds it.
        t.program().frmStandAlone().lblStation.setCaption(d.standAloneVisit.station);
        t.project().lblSelectedProjectId.setCaption(d.projects.picked);
        // The log-on check gives the mode.
        t.logon().chkStandAlone.setValue(d.mode == rl::work::Mode::StandAlone ? 1 : 0);
        t.options().lblSelectedPerson.setCaption(d.sample.person);
        // Committed again so that the person set here replaces the one activityScreens committed.
        t.commitSample();
    }
};

// The gear page with another orientation to the current checked.
template <bool rl::work::Gear::*checked>
Document everyFieldGearFacing()
{
    // Starts from the cross-current gear page and swaps that orientation for the one the template
    // argument names.
    Document d = everyFieldGear();
    d.gear.crossCurrent = false;
    d.gear.*checked = true;
    return d;
}

const std::vector<ScreensCommit::Row>& ScreensCommit::rows()
{
    // Each row's index is the number the instantiation below gives it, so both must stay in the
    // same order.
    static const std::vector<Row> all = {
        {[] { return everyFieldActivity("a.txt", false); }, &activityScreens},
        {[] { return everyFieldActivity("a.txt", true); }, &activityScreens},
        {&everyFieldBiological, &biologicalScreens},
        {&everyFieldNewTrip, &newTripScreens},
        {&everyFieldGear, &gearScreens},
        {&everyFieldGearFacing<&rl::work::Gear::downCurrent>, &gearScreens},
        {&everyFieldGearFacing<&rl::work::Gear::intoCurrent>, &gearScreens},
        {[] { return everyFieldResults("results.txt", false, false); }, &resultScreens},
        {[] { return everyFieldResults("individual.txt", true, true); }, &resultScreens},
        {[] { return everyFieldResults("lab.txt", true, false); }, &resultScreens},
        {&everyFieldBioGroup, &bioGroupScreens},
        {[] { return everyFieldStandAlone(true, "Varga,Ilona"); }, &standAloneScreens},
    };
    return all;
}

TEST_P(ScreensCommit, EachControlCommitsTheFieldTheWritersRead)
{
    // The parameter's number picks the row.
    const Row& row = rows().at(GetParam().second);
    const Document built = row.built();
    // fill sets the controls, and commitSteps and commitResults then commit them to the program's
    // document.
    row.fill(*this, built);
    commitSteps();
    commitResults();
    // The classes and type of a group as their own pages (not the result page) commit them.
    program().document().bioGroup.conditionCounts = built.bioGroup.conditionCounts;
    program().document().bioGroup.physicalCounts = built.bioGroup.physicalCounts;
    program().document().bioGroup.typeCode = built.bioGroup.typeCode;
    program().document().bioGroup.typeIndicator = built.bioGroup.typeIndicator;
    program().document().bioGroup.commonClass = built.bioGroup.commonClass;
    program().document().bioGroup.classUnit = built.bioGroup.classUnit;
    const Lines screens = committedFields(program().document());
    const Lines expected = committedFields(built);
    // Compared field by field up to the longer list, with an absent line read as empty, so each
    // differing field fails on its own.
    for (std::size_t i = 0; i < std::max(screens.size(), expected.size()); ++i)
        EXPECT_EQ(i < screens.size() ? screens[i] : "", i < expected.size() ? expected[i] : "");
}

// The names give each instance its test name, and the numbers index rows().
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreensCommit,
    ::testing::Values(std::pair{"batchActivity", 0u}, std::pair{"kavActivity", 1u},
                      std::pair{"biological", 2u}, std::pair{"newTrip", 3u},
                      std::pair{"gear", 4u}, std::pair{"gearDownCurrent", 5u},
                      std::pair{"gearIntoCurrent", 6u}, std::pair{"results", 7u},
                      std::pair{"individual", 8u}, std::pair{"lab", 9u},
                      std::pair{"bioGroup", 10u}, std::pair{"standAlone", 11u}),
    [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace test
