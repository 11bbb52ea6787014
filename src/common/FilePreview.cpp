/*
 * Fills a list box with a file's lines through an item source that reads each line from the file
 * only when asked, so the list holds no copy of the text.
 */
#include "common/FilePreview.h"

#include "platform/FileLines.h"
#include "platform/Platform.h"
#include "ui/Lists.h"

namespace rl {

namespace {

// A file's lines as the items of a list.
class FileItems : public ui::ItemSource {
public:
    FileItems(const platform::Files& files, const std::string& path) : m_lines(files, path) {}
    int count() const override { return m_lines.count(); }
    std::string item(int index) const override { return m_lines.line(index); }

private:
    platform::FileLines m_lines;
};

}  // namespace

void previewLines(platform::Files& files, ui::ListBox& list, const std::string& path)
{
    list.clear();
    // The list is cleared before the source is built, so a throw while building it leaves the list
    // empty.
    list.setSource(std::make_shared<FileItems>(files, path));
}

}  // namespace rl
