#pragma once

#include <string>
#include <vector>

#include "work/Document.h"

namespace rl::records {

// The three records of a KAV file, by the activity they carry.
enum class KavKind { Field, Sample, Biological };
// Whose values fill the biological block: the results just entered, or a frequency-class
// group by biological (B) or physical (P) condition.
enum class KavSource { EnteredResults, FrequencyClassB, FrequencyClassP };

inline constexpr std::size_t kKavShortRecordFields = 54;
inline constexpr std::size_t kKavBiologicalRecordFields = 88;

// Biological when the activity's medium shows as "Biological", else sample or field.
KavKind kavKindOf(const work::Activity& activity);

// The result tail of one row: limits, group, row and result (and the individual for a
// biological record).
struct KavRow {
    std::string individual;
    std::string units;
    std::string detectionLimit;
    std::string lowLimit;
    std::string highLimit;
    std::string groupId;
    std::string rowId;
    std::string result;
};

// One class of a frequency-class group, as its count line holds it: the values of the
// biological conditions and their count, or the bounds of the physical class and its count.
struct KavClass {
    std::string primaryValue;
    std::string secondaryValue;
    std::string lower;
    std::string upper;
    std::string count;
};

// One KAV record's layout. The activity block (and a biological record's biological block) is
// made once from the work values; each line adds a row's result tail.
class KavRecord {
public:
    KavRecord(const work::Document& document, KavKind kind,
              KavSource source = KavSource::EnteredResults);
    // A frequency-class group's record of one of its classes.
    KavRecord(const work::Document& document, KavSource source, const KavClass& kavClass);
    // The record line of a result row, without its line end.
    std::string line(const KavRow& row) const;
    // A frequency-class group's record: its result tail left empty.
    std::string lineWithoutResult() const;
    KavKind kind() const { return m_kind; }

private:
    std::string join(std::vector<std::string> fields) const;
    KavKind m_kind;
    std::vector<std::string> m_head;
};

}  // namespace rl::records
