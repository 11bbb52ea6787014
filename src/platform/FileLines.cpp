/*
 * Lists a text file's lines without holding them all in memory. index reads the whole file once,
 * counting lines and keeping the byte offset of every kBlockLines-th line start. line reads,
 * through readBlock, only the block that holds the asked line and keeps that single block cached.
 * Both passes split lines with LineEnds, so a CR LF that falls across two chunks ends just one
 * line.
 */
#include "platform/FileLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "base/Text.h"
#include "platform/LineEnds.h"
#include "platform/Platform.h"

namespace platform {

namespace {

// A 64 KiB buffer is used for both the index pass and each block read.
constexpr std::size_t kChunk = 1 << 16;

// Reads the file in chunks from `from` up to `to`, handing each chunk to `chunk` with its offset
// until it returns false. False with errno set when a read fails.
template <class F>
bool readChunks(int fd, off_t from, off_t to, std::vector<char>& buf, F&& chunk)
{
    while (from < to) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(to - from, kChunk));
        // pread reads at an explicit offset, so the two passes never disturb each other through a
        // shared file position.
        const ssize_t n = ::pread(fd, buf.data(), want, from);
        // An interrupted read is retried; a zero-length read ends the loop early, and the caller
        // detects the shortfall by comparing offsets.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // A chunk callback returning false is a wanted stop, not a failure, so true is still
        // returned.
        if (!chunk(std::string_view(buf.data(), static_cast<std::size_t>(n)), from))
            return true;
        from += n;
    }
    return true;
}

}  // namespace

FileLines::FileLines(const Files& files, const std::string& p)
{
    // O_NONBLOCK keeps opening a pipe from waiting for a writer; index then refuses anything that
    // is not a plain file.
    m_fd = ::open(files.paths().map(p).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    index(p, 0);
}

FileLines::FileLines(int fd, const std::string& p, off_t from, bool utf8) : m_fd(fd), m_utf8(utf8)
{
    index(p, from);
}

void FileLines::index(const std::string& p, off_t start)
{
    struct stat st {};
    // The descriptor is closed here because a constructor that throws never runs the destructor.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        const std::string why = std::strerror(errno);
        if (m_fd >= 0)
            ::close(m_fd);
        throw FileError("Cannot read " + p + ": " + why);
    }
    auto fail = [&](const std::string& why) {
        ::close(m_fd);
        throw FileError("Cannot read " + p + ": " + why);
    };
    // A folder, a pipe or a device is no text file (and a pipe would wait for a writer).
    if (!S_ISREG(st.st_mode))
        fail("it is not a plain file");
    std::vector<char> buf(kChunk);
    LineEnds ends;
    long long lines = 0;
    bool open = false;  // a line has begun and not yet ended
    off_t read = start;
    const bool ok = readChunks(m_fd, start, st.st_size, buf, [&](std::string_view chunk, off_t at) {
        std::size_t from = ends.begin(chunk);
        // `lines` still equals the index of the line now starting, so starts 0, 512, 1024 and so
        // on are recorded.
        auto starts = [&](std::size_t offset) {
            if (lines % kBlockLines == 0)
                m_blockStarts.push_back(at + static_cast<off_t>(offset));
        };
        // A chunk that begins inside a line left open by the previous chunk starts no new line.
        if (from < chunk.size() && !open) {
            starts(from);
            open = true;
        }
        while (const auto end = ends.next(chunk, from)) {
            ++lines;
            open = false;
            from = end->next;
            // A line end at the chunk's very last byte leaves `open` false, so the next chunk's
            // first byte starts the line.
            if (from < chunk.size()) {
                starts(from);
                open = true;
            }
        }
        read = at + static_cast<off_t>(chunk.size());
        return true;
    });
    if (!ok)
        fail(std::strerror(errno));
    // A read that stopped before the size fstat gave means the file shrank, and its last line may
    // be only part of a line.
    if (read < st.st_size)
        fail("the file became shorter while it was read");
    // A final line with no line end is still counted.
    if (open)
        ++lines;
    // The count is capped at INT_MAX, so lines past that can never be asked for.
    m_count = static_cast<int>(std::min<long long>(lines, INT_MAX));
    // m_end, the bytes actually read, is where the last block ends.
    m_end = read;
}

FileLines::~FileLines()
{
    ::close(m_fd);
}

std::string FileLines::line(int i) const
{
    if (i < 0 || i >= m_count)
        return {};
    const int block = i / kBlockLines;
    // Asking for a line in another block rereads from disk and replaces the cached block.
    if (block != m_block)
        readBlock(block);
    const std::size_t k = static_cast<std::size_t>(i % kBlockLines);
    // After a failed read the block is empty, so every line in it gives "" until another block is
    // read.
    return k < m_lines.size() ? m_lines[k] : std::string();
}

void FileLines::readBlock(int block) const
{
    m_block = block;
    m_lines.clear();
    const std::size_t b = static_cast<std::size_t>(block);
    const off_t from = m_blockStarts[b];
    const off_t to = b + 1 < m_blockStarts.size() ? m_blockStarts[b + 1] : m_end;
    std::vector<char> buf(kChunk);
    LineEnds ends;
    std::string raw;
    auto add = [&] {
        if (m_utf8) {
            // Never half a character: a line cut short ends before the one it cut.
            if (raw.size() == kLongestLine) {
                // Only a line cut at exactly kLongestLine bytes is checked; lead walks back over
                // continuation bytes (10xxxxxx) to the lead byte.
                std::size_t lead = raw.size();
                while (lead > 0 && (static_cast<unsigned char>(raw[lead - 1]) & 0xC0) == 0x80)
                    --lead;
                if (lead > 0) {
                    const auto b = static_cast<unsigned char>(raw[--lead]);
                    // For example, lead byte 0xE2 needs 3 bytes; if only 2 remain, raw is cut
                    // before 0xE2.
                    const std::size_t whole = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
                    if (raw.size() - lead < whole)
                        raw.resize(lead);
                }
            }
            m_lines.push_back(std::move(raw));
        } else {
            m_lines.emplace_back();
            base::appendCp1252AsUtf8(m_lines.back(), raw);
        }
        raw.clear();
    };
    auto keep = [&](std::string_view part) {
        if (raw.size() < kLongestLine)
            raw.append(part.substr(0, kLongestLine - raw.size()));
    };
    const bool ok = readChunks(m_fd, from, to, buf, [&](std::string_view chunk, off_t) {
        std::size_t at = ends.begin(chunk);
        while (const auto end = ends.next(chunk, at)) {
            keep(chunk.substr(at, end->at - at));
            add();
            // Stops at the block's 512th line; the last block is bounded by m_end instead.
            if (m_lines.size() == static_cast<std::size_t>(kBlockLines))
                return false;
            at = end->next;
        }
        // The unended rest of the chunk waits in raw and continues in the next chunk.
        keep(chunk.substr(at));
        return true;
    });
    if (!ok) {
        m_lines.clear();
        return;
    }
    // A last line with no line end is kept unless the block already holds 512 lines.
    if (!raw.empty() && m_lines.size() < static_cast<std::size_t>(kBlockLines))
        add();
}

}  // namespace platform
