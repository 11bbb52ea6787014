#pragma once

#include "records/BioGroupWriters.h"
#include "records/KavRecord.h"
#include "work/Entry.h"

namespace rl {

class Program;

namespace steps {

// The steps that write to the output file: each takes the work values (from the document, and
// still from the screens that hold the rest), hands them to a writer, appends what it makes and
// lets the document and the screens follow. Each
// throws platform::FileError (or platform::FileRefused) when the file cannot be written; the
// screens stay as they were then.

// The activity-details block of a batch file; a KAV file gets nothing (its records carry the
// details).
void writeActivityDetails(Program& program);
// The results now in the result grid.
void writeEnteredResults(Program& program);
// A frequency-class group: its batch lines, or one KAV record per class.
void writeFrequencyClassGroup(Program& program, records::FrequencyClass kind);
// The lines of a multi-taxon, single-taxon summary or individuals group of a batch file.
void writeBioResultGroupLines(Program& program);

// The values the steps above hand on: the trips, the visit, the activity, the projects, the answers
// and the sample half (depth to bio group) as their steps committed them to the document; what
// still comes from a screen is read there now.
// The activity-details block's.
work::Entry detailsOnScreens(Program& program);
// A KAV record's of the given kind, with the results entered or a frequency-class group.
work::Entry kavOnScreens(Program& program, records::KavKind kind,
                         records::KavSource source = records::KavSource::EnteredResults);

}  // namespace steps
}  // namespace rl
