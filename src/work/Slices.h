#pragma once

#include "work/Document.h"

// The document as the road moves on: which slices start afresh at a new
// activity, group or file, and what carries over on purpose.
namespace rl::work {

// The organization whose file this is: the stand-alone pick when working stand-alone.
const std::string& fileOrganization(const Work& work);

// The sample screen's "Continue =>" takes the collection: gear details typed for another
// procedure or gear are dropped whole.
void takeCollection(Document& document, const Collection& collection);
// A group picked for results replaces the last one whole, with no results entered yet; the
// laboratory's limits start as its rows.
void takeGroup(Document& document, const CharacteristicGroup& group);
// The laboratory screen's own step: its details, for this file's organization.
void takeLaboratory(Document& document, Laboratory lab);
// The laboratory details the screen offers: the last ones given, in this file or the last file
// of the same organization; none for another organization.
Laboratory carriedLaboratory(const Document& document);
// After a group's KAV records: the limits grid keeps as many rows as it had and the group has,
// none with a text, until the next group builds it anew.
void keepGroupRows(Laboratory& lab, const CharacteristicGroup& group);

// A new activity: no depth, collection, sample, gear, group, results or bio group of the last,
// and no way back to its sample.
void beginActivity(Document& document);
// A new file: no context or logger run of the last, a new activity's slices, and the laboratory
// kept for the same organization only.
void beginFile(Document& document);

}  // namespace rl::work
