#include "common/FilePreview.h"

#include "platform/Platform.h"
#include "ui/Lists.h"

namespace rl {

void previewLines(platform::Files& files, ui::ListBox& list, const std::string& path)
{
    list.clear();
    try {
        files.forEachLine(path, [&](std::string&& line) { list.addItem(line); });
    } catch (const platform::FileError&) {
        list.clear();
        throw;
    }
}

}  // namespace rl
