// Lines of the bio result groups and the KAV record of a frequency-class group.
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

std::string frequencyClassRecord(const work::Entry& entry, FrequencyClass kind)
{
    return KavRecord(entry, KavKind::Biological, kavSourceOf(kind)).lineWithoutResult();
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
