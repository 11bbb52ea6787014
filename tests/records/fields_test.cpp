// Every field a writer knows, filled at once with a value of its own, so that a line left out
// or two fields swapped show.
#include <map>

#include "RecordsFixture.h"
#include "records/ActivityDetails.h"
#include "records/KavRecord.h"
#include "results/WriteSteps.h"

namespace test {
namespace {

using rl::records::KavKind;

class EveryField : public RecordsTest {
protected:
    // The visit, the sample activity, its depth, sample options and laboratory, each field
    // holding a value no other field holds.
    void fillActivity()
    {
        start().lblTripSelect.setCaption("TRIP-01");
        program().document().context.tripNumber = "1001";
        start().lblStationIDSelect.setCaption("sta-02");
        program().document().context.visit = "7";
        start().lblStartDate.setCaption("DATE-04");
        start().lblStartTime.setCaption("0800");
        start().lblStartTimeZone.setCaption("PST Pacific Standard Time");
        start().lblStopDate.setCaption("04-17-2024");
        start().lblStopTime.setCaption("1700");
        start().lblStopTimeZone.setCaption("PDT Pacific Daylight Time");
        start().lblALP.setCaption("WELL HEAD");
        start().lblAlpPoint.setCaption("P-37");
        visitAsLeft = [](rl::work::Visit& v) {
            v.locationTyped = "P-37";
            v.sequence = "SEQ-47";
        };

        project().lblProjectID.setCaption("PRJ-05");
        project().lstSelectedProjects.clear();
        project().lstSelectedProjects.addItem("RIVMON  River monitoring");
        project().lstSelectedProjects.addItem("LAKES   Lakes");
        project().optYes.setValue(true);
        project().lblMatrix.setCaption("MATRIX-39");
        project().txtChainOfCustody.setText("COC-40");

        activity().optSample.setValue(true);
        activity().txtNewActivity.setText("ACT-06");
        activity().txtReplicate.setText("REP-38");
        activity().lblSelectedMedium.setCaption("MEDIUM-07");
        activity().lblMediumDisplay.setCaption("Biological");
        activity().lblActivityCategory.setCaption("Created From Sample");
        activity().lblActStartDate.setCaption("START-10");
        activity().lblActStartTime.setCaption("T11");
        activity().lblActStartTimeZone.setCaption("Z12 start zone");
        activity().lblActStopDate.setCaption("STOP-13");
        activity().lblActStopTime.setCaption("T14");
        activity().lblActStopTimeZone.setCaption("Z15 stop zone");
        activity().txtFieldActivityComment.setText("COMMENT-16");
        activity().txtParentID.setText("PARENT-53");
        activity().chkTaxonAbundance.setValue(1);
        activity().lblCommunity.setCaption("Fish");
        activity().cmbSubjectTaxon.setText("Salmo trutta");
        activity().txtSpeciesNumber.setText("3");
        activity().lblBioPart.setCaption("Liver");

        sample().lblSampleCollectionProcedureID.setCaption(" PROC-17 ");
        sample().lblFieldGearIDSelected.setCaption(" GEAR-18 ");
        sample().lblGearConfiguration.setCaption("CONF-19");
        sample().txtDepth.setText("21.5");
        sample().optMeters.setValue(true);
        sample().lblRelativeDepth.setCaption("REL-23");
        sample().txtUpperDepth.setText("26.5");
        sample().optUpperDepthFeet.setValue(true);
        sample().txtLowerDepth.setText("28.5");
        sample().optLowerDepthMeters.setValue(true);
        sample().lblZoneType.setCaption("ZONE-31");
        sample().txtDepthMeasuredFrom.setText("FROM-32");
        sample().lblCline.setCaption("Halocline");
        sample().lblClineIndicator.setCaption("H33");

        options().lblSampleTransportID.setCaption("TRANS-20");
        options().lblSelectedPerson.setCaption("PERSON-24");
        options().lstSelectedPersonnel.addItem("PERSON-24");
        options().txtSampleWeight.setText("W34");
        options().lblWeightUnits.setCaption("WU35");
        options().txtSampleVolume.setText(" 2 ");
        options().lblVolumeUnits.setCaption("VU");
        options().lblTemperaturePreservation.setCaption("Iced");
        options().txtChemicalPreservation.setText("HNO3");
        options().txtContainerSize.setText("500");
        options().lblContainerSizeUnits.setCaption("ml");
        options().lblContainerColor.setCaption("Amber");
        options().txtDuration.setText("15");
        options().lblDurationUnits.setCaption("min");
        options().txtDataFileNameLocation.setText("c:\\data\\x.csv");

        // The depth, collection and sample as their screens' steps commit them.
        rl::work::Document& d = program().document();
        d.depth = sample().depthValues();
        d.collection = sample().collectionValues();
        d.sample = options().sampleValues();

        d.lab.labId = " LAB-41 ";
        d.lab.batchId = " BATCH-42 ";
        d.lab.certifiedYes = true;
        d.lab.date = " ADATE-44 ";
        d.lab.time = " AT45 ";
        d.lab.zone = " AZ46 ";
        // The laboratory details were given for the group.
        labGiven = true;
    }

    // The bio result group and the sampling effort.
    void fillBiological()
    {
        result().holdActivityShown(
            {.intent = "INTENT-48", .community = "COMM-49", .groupType = "TYPE-65"});
        result().txtBioResultGroup.setText("GROUP-64");
        result().txtResultGroupDescription.setText("DESC-66");
        result().txtCount.setText("C67");
        result().lblPrimaryBioCondition.setCaption("Sex");
        result().lblSecondaryBioCondition.setCaption("Lifestage");
        result().lblSexSelection.setCaption("sex-70");
        result().lblSelectedLifestage.setCaption("stage-71");
        result().lblSex.setCaption("sex-74");
        result().lblLifeStage.setCaption("stage-75");
        result().txtClassResultCount.setText("N76");
        result().txtLowerCount.setText("L77");
        result().txtUpperCount.setText("U78");
        // A frequency-class group's own taxon, which its results carry too; the visit its page
        // shows is not its own.
        result().lblVisit.setCaption("GVISIT-03");
        result().cmbSubjectTaxon.setText("TAXON-50");
        result().txtSpeciesNumber.setText("SP51");
        // The activity's biopart as its page holds it for the batch line.
        activity().lblBioPart.setCaption("\"PART,52\"");
        rl::work::Gear& g = program().document().gear;
        g.fishedDistance = {"D54", "DU55"};
        g.fishedDuration = {"T56", "TU57"};
        g.samplingDuration = {"S58", "SU59"};
        g.trawlCurrentDirection = "CUR-60";
        g.trawlWindDirection = "WIND-61";
        g.intoCurrent = true;
        g.trapNetComments = "TRAP-63";
    }

    static const rl::records::KavRow& row()
    {
        static const rl::records::KavRow r{" IND-81", " UNITS ",     " DL ",  " LOW ",
                                           " HIGH ",  " CHARGROUP ", " ROW ", " RESULT "};
        return r;
    }
};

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
const std::map<int, std::string> kShortTail = {
    {48, "UNITS"},     {49, "DL"},  {50, "LOW"},    {51, "HIGH"},
    {52, "CHARGROUP"}, {53, "ROW"}, {54, "RESULT"},
};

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
    newFile("a.txt", true);
    fillActivity();
    fillBiological();
    commitResults();
    // The class and unit the physical-condition page picked.
    program().document().bioGroup.typeIndicator = "IND-80";
    program().document().bioGroup.commonClass = "CLASS-72";
    program().document().bioGroup.classUnit = "UOM-73";
    const auto record = [&](KavKind kind) {
        return kavRecords(rl::records::KavRecord(committed(), kind).line(row()))[0];
    };
    // Only a group by physical condition carries a common class and its unit; a KAV file has
    // no visits of its own: its visit screen commits no number.
    program().document().context.visit = "";
    EXPECT_EQ(record(KavKind::Biological),
              expected(88, {&kActivityBlock, &kBiologicalBlock}, {3, 72, 73}));
    // Field 3 is the document's one visit number, for the results entered and a frequency-class
    // group alike.
    program().document().context.visit = "VISIT-03";
    EXPECT_EQ(record(KavKind::Biological).at(2), "VISIT-03");
    // A frequency-class group's record carries the taxon of its own page.
    const auto classFields = [&](rl::records::KavSource source) {
        const Lines f = kavRecords(rl::records::KavRecord(committed(), KavKind::Biological, source)
                                       .lineWithoutResult())[0];
        return Lines{f.at(2), f.at(49), f.at(50), f.at(71), f.at(72)};
    };
    EXPECT_EQ(classFields(rl::records::KavSource::FrequencyClassP),
              (Lines{"VISIT-03", "TAXON-50", "SP51", "CLASS-72", "UOM-73"}));
    EXPECT_EQ(classFields(rl::records::KavSource::FrequencyClassB),
              (Lines{"VISIT-03", "TAXON-50", "SP51", "", ""}));
    EXPECT_EQ(record(KavKind::Sample), expected(54, {&kActivityBlock, &kShortTail}, {1, 3, 4}));
    EXPECT_EQ(record(KavKind::Field), expected(54, {&kActivityBlock, &kShortTail},
                                               {1,  3,  4,  17, 18, 19, 20, 24, 34, 35, 39,
                                                40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 51}));
}

// The result tail of a record written from the result grid, the limits grid and the group.
TEST_F(EveryField, EachKavResultFieldHoldsItsOwnSource)
{
    newFile("a.txt", true);
    fillActivity();
    groupRows("GROUP-86", {{"ROW-87", "NAME", "GROUP-UNITS", "RESULT-88"}});
    rl::work::LimitRow& limits = program().document().lab.rows.at(0);
    limits.units = "UNITS-82";
    limits.detection = "DL-83";
    limits.low = "LOW-84";
    limits.high = "HIGH-85";
    entry().txtIndividual.setText(" IND-81");
    commitSteps();
    commitResults();
    rl::steps::writeEnteredResults(program().platform(), program().document());

    const std::vector<Lines> records = kavRecords(tp.file("c:\\reedlark\\kav\\a.txt"));
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 88u);
    EXPECT_EQ(Lines(records[0].begin() + 80, records[0].end()),
              (Lines{" IND-81", "UNITS-82", "DL-83", "LOW-84", "HIGH-85", "GROUP-86", "ROW-87",
                     "RESULT-88"}));
}

TEST_F(EveryField, EachActivityDetailsLineHoldsItsOwnSource)
{
    newFile("a.txt");
    fillActivity();
    EXPECT_EQ(rl::records::activityDetailsBlock(committed()).lines,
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
    visitAsLeft = [](rl::work::Visit& v) { v.sequence = "SEQ-47"; };
    start().lblALP.setCaption("");
    start().lblAlpPoint.setCaption("");
    program().document().visit.locationListed = "LOCATION-48";
    program().document().sample = options().sampleValues();
    const Lines lines = rl::records::activityDetailsBlock(committed()).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Location,LOCATION-48,"), lines.end());
}

TEST_F(EveryField, EachNewTripLineHoldsItsOwnSource)
{
    newFile("a.txt");
    fillActivity();
    start().lblTripSelect.setCaption("");
    logon().txtTrip.setText("NEWTRIP-01");
    rl::frmNewTrip& trip = program().frmNewTrip();
    trip.lblNewTripStartDate.setCaption("TSTART-02");
    trip.lblNewTripStartTime.setCaption("T03");
    trip.lblNewTripStartTimeZone.setCaption("Z04 start zone");
    trip.lblNewTripStopDate.setCaption("TSTOP-05");
    trip.lblNewTripStopTime.setCaption("T06");
    trip.lblNewTripStopTimeZone.setCaption("Z07 stop zone");
    trip.txtTripName.setText("NAME-08");
    trip.txtTripVehicle.setText("SHIP-09");
    trip.txtTripLeader.setText(" LEADER-10 ");
    trip.txtTripComments.setText("COMMENTS, 11");
    trip.txtTripOrigin.setText("ORIGIN-12");
    trip.lblTripProjectID.setCaption("PRJ-13");
    trip.lstSelectedTripProjects.addItem("RIVMON  River monitoring");
    trip.lstSelectedTripProjects.addItem("LAKEMON Lake monitoring");
    project().lblSelectedProjectId.setCaption("PICKED-14");

    const Lines lines = rl::records::activityDetailsBlock(committed()).lines;
    ASSERT_GE(lines.size(), 15u);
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

// Each quantity with a unit option other than the one the page starts with, where it has one.
TEST_F(EveryField, EachGearLineHoldsItsOwnSource)
{
    newFile("a.txt");
    fillActivity();
    rl::frmBiological& b = gear();
    // Every frame's boxes filled on the page, and taken on with "Continue =>".
    program().document().collection.gearType = "Net/Horizontal Tow";
    program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
    b.txtVoltage.setText("301");
    b.optAC.setValue(true);
    b.txtAmperage.setText("302");
    b.txtPassCount.setText("303");
    b.txtPassLength.setText("304");
    b.optPassLengthMeters.setValue(true);
    b.txtPulseRate.setText("305");
    b.txtTotalEnergizedTime.setText("306");
    b.optTotalEnergizedTimeHours.setValue(true);
    b.txtElectroshockComments.setText("SHOCK, 307");
    b.txtSamplingDuration.setText("308");
    b.optSamplingDurationDays.setValue(true);
    b.chkCrossCurrent.setValue(1);
    b.txtTrapNetCurrentDirection.setText("NETCUR-309");
    b.txtTrapNetWindDirection.setText("NETWIND-310");
    b.txtTrapNetComments.setText("NET-311");
    b.lstTrawlStart.addItem("TSTART-312");
    b.lstTrawlStart.setListIndex(b.lstTrawlStart.listCount() - 1);
    b.txtTrawlStartALP.setText("TSP-313");
    b.lstTrawlStop.addItem("TSTOP-314");
    b.lstTrawlStop.setListIndex(b.lstTrawlStop.listCount() - 1);
    b.txtTrawlStopALP.setText("TTP-315");
    b.txtStartDepth.setText("316");
    b.optStartDepthMeters.setValue(true);
    b.txtStopDepth.setText("317");
    b.txtTrawlStartComments.setText("TSC-318");
    b.txtTrawlStopComments.setText("TTC-319");
    b.txtFishedDuration.setText("320");
    b.optFishedDurationHours.setValue(true);
    b.txtFishedDistance.setText("321");
    b.optFishedDistanceKilometers.setValue(true);
    b.txtBoatSpeed.setText("322");
    b.optBoatSpeedKnots.setValue(true);
    b.txtTrawlRelativeCurrentDirection.setText("TCUR-323");
    b.txtTrawlRelativeWindDirection.setText("TWIND-324");
    b.txtTrawlComments.setText("TRAWL-325");
    tp.user.click(b.cmdContinue);

    const Lines lines = rl::records::activityDetailsBlock(committed()).lines;
    const auto person = std::find(lines.begin(), lines.end(), "Person,PERSON-24,");
    ASSERT_NE(person, lines.end());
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

    // One orientation at a time: a check clears the others.
    for (const auto& [box, line] :
         {std::pair<ui::CheckBox*, const char*>{&b.chkDownCurrent, "Down Current"},
          {&b.chkIntoCurrent, "Into Current"},
          {&b.chkCrossCurrent, "Cross Current"}}) {
        program().document().collection.gearType = "Net/Non-Tow";
        program().openBeside<rl::frmBiological>(rl::frmBiological::Page::Gear);
        box->setValue(1);
        tp.user.click(b.cmdContinue);
        Lines orientations;
        for (const std::string& l : rl::records::activityDetailsBlock(committed()).lines)
            if (l.rfind("Orientation to Current,", 0) == 0)
                orientations.push_back(l);
        EXPECT_EQ(orientations, Lines{"Orientation to Current," + std::string(line) + ","});
    }
}

// The results come from the result grid, or from the limits grid once the laboratory details
// are added; an individual's results never take them.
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
         {"Result,ROW-1,LABRES-4,", "Result Lab ID,LAB-5,", "Lab Batch ID,BATCH-6,",
          "Lab Certification,N,", "Result Analysis Date,ADATE-7,", "Result Analysis Time,AT8,",
          "Result Analysis Time Zone,AZ9,", "Detection/Quantification Limit Units,UNITS-10,",
          "Detection Limit,DL-11,", "Quantification Limit-Low,LOW-12,",
          "Quantification Limit-High,HIGH-13,"}},
    };
    for (const Case& c : cases) {
        newFile(c.file);
        groupRows("GROUP-14", {{"ROW-1", "NAME-15", "UNITS-10", "GRID-2"}});
        rl::work::Laboratory& lab = program().document().lab;
        rl::work::LimitRow& limits = lab.rows.at(0);
        limits.result = "LABRES-4";
        limits.detection = "DL-11";
        limits.low = "LOW-12";
        limits.high = "HIGH-13";
        lab.labId = " LAB-5 ";
        lab.batchId = "BATCH-6";
        lab.certifiedNo = true;
        lab.date = "ADATE-7";
        lab.time = "AT8";
        lab.zone = "AZ9";
        labGiven = c.lab;
        entry().txtIndividual.setText(" IND-3");
        result().chkSTI.setValue(c.individuals ? 1 : 0);
        commitSteps();
        commitResults();
        rl::steps::writeEnteredResults(program().platform(), program().document());
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + "\r\n";
        EXPECT_EQ(tp.file("c:\\reedlark\\batchfile\\" + std::string(c.file)), expected) << c.file;
    }
}

// A summary group, a group by biological condition and one by physical condition, each from the
// same page.
TEST_F(EveryField, EachBioResultGroupLineHoldsItsOwnSource)
{
    newFile("groups.txt");
    rl::frmResult& r = result();
    r.txtBioResultGroup.setText(" GROUP-2 ");
    r.cmbSubjectTaxon.setText("TAXON-3");
    r.txtSpeciesNumber.setText("SP4");
    r.txtCount.setText("C5");
    r.txtResultGroupDescription.setText("DESC-6");
    r.lblSex.setCaption("SEX-8");
    r.lblLifeStage.setCaption("STAGE-9");
    r.lblPrimaryBioCondition.setCaption("PRIMARY-10");
    r.lblSecondaryBioCondition.setCaption("SECONDARY-11");
    commitResults();
    program().document().bioGroup.conditionCounts = {{"FIRST-14", "", "N-14"}};
    program().document().bioGroup.physicalCounts = {{"LOW-15", "HIGH-15", "N-15"}};
    program().document().bioGroup.typeCode = "TYPE-1";
    program().document().bioGroup.typeIndicator = "IND-7";
    program().document().bioGroup.commonClass = "CLASS-12";
    program().document().bioGroup.classUnit = "UOM-13";
    rl::steps::writeBioResultGroupLines(program().platform(), program().document());
    rl::steps::writeFrequencyClassGroup(program().platform(), program().document(),
                                        rl::records::FrequencyClass::ByBiologicalCondition);
    rl::steps::writeFrequencyClassGroup(program().platform(), program().document(),
                                        rl::records::FrequencyClass::ByPhysicalCondition);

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
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    EXPECT_EQ(batchFile("groups.txt"), bytes);
}

// Stand-alone work has no visit screen station or project screen pick: the record takes them
// from the stand-alone set-up; the collector reads "last name first name" in both modes.
TEST_F(EveryField, StandAloneRecordsTakeTheSetUpsStationProjectAndCollector)
{
    newFile("a.txt", true);
    fillActivity();
    program().frmStandAlone().lblStation.setCaption("RB-RIV-002 ");
    project().lblSelectedProjectId.setCaption("RIVMON  ");
    struct Case {
        int standAlone;
        const char* person;
        Lines fields;  // 2, 5, 24
    };
    for (const Case& c : {Case{0, "Varga Ilona", {"sta-02", "PRJ-05", "Varga Ilona"}},
                          Case{1, "Varga,Ilona", {"RB-RIV-002", "RIVMON", "Varga Ilona"}},
                          Case{1, "Varga", {"RB-RIV-002", "RIVMON", "Varga"}}}) {
        logon().chkStandAlone.setValue(c.standAlone);
        options().lblSelectedPerson.setCaption(c.person);
        program().document().sample = options().sampleValues();
        const Lines f =
            kavRecords(rl::records::KavRecord(committed(), KavKind::Sample).line(row()))[0];
        EXPECT_EQ((Lines{f.at(1), f.at(4), f.at(23)}), c.fields) << c.person;
    }
}

}  // namespace
}  // namespace test
