// Lines of the bio result groups and the KAV records of a frequency-class group.
#include "records/BioGroupWriters.h"

#include "base/Text.h"
#include "records/ActivityDetails.h"
#include "records/KavRecord.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

void groupLine(const work::BioGroup& r, Block& block)
{
    if (!r.type.empty())
        block.add(keyValueLine("Bio Result Group", {trim(r.id), trim(r.type)}));
}

void subjectTaxonLine(const work::BioGroup& r, Block& block)
{
    if (r.subjectTaxon.empty())
        return;
    if (r.speciesNumber.empty())
        block.add(keyValueLine("Bio Result Group Subject Taxon", {trim(r.subjectTaxon)}));
    else
        block.add(keyValueLine("Bio Result Group Subject Taxon",
                               {trim(r.subjectTaxon), "sp." + trim(r.speciesNumber)}));
}

void descriptionLine(const work::BioGroup& r, Block& block)
{
    if (!r.description.empty())
        block.add(keyValueLine("Bio Result Group Description", {r.description}));
}

void sexAndLifestageLines(const work::BioGroup& r, Block& block)
{
    if (!r.sex.empty())
        block.add(keyValueLine("Sex", {r.sex}));
    if (!r.lifestage.empty())
        block.add(keyValueLine("Lifestage", {r.lifestage}));
}

// The values of a count line after its key: "Bcount,FEMALE,ADULT,4," holds the two condition
// values and the count, "Pcount,50,99,7," the lower and upper bound and the count. The count,
// typed last, keeps any comma typed in it.
struct CountValues {
    std::string first, second, count;
};

CountValues countValues(const std::string& line)
{
    const std::size_t key = line.find(',');
    std::string rest = key == std::string::npos ? std::string() : line.substr(key + 1);
    if (!rest.empty() && rest.back() == ',')
        rest.pop_back();
    CountValues v;
    for (std::string* value : {&v.first, &v.second}) {
        const std::size_t comma = rest.find(',');
        *value = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    v.count = rest;
    return v;
}

void countRows(const std::vector<std::string>& rows, Block& block)
{
    for (const std::string& row : rows)
        if (!row.empty())
            block.add(row);
}

}  // namespace

std::vector<std::string> frequencyClassLines(const work::BioGroup& r, FrequencyClass kind)
{
    Block block;
    groupLine(r, block);
    if (kind == FrequencyClass::ByBiologicalCondition) {
        subjectTaxonLine(r, block);
        descriptionLine(r, block);
        block.addIf("Count", r.count);
        if (!r.typeIndicator.empty())
            block.add("Type Indicator,B,");
        const std::string& primary = r.primaryCondition;
        const std::string& secondary = r.secondaryCondition;
        if (!primary.empty() && secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary)}));
        if (!primary.empty() && !secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary), trim(secondary)}));
        sexAndLifestageLines(r, block);
        countRows(r.bCountRows, block);
    } else {
        if (!r.typeIndicator.empty())
            block.add("Type Indicator,P,");
        block.addIf("Count", r.count);
        subjectTaxonLine(r, block);
        descriptionLine(r, block);
        sexAndLifestageLines(r, block);
        if (!r.commonClass.empty())
            block.add(keyValueLine("Common Class", {trim(r.commonClass), trim(r.classUnit)}));
        countRows(r.pCountRows, block);
    }
    return block.lines;
}

std::vector<std::string> frequencyClassRecords(const work::Entry& entry, FrequencyClass kind)
{
    const work::BioGroup& r = entry.bioGroup;
    const bool byBiological = kind == FrequencyClass::ByBiologicalCondition;
    std::vector<KavClass> classes;
    for (const std::string& row : byBiological ? r.bCountRows : r.pCountRows) {
        if (row.empty())
            continue;
        const CountValues v = countValues(row);
        classes.push_back(byBiological ? KavClass{v.first, v.second, "", "", v.count}
                                       : KavClass{"", "", v.first, v.second, v.count});
    }
    if (classes.empty())
        classes.emplace_back();
    std::vector<std::string> records;
    for (const KavClass& c : classes)
        records.push_back(KavRecord(entry, kavSourceOf(kind), c).lineWithoutResult());
    return records;
}

KavSource kavSourceOf(FrequencyClass kind)
{
    return kind == FrequencyClass::ByBiologicalCondition ? KavSource::FrequencyClassB
                                                         : KavSource::FrequencyClassP;
}

std::vector<std::string> bioResultGroupLines(const work::BioGroup& r)
{
    Block block;
    groupLine(r, block);
    subjectTaxonLine(r, block);
    if (!r.typeIndicator.empty())
        block.add(keyValueLine("Type Indicator", {r.typeIndicator}));
    block.addIf("Count", r.count);
    descriptionLine(r, block);
    sexAndLifestageLines(r, block);
    return block.lines;
}

}  // namespace rl::records
