// A KAV file the writers make of work values, compared byte for byte with a golden file.
#include <gtest/gtest.h>

#include "Entries.h"
#include "records/BioGroupWriters.h"
#include "records/ResultWriter.h"
#include "support/KavRecords.h"

namespace test {
namespace {

using namespace entries;
using rl::records::FrequencyClass;

// An activity of a KAV file at visit 3 of RB-RIV-001, with what the sample and laboratory
// screens still hold from an earlier sample.
Document kavActivity(Document e)
{
    // The document is marked for a KAV file and its visit is emptied before being refilled, so
    // only the visit values set below reach the visit fields of each record.
    inKavFile(e);
    e.visit = {};
    e.visit.trip = "RB-2024-SPRING";
    e.visit.station = "RB-RIV-001";
    e.visit.arrival = {"04-16-2024", "", ""};
    e.visit.locationType = "SAMPLING";
    e.visit.locationPoint = "P-9";
    // The activity is filed at visit 3 through the context, while the visit part holds its own
    // sequence of 2; the golden file fixes which of the two each record carries.
    e.visit.sequence = "2";
    e.context.visit = "3";
    e.collection.procedure = "GRAB-01";
    e.sample.weight = "5";
    e.sample.weightUnits = "kg";
    e.sample.transport = "ICEBOX";
    e.sample.person = "Alder Ann";
    e.projects.matrix = "WATER";
    // The padded laboratory and batch identifiers reach every activity, field measurement
    // included; the golden file fixes how each record kind renders or drops them.
    e.lab.labId = "LAB01    ";
    e.lab.batchId = " B-77 ";
    e.lab.certifiedNo = true;
    e.lab.date = "04-20-2024";
    e.lab.time = "1030";
    e.lab.zone = "EST";
    e.depth.depth = "3";
    e.depth.unit = "ft";
    e.depth.relative = "Surface";
    return e;
}

TEST(KavGolden, AFieldMeasurementASampleWithLaboratoryDetailsAndBiologicalRecords)
{
    Document field = kavActivity(fieldMeasurement("FM-01"));
    // A comment with a tilde and a CRLF break checks that a value stays inside its own record.
    field.activity.comment = "Riffle ~ run\r\nleft bank";
    enterResults(field, "FIELDWAT",
                 {{"WT", "Water temperature", "deg C", "12.5"},
                  {"DO", "Dissolved oxygen (DO)", "mg/l", ""},
                  {"PH", "pH", "SU", "7.2"}});
    // Row 2 is the pH row; limits set on a field record must not show up in it.
    field.lab.rows[2].detection = "0.1";  // a field record carries no limits

    Document sample = kavActivity(waterSample("WS-01"));
    sample.depth.layer = "Pycnocline";
    sample.depth.layerIndicator = "B";
    sample.depth.measuredFrom = "Bridge, east rail";
    enterResults(sample, "METALS",
                 {{"PB", "Lead", "ug/l", "<0.5"},
                  {"CU", "Copper", "ug/l", ""},
                  {"ZN", "Zinc", "ug/l", " 12 "}});
    // Only the lead row gets a detection limit and low and high bounds, so the other metal rows
    // show empty limit fields.
    sample.lab.rows[0].detection = "0.5";
    sample.lab.rows[0].low = "1";
    sample.lab.rows[0].high = "50";
    // The laboratory details were given for the sample's group, not for the others.
    sample.entered.withLab = true;

    Document bio = kavActivity(biologicalSample("TA-01"));
    // The depth page still holds the sample's layer.
    bio.depth.layer = "Pycnocline";
    bio.depth.layerIndicator = "B";
    bio.bioGroup.intent = "Taxon Abundance";
    bio.bioGroup.community = "Fish";
    bio.activity.taxonAbundance = true;
    bio.bioGroup.subjectTaxon = "Salmo trutta";
    bio.gear.fishedDistance = {"0.5", "nmi"};
    bio.gear.fishedDuration = {"10", "minutes"};
    bio.bioGroup.id = "G1";
    bio.bioGroup.typeShown = "Single Taxon Group Summary";
    bio.bioGroup.description = "Adults,\r\npool 2";
    bio.bioGroup.count = "14";
    bio.entered.individual = " 1";
    enterResults(bio, "FISHLEN", {{"LEN", "Length", "mm", "310"}});

    // The copy keeps every activity, depth and gear value of the biological sample, so only the
    // group values set below differ between these records.
    Document byBiological = bio;
    rl::work::BioGroup& b = byBiological.bioGroup;
    b.id = "G2";
    b.typeCode = "STFC";
    b.typeName = "Single Taxon Frequency Class";
    b.subjectTaxon = " Salmo trutta";
    b.description = b.count = "";
    b.typeIndicator = "B";
    b.primaryCondition = "Sex";
    b.secondaryCondition = "LIFESTAGE";
    b.sexPicked = "female";
    b.lifestage = b.lifestagePicked = "Adult";
    b.bCount = "6";
    // The classes mix upper and lower case and carry stray blanks, and the golden file fixes how
    // each is written.
    b.conditionCounts = {{"FEMALE", "ADULT", "6"}, {"male", "JUVENILE", "2 "}};

    // The copy still holds the biological condition counts, but the physical kind must write only
    // the physical classes below.
    Document byPhysical = byBiological;
    rl::work::BioGroup& p = byPhysical.bioGroup;
    p.id = "G3";
    p.typeIndicator = "P";
    p.commonClass = "\"Length,Fork(Fish)\"";
    p.classUnit = "mm";
    p.lowerCount = "50";
    p.upperCount = "99";
    p.classCount = "7";
    p.physicalCounts = {{"50", "99", "7"}, {"100", "149", "2"}};

    // The record strings are joined in this order, so the golden file compares them record by
    // record.
    const std::string file = fileOf(
        {rl::records::enteredResultLines(field), rl::records::enteredResultLines(sample),
         rl::records::enteredResultLines(bio),
         rl::records::frequencyClassRecords(byBiological, FrequencyClass::ByBiologicalCondition),
         rl::records::frequencyClassRecords(byPhysical, FrequencyClass::ByPhysicalCondition)});
    EXPECT_EQ(file, recordsGolden("kav.txt"));
    std::vector<std::size_t> counts;
    for (const Lines& record : kavRecords(file))
        counts.push_back(record.size());
    // An empty result value writes no record, so WT and pH give two field records and lead and
    // zinc two sample records, all of 54 fields. The fish length and two classes of each frequency
    // kind give five records of 88 fields.
    EXPECT_EQ(counts, (std::vector<std::size_t>{54, 54, 54, 54, 88, 88, 88, 88, 88}));
}

}  // namespace
}  // namespace test
