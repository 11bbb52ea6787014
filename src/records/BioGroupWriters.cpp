// Lines of the bio result groups and the KAV record of a frequency-class group.
#include "records/BioGroupWriters.h"

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/ActivityDetails.h"
#include "records/Append.h"
#include "records/KavRecord.h"
#include "records/KeyValueLine.h"
#include "records/OutputFile.h"

namespace rl::records {

namespace {

using base::trim;

void groupLine(frmResult& r, Block& block)
{
    if (!r.lblBioResultGroupType.caption().empty())
        block.add(keyValueLine("Bio Result Group", {trim(r.txtBioResultGroup.text()),
                                                    trim(r.lblBioResultGroupType.caption())}));
}

void subjectTaxonLine(frmResult& r, Block& block)
{
    const std::string taxon = r.cmbSubjectTaxon.text();
    const std::string species = r.txtSpeciesNumber.text();
    if (taxon.empty())
        return;
    if (species.empty())
        block.add(keyValueLine("Bio Result Group Subject Taxon", {trim(taxon)}));
    else
        block.add(
            keyValueLine("Bio Result Group Subject Taxon", {trim(taxon), "sp." + trim(species)}));
}

void descriptionLine(frmResult& r, Block& block)
{
    const std::string description = r.txtResultGroupDescription.text();
    if (!description.empty())
        block.add(keyValueLine("Bio Result Group Description", {description}));
}

void sexAndLifestageLines(frmResult& r, Block& block)
{
    if (!r.lblSex.caption().empty())
        block.add(keyValueLine("Sex", {r.lblSex.caption()}));
    if (!r.lblLifeStage.caption().empty())
        block.add(keyValueLine("Lifestage", {r.lblLifeStage.caption()}));
}

void countRows(const ui::ListBox& list, Block& block)
{
    for (const std::string& row : list.items())
        if (!row.empty())
            block.add(row);
}

}  // namespace

std::vector<std::string> frequencyClassLines(Program& program, FrequencyClass kind)
{
    frmResult& r = program.frmResult();
    Block block;
    groupLine(r, block);
    if (kind == FrequencyClass::ByBiologicalCondition) {
        subjectTaxonLine(r, block);
        descriptionLine(r, block);
        block.addIf("Count", r.txtCount.text());
        if (!r.lblTypeIndicator.caption().empty())
            block.add("Type Indicator,B,");
        const std::string primary = r.lblPrimaryBioCondition.caption();
        const std::string secondary = r.lblSecondaryBioCondition.caption();
        if (!primary.empty() && secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary)}));
        if (!primary.empty() && !secondary.empty())
            block.add(keyValueLine("Bio Condition", {trim(primary), trim(secondary)}));
        sexAndLifestageLines(r, block);
        countRows(r.lstResults, block);
    } else {
        if (!r.lblTypeIndicator.caption().empty())
            block.add("Type Indicator,P,");
        block.addIf("Count", r.txtCount.text());
        subjectTaxonLine(r, block);
        descriptionLine(r, block);
        sexAndLifestageLines(r, block);
        if (!r.txtCommonClass.text().empty())
            block.add(keyValueLine("Common Class",
                                   {trim(r.txtCommonClass.text()), trim(r.txtUOM.text())}));
        countRows(r.lstPcount, block);
    }
    return block.lines;
}

void writeFrequencyClassGroup(Program& program, FrequencyClass kind)
{
    if (!work::writesKav(program.work().format)) {
        appendLines(program.platform(), program.work(), frequencyClassLines(program, kind));
        return;
    }
    const KavRecord record(program, KavKind::Biological,
                           kind == FrequencyClass::ByBiologicalCondition
                               ? KavSource::FrequencyClassB
                               : KavSource::FrequencyClassP);
    appendLines(program.platform(), program.work(), {record.lineWithoutResult()});
}

std::vector<std::string> bioResultGroupLines(Program& program)
{
    frmResult& r = program.frmResult();
    Block block;
    groupLine(r, block);
    subjectTaxonLine(r, block);
    if (!r.lblTypeIndicator.caption().empty())
        block.add(keyValueLine("Type Indicator", {r.lblTypeIndicator.caption()}));
    block.addIf("Count", r.txtCount.text());
    descriptionLine(r, block);
    sexAndLifestageLines(r, block);
    return block.lines;
}

void writeBioResultGroupLines(Program& program)
{
    if (work::writesKav(program.work().format))
        return;
    appendLines(program.platform(), program.work(), bioResultGroupLines(program));
}

}  // namespace rl::records
