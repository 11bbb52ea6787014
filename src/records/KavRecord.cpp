#include "records/KavRecord.h"

#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"
#include "records/KeyValueLine.h"

namespace rl::records {

namespace {

using base::toUpper;
using base::trim;

// Stand-alone work picks its station and project on the set-up screen, from the lists; a
// person there is "last,first", as the list holds it.
struct Setting {
    std::string station, project, collector;
};

Setting settingOf(Program& program)
{
    frmProject& prj = program.frmProject();
    std::string collector = program.frmSampleOptions().lblSelectedPerson.caption();
    if (!work::standAlone(program.work()))
        return {program.frmStart().lblStationIDSelect.caption(), trim(prj.lblProjectID.caption()),
                collector};
    if (const std::size_t comma = collector.find(','); comma != std::string::npos)
        collector[comma] = ' ';
    return {trim(program.frmStandAlone().lblStation.caption()),
            trim(prj.lblSelectedProjectId.caption()), collector};
}

// Fields 1 to 47: the activity, its sample and its laboratory.
std::vector<std::string> activityBlock(Program& program, KavKind kind, KavSource source)
{
    frmStart& start = program.frmStart();
    frmActivity& act = program.frmActivity();
    frmProject& prj = program.frmProject();
    frmSample& s = program.frmSample();
    frmSampleOptions& o = program.frmSampleOptions();
    frmLabInfo& lab = program.frmLabInfo();
    const bool bio = kind == KavKind::Biological;
    const bool field = kind == KavKind::Field;
    // A field measurement has no sample, matrix, custody or laboratory of its own.
    auto sample = [field](const std::string& v) { return field ? std::string() : v; };
    auto visit = [&]() -> std::string {
        if (!bio)
            return {};
        if (source == KavSource::EnteredResults)
            return program.frmDataEntry().lblVisit.caption();
        return program.frmResult().lblVisit.caption();
    };
    const std::string cline = s.lblCline.caption();
    auto indicator = [&](const char* layer) {
        return cline == layer ? s.lblClineIndicator.caption() : std::string();
    };
    const std::string alp = start.lblALP.caption();
    const Setting setting = settingOf(program);
    std::string certified;
    if (lab.chkLabCertifiedYes.value() == 1)
        certified = "Y";
    else if (lab.chkLabCertifiedNo.value() == 1)
        certified = "N";

    return {
        bio ? start.lblTripSelect.caption() : "",  // 1
        setting.station,                           // 2
        visit(),                                   // 3
        bio ? start.lblStartDate.caption() : "",   // 4
        setting.project,                           // 5
        act.txtNewActivity.text(),                 // 6
        act.lblSelectedMedium.caption(),           // 7
        act.optField.value()    ? "Field Msr/Obs"  // 8
        : act.optSample.value() ? "Sample"
                                : "",
        act.lblActivityCategory.caption(),                         // 9
        act.lblActStartDate.caption(),                             // 10
        act.lblActStartTime.caption(),                             // 11
        zoneCode(act.lblActStartTimeZone.caption()),               // 12
        act.lblActStopDate.caption(),                              // 13
        act.lblActStopTime.caption(),                              // 14
        zoneCode(act.lblActStopTimeZone.caption()),                // 15
        act.txtFieldActivityComment.text(),                        // 16
        sample(trim(s.lblSampleCollectionProcedureID.caption())),  // 17
        sample(trim(s.lblFieldGearIDSelected.caption())),          // 18
        sample(s.lblGearConfiguration.caption()),                  // 19
        sample(o.lblSampleTransportID.caption()),                  // 20
        s.txtDepth.text(),                                         // 21
        s.lblDepthUnit.caption(),                                  // 22
        s.lblRelativeDepth.caption(),                              // 23
        setting.collector,                                         // 24
        prj.optNo.value()    ? "N"
        : prj.optYes.value() ? "Y"
                             : "",                                                      // 25
        s.txtUpperDepth.text(),                                                         // 26
        s.lblUpperDepthUnit.caption(),                                                  // 27
        s.txtLowerDepth.text(),                                                         // 28
        indicator("Thermocline"),                                                       // 29
        indicator("Pycnocline"),                                                        // 30
        s.lblZoneType.caption(),                                                        // 31
        s.txtDepthMeasuredFrom.text(),                                                  // 32
        indicator("Halocline"),                                                         // 33
        sample(o.txtSampleWeight.text()),                                               // 34
        sample(o.lblWeightUnits.caption()),                                             // 35
        alp,                                                                            // 36
        alp == "END OF PIPE" || alp == "WELL HEAD" ? start.lblAlpPoint.caption() : "",  // 37
        act.txtReplicate.text(),                                                        // 38
        sample(prj.lblMatrix.caption()),                                                // 39
        sample(prj.txtChainOfCustody.text()),                                           // 40
        sample(trim(lab.lblLabID.caption())),                                           // 41
        sample(trim(lab.txtLabBatchID.text())),                                         // 42
        sample(certified),                                                              // 43
        sample(trim(lab.lblDate.caption())),                                            // 44
        sample(trim(lab.lblTime.caption())),                                            // 45
        sample(trim(lab.lblTimeZone.caption())),                                        // 46
        start.lblSequence.caption(),                                                    // 47
    };
}

// Fields 48 to 80: the bio result group and the sampling effort.
void addBiologicalBlock(Program& program, KavSource source, std::vector<std::string>& f)
{
    frmResult& r = program.frmResult();
    frmBiological& b = program.frmBiological();
    const bool results = source == KavSource::EnteredResults;
    // Only a group by physical condition has a common class; the class a P group left on its
    // page is not another group's.
    const bool physical = source == KavSource::FrequencyClassP;
    const std::string primary = toUpper(r.lblPrimaryBioCondition.caption());
    const std::string secondary = toUpper(r.lblSecondaryBioCondition.caption());
    // The value a condition was counted by; a group by physical condition has none.
    auto conditionValue = [&](const std::string& condition) -> std::string {
        if (physical)
            return {};
        if (condition == "SEX")
            return toUpper(r.lblSexSelection.caption());
        if (condition == "LIFESTAGE")
            return toUpper(r.lblSelectedLifestage.caption());
        return {};
    };
    const std::string classCount =
        r.txtClassResultCount.text().empty() ? r.txtBCount.text() : r.txtClassResultCount.text();
    const std::vector<std::string> block = {
        r.lblIntent.caption(),                                         // 48
        r.lblCommunityDisplay.caption(),                               // 49
        results ? program.frmDataEntry().lblKavSubjectTaxon.caption()  // 50
                : r.cmbSubjectTaxon.text(),
        results ? program.frmDataEntry().lblKavSpeciesNumber.caption()  // 51
                : r.txtSpeciesNumber.text(),
        program.frmDataEntry().lblBioPart.caption(),                           // 52
        program.frmActivity().txtParentID.text(),                              // 53
        b.txtFishedDistance.text(),                                            // 54
        b.fishedDistanceUnits(),                                               // 55
        b.txtFishedDuration.text(),                                            // 56
        b.fishedDurationUnits(),                                               // 57
        b.txtSamplingDuration.text(),                                          // 58
        b.samplingDurationUnits(),                                             // 59
        b.txtTrawlRelativeCurrentDirection.text(),                             // 60
        b.txtTrawlRelativeWindDirection.text(),                                // 61
        b.lblCurrentOrientation.caption(),                                     // 62
        b.txtTrapNetComments.text(),                                           // 63
        r.txtBioResultGroup.text(),                                            // 64
        results ? r.lblGroupTypeDisplay.caption() : r.lblGroupType.caption(),  // 65
        r.txtResultGroupDescription.text(),                                    // 66
        r.txtCount.text(),                                                     // 67
        primary,                                                               // 68
        secondary,                                                             // 69
        conditionValue(primary),                                               // 70
        conditionValue(secondary),                                             // 71
        physical ? r.txtCommonClass.text() : "",                               // 72
        physical ? r.txtUOM.text() : "",                                       // 73
        toUpper(r.lblSex.caption()),                                           // 74
        toUpper(r.lblLifeStage.caption()),                                     // 75
        classCount,                                                            // 76
        r.txtLowerCount.text(),                                                // 77
        r.txtUpperCount.text(),                                                // 78
        "",                                                                    // 79
        r.lblTypeIndicator.caption(),                                          // 80
    };
    f.insert(f.end(), block.begin(), block.end());
}

// A value never splits its field or its record.
std::string fieldValue(std::string value)
{
    value = oneLine(value);
    for (char& c : value)
        if (c == '~')
            c = ' ';
    return value;
}

}  // namespace

KavKind kavKindOf(Program& program)
{
    frmActivity& act = program.frmActivity();
    if (act.lblMediumDisplay.caption() == "Biological")
        return KavKind::Biological;
    if (act.optSample.value() && !act.optField.value())
        return KavKind::Sample;
    return KavKind::Field;
}

KavRecord::KavRecord(Program& program, KavKind kind, KavSource source)
    : m_kind(kind), m_head(activityBlock(program, kind, source))
{
    if (kind == KavKind::Biological)
        addBiologicalBlock(program, source, m_head);
}

std::string KavRecord::line(const KavRow& row) const
{
    std::vector<std::string> fields = m_head;
    if (m_kind == KavKind::Biological)
        fields.push_back(row.individual);
    const bool limits = m_kind != KavKind::Field;
    for (const std::string& v :
         {limits ? trim(row.units) : std::string(),
          limits ? trim(row.detectionLimit) : std::string(),
          limits ? trim(row.lowLimit) : std::string(), limits ? trim(row.highLimit) : std::string(),
          trim(row.groupId), trim(row.rowId), trim(row.result)})
        fields.push_back(v);
    return join(std::move(fields));
}

std::string KavRecord::lineWithoutResult() const
{
    std::vector<std::string> fields = m_head;
    fields.resize(m_kind == KavKind::Biological ? kKavBiologicalRecordFields
                                                : kKavShortRecordFields);
    return join(std::move(fields));
}

std::string KavRecord::join(std::vector<std::string> fields) const
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += '~';
        line += fieldValue(std::move(fields[i]));
    }
    return line;
}

}  // namespace rl::records
