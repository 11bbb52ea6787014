// The bio result groups as the result pages commit them: each kind of group to its batch lines
// and to the group fields of its KAV records, from the document's values alone.
#include "Entries.h"
#include "records/BioGroupWriters.h"
#include "records/KavRecord.h"
#include "support/KavRecords.h"

namespace test {
namespace {

using namespace entries;
using rl::records::FrequencyClass;
using rl::work::BioGroup;

// How the group goes out: its results' records (census, summary, individuals), or its own
// records by biological or by physical condition.
enum class Written { Results, ByCondition, ByClass };

// A taxon abundance activity whose group is `group`, in a KAV file.
Document taxonAbundanceOf(const BioGroup& group)
{
    Document e = biologicalSample("TA-01");
    inKavFile(e);
    e.activity.taxonAbundance = true;
    e.bioGroup = group;
    e.bioGroup.intent = "Taxon Abundance";
    e.bioGroup.community = "Fish";
    return e;
}

// Fields 50, 51, 64 to 73 and 76 to 78 of a record, as numbered in the file.
Lines groupFields(const std::string& record)
{
    const Lines f = kavRecords(record).at(0);
    Lines picked;
    for (int n : {50, 51, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 76, 77, 78})
        picked.push_back(f.at(static_cast<std::size_t>(n - 1)));
    return picked;
}

TEST(BioGroups, EachKindOfGroupGivesItsLinesAndItsRecords)
{
    BioGroup census;
    census.id = "C1";
    census.typeCode = "MTPC";
    census.typeName = census.typeShown = "Multi-Taxon Population Census";
    census.description = "Whole reach";

    BioGroup summary;
    summary.id = "G1";
    summary.typeCode = "STGS";
    summary.typeName = summary.typeShown = "Single Taxon Group Summary";
    summary.subjectTaxon = " Salmo trutta ";
    summary.speciesNumber = " 3";
    summary.count = "14";
    summary.description = "Adults";

    BioGroup individuals = summary;
    individuals.id = "I1";
    individuals.typeCode = "STI";
    individuals.typeName = individuals.typeShown = "Single Taxon Individuals";
    individuals.speciesNumber.clear();
    individuals.count = "2";
    individuals.description.clear();
    individuals.individuals = true;

    BioGroup byCondition;
    byCondition.id = "F1";
    byCondition.typeCode = "STFC";
    byCondition.typeName = "Single Taxon Frequency Classes";
    byCondition.typeShown = "Single Taxon Group Summary";  // the page still shows the last one
    byCondition.typeIndicator = "B";
    byCondition.subjectTaxon = "Esox lucius";
    byCondition.primaryCondition = "SEX";
    byCondition.secondaryCondition = "LIFESTAGE";
    byCondition.conditionCounts = {{"FEMALE", "ADULT", "4"}, {"male", "JUVENILE", "6"}};
    // The page's other list still holds an earlier group's classes.
    byCondition.physicalCounts = {{"1", "2", "3"}};

    BioGroup byClass = byCondition;
    byClass.id = "F2";
    byClass.typeIndicator = "P";
    byClass.primaryCondition = byClass.secondaryCondition = "";
    byClass.commonClass = "\"Length,Fork(Fish)\"";
    byClass.classUnit = "mm";
    byClass.physicalCounts = {{"50", "99", "7"}, {"100", "149", "2"}};

    struct Case {
        const char* what;
        BioGroup group;
        Written written;
        Lines batch;
        std::vector<Lines> records;  // groupFields of each record
    };
    const Case cases[] = {
        {"census",
         census,
         Written::Results,
         {"Bio Result Group,C1,MTPC,", "Bio Result Group Description,Whole reach,"},
         {{"", "", "C1", "Multi-Taxon Population Census", "Whole reach", "", "", "", "", "", "", "",
           "", "", ""}}},
        {"summary",
         summary,
         Written::Results,
         {"Bio Result Group,G1,STGS,", "Bio Result Group Subject Taxon,Salmo trutta,sp.3,",
          "Count,14,", "Bio Result Group Description,Adults,"},
         {{"Salmo trutta", "3", "G1", "Single Taxon Group Summary", "Adults", "14", "", "", "", "",
           "", "", "", "", ""}}},
        {"individuals",
         individuals,
         Written::Results,
         {"Bio Result Group,I1,STI,", "Bio Result Group Subject Taxon,Salmo trutta,", "Count,2,"},
         {{"Salmo trutta", "", "I1", "Single Taxon Individuals", "", "2", "", "", "", "", "", "",
           "", "", ""}}},
        {"frequency classes by biological condition",
         byCondition,
         Written::ByCondition,
         {"Bio Result Group,F1,STFC,", "Bio Result Group Subject Taxon,Esox lucius,",
          "Type Indicator,B,", "Bio Condition,SEX,LIFESTAGE,", "Bcount,FEMALE,ADULT,4,",
          "Bcount,male,JUVENILE,6,"},
         {{"Esox lucius", "", "F1", "Single Taxon Frequency Classes", "", "", "SEX", "LIFESTAGE",
           "FEMALE", "ADULT", "", "", "4", "", ""},
          {"Esox lucius", "", "F1", "Single Taxon Frequency Classes", "", "", "SEX", "LIFESTAGE",
           "MALE", "JUVENILE", "", "", "6", "", ""}}},
        {"frequency classes by physical condition",
         byClass,
         Written::ByClass,
         {"Bio Result Group,F2,STFC,", "Type Indicator,P,",
          "Bio Result Group Subject Taxon,Esox lucius,", "Common Class,\"Length,Fork(Fish)\",mm,",
          "Pcount,50,99,7,", "Pcount,100,149,2,"},
         {{"Esox lucius", "", "F2", "Single Taxon Frequency Classes", "", "", "", "", "", "",
           "\"Length,Fork(Fish)\"", "mm", "7", "50", "99"},
          {"Esox lucius", "", "F2", "Single Taxon Frequency Classes", "", "", "", "", "", "",
           "\"Length,Fork(Fish)\"", "mm", "2", "100", "149"}}},
    };
    for (const Case& c : cases) {
        const Document e = taxonAbundanceOf(c.group);
        Lines batch;
        std::vector<std::string> records;
        switch (c.written) {
            case Written::Results:
                batch = rl::records::bioResultGroupLines(e.bioGroup);
                records = {rl::records::KavRecord(e, rl::records::KavKind::Biological).line({})};
                break;
            case Written::ByCondition:
            case Written::ByClass: {
                const FrequencyClass kind = c.written == Written::ByCondition
                                                ? FrequencyClass::ByBiologicalCondition
                                                : FrequencyClass::ByPhysicalCondition;
                batch = rl::records::frequencyClassLines(e.bioGroup, kind);
                records = rl::records::frequencyClassRecords(e, kind);
                break;
            }
        }
        EXPECT_EQ(fileOf({batch}), fileOf({c.batch})) << c.what;
        std::vector<Lines> got;
        for (const std::string& record : records)
            got.push_back(groupFields(record));
        EXPECT_EQ(got, c.records) << c.what;
    }
}

// The taxon and biopart of a biological activity's results, each from the one place it is
// held: a taxon abundance's from its group, an individual's or a tissue's from the activity.
TEST(BioGroups, ResultsCarryTheTaxonOfTheirActivityOrOfTheirGroup)
{
    struct Case {
        const char* what;
        bool individual, taxonAbundance, tissue;
        Lines fields;  // 50, 51 and 52
    };
    const Case cases[] = {
        {"individual", true, false, false, {" Salmo trutta", "", ""}},
        {"tissue", false, false, true, {" Salmo trutta", "", "Bone, marrow"}},
        {"taxon abundance", false, true, false, {"Esox lucius", "2", ""}},
    };
    for (const Case& c : cases) {
        Document e = biologicalSample("B-1");
        inKavFile(e);
        rl::work::Activity& a = e.activity;
        a.individual = c.individual;
        a.taxonAbundance = c.taxonAbundance;
        a.tissue = c.tissue;
        if (!c.taxonAbundance) {
            a.subjectTaxon = " Salmo trutta";
            // The activity's species number is its batch line's, not its results'.
            a.speciesNumber = "4";
        }
        if (c.tissue)
            a.bioPart = "\"Bone, marrow\"";
        // An earlier group of the activity's page is no taxon of an individual's results.
        e.bioGroup.subjectTaxon = " Esox lucius ";
        e.bioGroup.speciesNumber = "2 ";
        const Lines f =
            kavRecords(rl::records::KavRecord(e, rl::records::KavKind::Biological).line({})).at(0);
        EXPECT_EQ((Lines{f.at(49), f.at(50), f.at(51)}), c.fields) << c.what;
    }
}

}  // namespace
}  // namespace test
