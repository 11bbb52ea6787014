// Lines of the bio result groups and the KAV records of a frequency-class group.
#include "records/BioGroupWriters.h"

#include "base/Text.h"
#include "records/ActivityDetails.h"
#include "records/KavRecord.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::trim;

// Without a type code no group line is written, even when the group has an ID; ID and code are
// trimmed as two values.
void groupLine(const work::BioGroup& r, Block& block)
{
    if (!r.typeCode.empty())
        block.add(keyValueLine("Bio Result Group", {trim(r.id), trim(r.typeCode)}));
}

void subjectTaxonLine(const work::BioGroup& r, Block& block)
{
    if (r.subjectTaxon.empty())
        return;
    // Unlike the activity's taxon line, the species number is trimmed before "sp." is put in front
    // of it.
    if (r.speciesNumber.empty())
        block.add(keyValueLine("Bio Result Group Subject Taxon", {trim(r.subjectTaxon)}));
    else
        block.add(keyValueLine("Bio Result Group Subject Taxon",
                               {trim(r.subjectTaxon), "sp." + trim(r.speciesNumber)}));
}

void descriptionLine(const work::BioGroup& r, Block& block)
{
    // The description is written as held, without trimming.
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

// Each element goes through lineOf in order; an empty list gives no lines.
template <typename Counted>
std::vector<std::string> linesOf(const std::vector<Counted>& counts,
                                 std::string (*lineOf)(const Counted&))
{
    std::vector<std::string> lines;
    for (const Counted& counted : counts)
        lines.push_back(lineOf(counted));
    return lines;
}

void addLines(const std::vector<std::string>& lines, Block& block)
{
    for (const std::string& line : lines)
        block.add(line);
}

}  // namespace

// The values go out untrimmed, in the order primary, secondary, count.
std::string conditionCountLine(const work::ConditionCount& c)
{
    return keyValueLine("Bcount", {c.primaryValue, c.secondaryValue, c.count});
}

std::string physicalCountLine(const work::PhysicalCount& c)
{
    return keyValueLine("Pcount", {c.lower, c.upper, c.count});
}

std::vector<std::string> countLines(const std::vector<work::ConditionCount>& counts)
{
    return linesOf(counts, conditionCountLine);
}

std::vector<std::string> countLines(const std::vector<work::PhysicalCount>& counts)
{
    return linesOf(counts, physicalCountLine);
}

// The two kinds write the same facts in different orders: B puts taxon and description before the
// count and type indicator, P puts the type indicator and count first and adds the common class.
// In both, the type indicator is the fixed letter of the kind; only whether the field holds
// anything matters.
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
        // A secondary condition without a primary one writes no Bio Condition line.
        if (!primary.empty() && secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary)}));
        if (!primary.empty() && !secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary), trim(secondary)}));
        sexAndLifestageLines(r, block);
        addLines(countLines(r.conditionCounts), block);
    } else {
        if (!r.typeIndicator.empty())
            block.add("Type Indicator,P,");
        block.addIf("Count", r.count);
        subjectTaxonLine(r, block);
        descriptionLine(r, block);
        sexAndLifestageLines(r, block);
        if (!r.commonClass.empty())
            block.add(keyValueLine("Common Class", {trim(r.commonClass), trim(r.classUnit)}));
        addLines(countLines(r.physicalCounts), block);
    }
    return block.lines;
}

// Each class counted becomes one record carrying its own values, the other kind's class fields
// left empty: three physical counts give three records, each with its lower, upper and count. A
// group with no counts gets one record from a default KavClass.
std::vector<std::string> frequencyClassRecords(const work::Document& document, FrequencyClass kind)
{
    const work::BioGroup& r = document.bioGroup;
    const bool byBiological = kind == FrequencyClass::ByBiologicalCondition;
    std::vector<KavClass> classes;
    if (byBiological)
        for (const work::ConditionCount& c : r.conditionCounts)
            classes.push_back({c.primaryValue, c.secondaryValue, "", "", c.count});
    else
        for (const work::PhysicalCount& c : r.physicalCounts)
            classes.push_back({"", "", c.lower, c.upper, c.count});
    if (classes.empty())
        classes.emplace_back();
    std::vector<std::string> records;
    for (const KavClass& c : classes)
        records.push_back(KavRecord(document, kavSourceOf(kind), c).lineWithoutResult());
    return records;
}

KavSource kavSourceOf(FrequencyClass kind)
{
    return kind == FrequencyClass::ByBiologicalCondition ? KavSource::FrequencyClassB
                                                         : KavSource::FrequencyClassP;
}

// Unlike the frequency-class lines, the type indicator here is written with its value as held.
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
