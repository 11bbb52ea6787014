#pragma once

#include "platform/Platform.h"
#include "records/BioGroupWriters.h"
#include "work/Document.h"

namespace rl {

namespace steps {

// The steps that write to the output file: each hands the document to a writer, appends what it
// makes to the file and commits what the file now holds to the document, where the screens load
// it. They see no screen. Each throws platform::FileError
// (or platform::FileRefused) when the file cannot be written; the document stays as it was then.

// The activity-details block of a batch file; a KAV file gets nothing (its records carry the
// details).
void writeActivityDetails(platform::Platform& platform, work::Document& document);
// The results now in the result grid.
void writeEnteredResults(platform::Platform& platform, work::Document& document);
// A frequency-class group: its batch lines, or one KAV record per class.
void writeFrequencyClassGroup(platform::Platform& platform, work::Document& document,
                              records::FrequencyClass kind);
// The lines of a multi-taxon, single-taxon summary or individuals group of a batch file.
void writeBioResultGroupLines(platform::Platform& platform, work::Document& document);

}  // namespace steps
}  // namespace rl
