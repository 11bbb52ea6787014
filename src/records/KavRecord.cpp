/*
 * Builds the tilde-separated KAV record lines of an activity's results. A KavRecord computes its
 * head fields once in the constructor: fields 1 to 47 from the activity, visit, depth, sample and
 * laboratory, and, for the biological kind, fields 48 to 80 from the bio group and gear. line()
 * then appends one result row's fields to a copy of that head, while lineWithoutResult cuts or
 * pads the head to a fixed count. join runs every field through fieldValue so that no value brings
 * in a line break or a tilde. kavKindOf picks the kind from the activity, which decides the fields
 * filled and the record's length.
 */
#include "records/KavRecord.h"

#include "base/Text.h"
#include "base/TimeZone.h"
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

// Connected work takes the visit's station as held and the trimmed projects shown; stand-alone
// work replaces only the first comma of the person, so "last,first" becomes "last first".
Setting settingOf(const work::Document& doc)
{
    std::string collector = doc.sample.person;
    if (!work::standAlone(doc))
        return {doc.visit.station, trim(doc.projects.shown), collector};
    if (const std::size_t comma = collector.find(','); comma != std::string::npos)
        collector[comma] = ' ';
    return {trim(doc.standAloneVisit.station), trim(doc.projects.picked), collector};
}

// Fields 1 to 47: the activity, its sample and its laboratory.
std::vector<std::string> activityBlock(const work::Document& doc, KavKind kind, KavSource source)
{
    const work::Visit& start = doc.visit;
    const work::Activity& act = doc.activity;
    const work::Projects& prj = doc.projects;
    const work::Depth& d = doc.depth;
    const work::Collection& c = doc.collection;
    const work::Sample& o = doc.sample;
    const work::Laboratory& lab = doc.lab;
    const bool bio = kind == KavKind::Biological;
    const bool field = kind == KavKind::Field;
    // A field measurement has no sample, matrix, custody or laboratory of its own.
    auto sample = [field](const std::string& v) { return field ? std::string() : v; };
    // Only a sample has a collection: its procedure, gear, transport, collector and weight.
    const bool collected = !field && work::hasSampleCollection(act);
    // The collection fields are filled only for a non-field activity that has a sample collection.
    auto collection = [collected](const std::string& v) { return collected ? v : std::string(); };
    // The laboratory details given for this group's results; a frequency-class group has none.
    const bool labGiven = source == KavSource::EnteredResults && doc.entered.withLab;
    auto laboratory = [&](const std::string& v) { return labGiven ? sample(v) : std::string(); };
    // The layer indicator goes only into the field whose name matches the depth layer exactly, so
    // at most one of fields 29, 30 and 33 holds it.
    auto indicator = [&](const char* layer) {
        return d.layer == layer ? d.layerIndicator : std::string();
    };
    const std::string& alp = start.locationType;
    const Setting setting = settingOf(doc);
    // When both flags are set, Yes wins; when neither is set, field 43 stays empty.
    std::string certified;
    if (lab.certifiedYes)
        certified = "Y";
    else if (lab.certifiedNo)
        certified = "N";

    // Elements are in field order; the trip, visit and arrival date are kept only in biological
    // records, with empty strings holding their places in others. In field 8 the field flag wins
    // over the sample flag.
    return {
        bio ? start.trip : "",          // 1
        setting.station,                // 2
        bio ? doc.context.visit : "",   // 3
        bio ? start.arrival.date : "",  // 4
        setting.project,                // 5
        act.id,                         // 6
        act.medium,                     // 7
        act.field    ? "Field Msr/Obs"  // 8
        : act.sample ? "Sample"
                     : "",
        act.category,                        // 9
        act.start.date,                      // 10
        act.start.time,                      // 11
        base::timeZoneCode(act.start.zone),  // 12
        act.stop.date,                       // 13
        act.stop.time,                       // 14
        base::timeZoneCode(act.stop.zone),   // 15
        act.comment,                         // 16
        collection(trim(c.procedure)),       // 17
        collection(trim(c.gear)),            // 18
        collection(c.configuration),         // 19
        collection(o.transport),             // 20
        d.depth,                             // 21
        d.unit,                              // 22
        d.relative,                          // 23
        collection(setting.collector),       // 24
        prj.qc == 'N'   ? "N"                // 25
        : prj.qc == 'Y' ? "Y"
                        : "",
        d.upper,                                                                // 26
        d.upperUnit,                                                            // 27
        d.lower,                                                                // 28
        indicator("Thermocline"),                                               // 29
        indicator("Pycnocline"),                                                // 30
        d.zoneType,                                                             // 31
        d.measuredFrom,                                                         // 32
        indicator("Halocline"),                                                 // 33
        collection(o.weight),                                                   // 34
        collection(o.weightUnits),                                              // 35
        alp,                                                                    // 36
        alp == "END OF PIPE" || alp == "WELL HEAD" ? start.locationPoint : "",  // 37
        act.replicate,                                                          // 38
        sample(prj.matrix),                                                     // 39
        sample(prj.chainOfCustody),                                             // 40
        laboratory(trim(lab.labId)),                                            // 41
        laboratory(trim(lab.batchId)),                                          // 42
        laboratory(certified),                                                  // 43
        laboratory(trim(lab.date)),                                             // 44
        laboratory(trim(lab.time)),                                             // 45
        laboratory(trim(lab.zone)),                                             // 46
        start.sequence,                                                         // 47
    };
}

struct Taxon {
    std::string name, speciesNumber;
};

// The taxon a biological activity's results carry: a taxon abundance's, its bio group's (both
// trimmed); an individual's or a tissue's, the activity's subject taxon as typed, without a
// species number.
Taxon resultsTaxon(const work::Document& doc)
{
    // Only the taxon-abundance case trims the taxon and carries a species number.
    if (doc.activity.taxonAbundance)
        return {trim(doc.bioGroup.subjectTaxon), trim(doc.bioGroup.speciesNumber)};
    return {doc.activity.subjectTaxon, ""};
}

// The biopart as picked: the activity holds a name with a comma in the double quotes of its
// batch line.
std::string plainBioPart(const std::string& part)
{
    // Only one pair of enclosing quotes is removed: "\"a, b\"" gives "a, b"; a lone quote
    // character is kept, as the size check needs at least two characters.
    if (part.size() >= 2 && part.front() == '"' && part.back() == '"')
        return part.substr(1, part.size() - 2);
    return part;
}

// Fields 48 to 80: the bio result group and the sampling effort; a frequency-class group's
// record of one class carries that class.
void addBiologicalBlock(const work::Document& doc, KavSource source, const KavClass* kavClass,
                        std::vector<std::string>& f)
{
    const work::BioGroup& r = doc.bioGroup;
    // The sampling effort is the sample's gear.
    static const work::Gear noGear;
    // Without a sample collection the gear fields come from a default Gear, held static so the
    // reference outlives the call.
    const work::Gear& b = work::hasSampleCollection(doc.activity) ? doc.gear : noGear;
    const bool results = source == KavSource::EnteredResults;
    // Only a group by physical condition has a common class; the class a P group left on its
    // page is not another group's.
    const bool physical = source == KavSource::FrequencyClassP;
    // Conditions are upper-cased first, so a condition entered as "sex" still matches "SEX" below.
    const std::string primary = toUpper(r.primaryCondition);
    const std::string secondary = toUpper(r.secondaryCondition);
    // The value a condition was counted by; a group by physical condition has none.
    auto conditionValue = [&](const std::string& condition, bool first) -> std::string {
        // With a class, its values are used whatever the condition is called; without one, only
        // SEX and LIFESTAGE give a value, and any other condition leaves the field empty.
        if (physical || condition.empty())
            return {};
        if (kavClass)
            return toUpper(first ? kavClass->primaryValue : kavClass->secondaryValue);
        if (condition == "SEX")
            return toUpper(r.sexPicked);
        if (condition == "LIFESTAGE")
            return toUpper(r.lifestagePicked);
        return {};
    };
    // Frequency-class records take the group's taxon and species number as held, untrimmed.
    const Taxon taxon = results ? resultsTaxon(doc) : Taxon{r.subjectTaxon, r.speciesNumber};
    // Field 76 takes the class count when a class is given, else the group's classCount, falling
    // back to bCount when classCount is empty; field 79 is always empty.
    const std::vector<std::string> block = {
        r.intent,                                 // 48
        r.community,                              // 49
        taxon.name,                               // 50
        taxon.speciesNumber,                      // 51
        plainBioPart(doc.activity.bioPart),       // 52
        doc.activity.parent,                      // 53
        b.fishedDistance.value,                   // 54
        work::unitOf(b.fishedDistance),           // 55
        b.fishedDuration.value,                   // 56
        work::unitOf(b.fishedDuration),           // 57
        b.samplingDuration.value,                 // 58
        work::unitOf(b.samplingDuration),         // 59
        b.trawlCurrentDirection,                  // 60
        b.trawlWindDirection,                     // 61
        work::orientationOf(b),                   // 62
        b.trapNetComments,                        // 63
        r.id,                                     // 64
        results ? r.typeShown : r.typeName,       // 65
        r.description,                            // 66
        r.count,                                  // 67
        primary,                                  // 68
        secondary,                                // 69
        conditionValue(primary, true),            // 70
        conditionValue(secondary, false),         // 71
        physical ? r.commonClass : "",            // 72
        physical ? r.classUnit : "",              // 73
        toUpper(r.sex),                           // 74
        toUpper(r.lifestage),                     // 75
        kavClass               ? kavClass->count  // 76
        : r.classCount.empty() ? r.bCount
                               : r.classCount,
        kavClass ? kavClass->lower : r.lowerCount,  // 77
        kavClass ? kavClass->upper : r.upperCount,  // 78
        "",                                         // 79
        r.typeIndicator,                            // 80
    };
    f.insert(f.end(), block.begin(), block.end());
}

// A value never splits its field or its record.
std::string fieldValue(std::string value)
{
    // Line breaks are handled by oneLine, and each tilde becomes a space: "a~b" gives "a b", so
    // the separator stays unambiguous.
    value = base::oneLine(value);
    for (char& c : value)
        if (c == '~')
            c = ' ';
    return value;
}

}  // namespace

// The medium shown decides first, whatever the flags; an activity that is both sample and field,
// or neither, counts as Field.
KavKind kavKindOf(const work::Activity& act)
{
    if (act.mediumShown == "Biological")
        return KavKind::Biological;
    if (act.sample && !act.field)
        return KavKind::Sample;
    return KavKind::Field;
}

KavRecord::KavRecord(const work::Document& document, KavKind kind, KavSource source)
    : m_kind(kind), m_head(activityBlock(document, kind, source))
{
    // The constructor without a class gives a biological record the group's own counts and
    // conditions.
    if (kind == KavKind::Biological)
        addBiologicalBlock(document, source, nullptr, m_head);
}

// A record of one class is always biological, whatever the activity's medium.
KavRecord::KavRecord(const work::Document& document, KavSource source, const KavClass& kavClass)
    : m_kind(KavKind::Biological), m_head(activityBlock(document, KavKind::Biological, source))
{
    addBiologicalBlock(document, source, &kavClass, m_head);
}

// The head is copied on every call, so one record serves many rows. Limit fields are blanked but
// kept for a field record, so a field or sample line has 47 + 7 = 54 fields and a biological one
// 80 + 1 + 7 = 88.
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
    // Resizing drops the fields past the set count or pads with empty ones, so the length depends
    // only on the kind.
    fields.resize(m_kind == KavKind::Biological ? kKavBiologicalRecordFields
                                                : kKavShortRecordFields);
    return join(std::move(fields));
}

std::string KavRecord::join(std::vector<std::string> fields) const
{
    std::string line;
    // Fields are separated by single tildes with none at the ends: n fields give n - 1 tildes, and
    // an empty list gives an empty line.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += '~';
        line += fieldValue(std::move(fields[i]));
    }
    return line;
}

}  // namespace rl::records
