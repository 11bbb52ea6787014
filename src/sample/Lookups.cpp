/*
 * Runs a reference-list reader and turns a platform::FileError into a reported message and a false
 * answer. On failure `lines` is left as it was, and other exceptions pass through.
 */
#include "sample/Lookups.h"

#include "platform/Platform.h"
#include "sample/ReferenceLists.h"

namespace rl::sample {

bool readList(const std::function<std::vector<std::string>()>& read,
              std::vector<std::string>& lines,
              const std::function<void(const std::string&)>& report)
{
    try {
        lines = read();
    } catch (const platform::FileError& e) {
        report(listMessage(e));
        return false;
    }
    return true;
}

}  // namespace rl::sample
