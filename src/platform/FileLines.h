#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class Files;

// The lines of a text file, read only when asked for: it keeps where every 512th line starts
// and the one block of lines last read, so a file of any size costs little memory. Lines are
// read as Files::readLines reads them. The file stays open, so a file replaced meanwhile still
// shows what was opened.
class FileLines {
public:
    // Opens the file and finds its lines. Throws FileError as Files::forEachLine does.
    FileLines(const Files& files, const std::string& p);
    // The same for the file `p` already open as `fd` (taken over), its lines from byte `from`
    // on, read as UTF-8 where `utf8` (a long line then cut before a whole character).
    FileLines(int fd, const std::string& p, off_t from, bool utf8);
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    int count() const { return m_count; }
    // Line `i` without its line end; "" past the end, or when the file can no longer be read.
    // A very long line gives its first kLongestLine bytes.
    std::string line(int i) const;

    static constexpr int kBlockLines = 512;
    static constexpr std::size_t kLongestLine = 64 * 1024;

private:
    // Finds the lines from byte `from` of the open file. Throws FileError, the file closed.
    void index(const std::string& p, off_t from);
    void readBlock(int block) const;
    int m_fd = -1;
    bool m_utf8 = false;
    int m_count = 0;
    std::vector<off_t> m_blockStarts;  // where lines 0, 512, 1024, ... start
    off_t m_end = 0;                   // the size the lines were found in
    mutable int m_block = -1;
    mutable std::vector<std::string> m_lines;  // the lines of m_block
};

}  // namespace platform
