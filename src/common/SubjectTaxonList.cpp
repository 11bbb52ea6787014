#include "common/SubjectTaxonList.h"

#include <exception>
#include <string_view>

#include "base/Text.h"
#include "platform/Platform.h"

namespace rl::taxa {

namespace {

// The entries of one line, added to `out`.
void addEntries(std::string_view line, std::vector<std::string>& out)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    do {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            out.emplace_back(
                line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1));
            i = close == std::string::npos ? n : close + 1;
            // Whatever follows the closing quote up to the comma is not part of the entry.
            const std::size_t comma = line.find(',', i);
            i = comma == std::string::npos ? n + 1 : comma + 1;
        } else {
            const std::size_t comma = line.find(',', i);
            out.push_back(base::rtrim(
                line.substr(i, comma == std::string::npos ? std::string::npos : comma - i)));
            i = comma == std::string::npos ? n + 1 : comma + 1;
        }
    } while (i <= n);
}

}  // namespace

std::vector<std::string> readSubjectTaxa(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines)
        addEntries(line, out);
    return out;
}

std::string subjectTaxonLine(std::string name)
{
    const bool comma = name.find(',') != std::string::npos;
    const bool blankEnds = !name.empty() && (name.front() == ' ' || name.back() == ' ' ||
                                             name.front() == '\t' || name.back() == '\t');
    // A name holding a double quote cannot be quoted; it goes as it is.
    if ((comma || blankEnds) && name.find('"') == std::string::npos)
        return "\"" + name + "\"";
    return name;
}

std::vector<std::string> loadSubjectTaxa(const platform::Files& files)
{
    if (!files.exists(kSpeciesFile))
        return {};
    // Line by line as it is read: the list may hold every taxon of the database.
    std::vector<std::string> out;
    files.forEachLine(kSpeciesFile, [&](std::string&& line) { addEntries(line, out); });
    return out;
}

std::vector<std::string> subjectTaxaToPick(const platform::Files& files)
{
    try {
        return loadSubjectTaxa(files);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace rl::taxa
