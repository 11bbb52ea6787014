#pragma once

#include <string>
#include <vector>

namespace platform {
class Files;
}

namespace rl::taxa {

// The subject-taxon list, kept by the reference-list export, read in both kinds of work.
inline constexpr const char* kSpeciesFile = "c:\\reedlark\\species.txt";

// The entries of the file's lines: an entry ends at a comma or the line's end, blanks around
// it are dropped, a blank line is an empty entry, and a quoted entry runs to the next quote
// and may hold commas.
std::vector<std::string> readSubjectTaxa(const std::vector<std::string>& lines);

// The file line of one name: quoted when reading it back would not give the whole name
// (a comma, blanks at either end), otherwise the name itself.
std::string subjectTaxonLine(std::string name);

// The entries of the file; none when it does not exist. Throws platform::FileError when an
// existing file cannot be read.
std::vector<std::string> loadSubjectTaxa(const platform::Files& files);
// The entries for a pick list: none when the file is missing or unreadable, since a taxon can
// still be typed.
std::vector<std::string> subjectTaxaToPick(const platform::Files& files);

}  // namespace rl::taxa
