#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "work/Document.h"
#include "work/Logger.h"

namespace rl::records {

// The lines of a portable data logger's block: "Char Group ID," when it has a group, "Data
// Line Count," with the count trimmed, "Row ID," and one "Result," line per data line (its
// number, label and values), every value as entered and followed by its comma.
std::vector<std::string> portableBlockLines(const work::PortableBlock& block);

// Appends the document's portable block to its output file as appendLines does. Throws
// platform::FileError, leaving the file as it was.
void appendPortableBlock(platform::Platform& platform, const work::Document& document);

}  // namespace rl::records
