#include "loggers/LoggerConversion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Text.h"
#include "platform/LineEnds.h"

namespace rl::loggers {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

void keyValue(std::string& line, const char* key, std::string_view value)
{
    line = key;
    line += trimmed(value);
    line += ',';
}

// Splits at TAB into at most `limit` fields; fewer fields are padded with empty ones. The TABs
// are looked for sixteen bytes at a time where the processor can, the fields being too short to
// pay for a search call each.
void splitFields(std::string_view line, std::vector<std::string_view>& fields, int limit)
{
    fields.clear();
    const std::size_t most = static_cast<std::size_t>(limit);
    std::size_t start = 0, i = 0;
    // The field ending at the TAB at `at`; true once the last field counted is taken.
    auto cut = [&](std::size_t at) {
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
        return fields.size() == most;
    };
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; i + 16 <= line.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
        for (unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)));
             found != 0; found &= found - 1)
            if (cut(i + static_cast<std::size_t>(__builtin_ctz(found))))
                return;
    }
#endif
    for (; i < line.size(); ++i)
        if (line[i] == '\t' && cut(i))
            return;
    fields.push_back(line.substr(start));
    fields.resize(most);
}

// Where character `n` of UTF-8 text begins; its size past the end.
std::size_t charAt(std::string_view s, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n)
            break;
    return i;
}

// Eight bytes at a time: a whole chunk of the file is looked through with it.
bool isAscii(std::string_view s)
{
    std::size_t i = 0;
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ull)
            return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

// `count` characters of UTF-8 text from character `from`: a date is cut by its characters, as
// the instrument wrote them, never inside one. Plain text, nearly every reading, is cut by bytes.
std::string_view chars(std::string_view s, std::size_t from, std::size_t count, bool ascii)
{
    if (ascii)
        return s.substr(from, count);
    const std::size_t a = charAt(s, from);
    return s.substr(a, charAt(s, from + count) - a);
}

// The length of UTF-8 text in characters.
std::size_t charCount(std::string_view s, bool ascii)
{
    return ascii ? s.size() : base::utf8Length(s);
}

// The date as the logger file has it, trimmed.
void appendRecordDate(std::string& out, std::string_view d)
{
    const std::size_t at = out.size();
    const bool ascii = isAscii(d);
    const std::size_t length = charCount(d, ascii);
    if (length == 5) {
        out += '0';
        out += chars(d, 0, 1, ascii);
        out += '-';
        out += chars(d, 1, 2, ascii);
        out.append("-20", 3);
        out += chars(d, 3, 2, ascii);
    } else if (length == 6) {
        out += chars(d, 0, 2, ascii);
        out += '-';
        out += chars(d, 2, 2, ascii);
        out.append("-20", 3);
        out += chars(d, 4, 2, ascii);
    } else {
        out += d;
    }
    while (out.size() > at && out.back() == ' ')
        out.pop_back();
    std::size_t lead = at;
    while (lead < out.size() && out[lead] == ' ')
        ++lead;
    if (lead > at)
        out.erase(at, lead - at);
}

void appendRecordTime(std::string& out, std::string_view t)
{
    const std::string_view core = trimmed(t);
    if (core == "0" || core.empty()) {
        out.append("000000", 6);
        return;
    }
    const std::size_t length = charCount(t, isAscii(t));
    if (length == 4)
        out.append("00", 2);
    else if (length == 5)
        out += '0';
    else if (length != 6) {
        out += t;
        return;
    }
    out += core;
}

}  // namespace

std::vector<std::string> headerLines(const LoggerHeader& header)
{
    std::vector<std::string> lines(5);
    keyValue(lines[0], "Organization ID,", header.organization);
    keyValue(lines[1], "Installation ID,", header.installation);
    keyValue(lines[2], "Op Log,", header.opLog);
    keyValue(lines[3], "Char Group ID,", header.group);
    lines[4] = "Row Id,";
    for (const std::string& id : header.rowIds) {
        lines[4] += trimmed(id);
        lines[4] += ',';
    }
    return lines;
}

void convertFields(const std::vector<std::string_view>& fields, LoggerRecord& record)
{
    using namespace std::string_view_literals;
    const std::string_view date = fields.empty() ? std::string_view{} : fields[0];
    const std::string_view time = fields.size() < 2 ? std::string_view{} : fields[1];
    record.dateLine.assign("Record Date,"sv);
    appendRecordDate(record.dateLine, date);
    record.dateLine += ',';

    std::string& r = record.resultLine;
    r.assign("Result,"sv);
    appendRecordTime(r, time);
    r += ',';
    // The values are written straight into room made for the longest line they can give (a
    // value grows at most to "000000", with its comma and the blanks before it).
    std::size_t room = r.size();
    for (std::size_t c = 2; c < fields.size(); ++c)
        room += fields[c].size() + 8;
    const std::size_t written = r.size();
    r.resize(room);
    char* w = r.data() + written;
    auto put = [&w](std::string_view s) {
        std::memcpy(w, s.data(), s.size());
        w += s.size();
    };
    // A blank reading keeps its column, so every later value stays under its own row ID; the
    // blanks after the last reading are not written.
    std::size_t blanks = 0;
    for (std::size_t c = 2; c < fields.size(); ++c) {
        const std::string_view v = fields[c];
        if (v.empty()) {
            ++blanks;
            continue;
        }
        for (; blanks > 0; --blanks)
            *w++ = ',';
        const std::string_view value = trimmed(v);
        // A lone zero is written as the logger file's zero.
        put(value == "0"sv ? "000000"sv : value);
        *w++ = ',';
    }
    r.resize(static_cast<std::size_t>(w - r.data()));
}

void convertReading(std::string_view line, LoggerRecord& record)
{
    std::vector<std::string_view> fields;
    splitFields(line, fields, kReadingFields);
    convertFields(fields, record);
}

void ReadingConverter::line(std::string_view text)
{
    if (++m_seen <= kInstrumentHeaderLines)
        return;
    splitFields(text, m_fields, kReadingFields);
    convertFields(m_fields, m_record);
    m_emit(m_record.dateLine);
    m_emit(m_record.resultLine);
}

// ---- reading an instrument file

namespace {

constexpr std::size_t kChunk = 1 << 16;

platform::FileRefused holdsNul(const std::string& path)
{
    return platform::FileRefused(
        "The file " + path +
        " holds NUL characters, which no instrument writes into its text: it may be Unicode "
        "text saved without its byte-order mark, or no text file at all. Save the readings as "
        "text from the instrument's program and choose that file.");
}

platform::FileRefused notUtf8(const std::string& path, long line)
{
    return platform::FileRefused(
        "The file " + path + " begins with the mark of UTF-8 text, but line " +
        std::to_string(line) +
        " holds bytes that are not UTF-8: another program may have changed it. Save the "
        "readings as text from the instrument's program and choose that file.");
}

platform::FileRefused aLink(const std::string& path)
{
    return platform::FileRefused("The file " + path +
                                 " is a link to another file, so it was not read. Choose the "
                                 "file itself.");
}

platform::FileRefused notDisplayed(const std::string& path)
{
    return platform::FileRefused(
        "The file " + path +
        " is no longer the one displayed: another file or a link was put in its place. Press "
        "\"Display =>\" to see what it holds now.");
}

// Whether the bytes are UTF-8 throughout: no overlong form, no surrogate, nothing past U+10FFFF.
bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (b >= 0xC2 && b <= 0xDF)
            more = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            more = 2, low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        else if (b >= 0xF0 && b <= 0xF4)
            more = 3, low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        else
            return false;
        if (s.size() - i - 1 < more)
            return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

// How an instrument file's text is written.
enum class Text { Windows1252, Utf8, Utf16Le, Utf16Be };

constexpr off_t kUtf8MarkSize = 3;

// An instrument file open for reading, closed on every way out; never opened through a link.
class SourceFile {
public:
    // Throws platform::FileError as Files::forEachLine does: missing, unreadable, no plain file;
    // platform::FileRefused for a link, or a file that is not the `displayed` one.
    SourceFile(const platform::Files& files, const std::string& path,
               const std::optional<FileIdentity>& displayed = std::nullopt)
        : m_path(path)
    {
        m_fd = ::open(files.paths().map(path).c_str(),
                      O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (m_fd < 0 && errno == ELOOP)
            throw displayed ? notDisplayed(path) : aLink(path);
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
            fail(std::strerror(errno));
        // A folder, a pipe or a device is no text file (and a pipe would wait for a writer).
        if (!S_ISREG(st.st_mode))
            fail("it is not a plain file");
        m_size = st.st_size;
        m_identity = {static_cast<unsigned long long>(st.st_dev),
                      static_cast<unsigned long long>(st.st_ino)};
        if (displayed && *displayed != m_identity) {
            ::close(std::exchange(m_fd, -1));
            throw notDisplayed(path);
        }
    }
    ~SourceFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    off_t size() const { return m_size; }
    const FileIdentity& identity() const { return m_identity; }
    // The open file, handed over: this no longer closes it.
    int release() { return std::exchange(m_fd, -1); }

    // UTF-16 or UTF-8 when the file begins with its byte-order mark, Windows-1252 otherwise.
    Text text() const
    {
        unsigned char mark[3] = {};
        const ssize_t n = ::pread(m_fd, mark, 3, 0);
        if (n >= 2) {
            if (mark[0] == 0xFF && mark[1] == 0xFE)
                return Text::Utf16Le;
            if (mark[0] == 0xFE && mark[1] == 0xFF)
                return Text::Utf16Be;
        }
        if (n == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
            return Text::Utf8;
        return Text::Windows1252;
    }

    // Hands on the bytes from `from` up to `to`, chunk by chunk with the offset of each, until
    // `chunk` returns false. Throws platform::FileError.
    template <class F>
    void read(off_t from, off_t to, F&& chunk) const
    {
        std::string buf(kChunk, '\0');
        while (from < to) {
            const std::size_t want = static_cast<std::size_t>(std::min<off_t>(to - from, kChunk));
            const ssize_t n = ::pread(m_fd, buf.data(), want, from);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw platform::FileError("Cannot read " + m_path + ": " + std::strerror(errno));
            if (n == 0)
                throw platform::FileError("Cannot read " + m_path +
                                          ": the file became shorter while it was read");
            if (!chunk(std::string_view(buf.data(), static_cast<std::size_t>(n)), from))
                return;
            from += n;
        }
    }

    // Hands on every chunk of bytes from `at` until a read finds the end, as
    // Files::forEachLine reads a file; returns where the end was found. Throws
    // platform::FileError.
    template <class F>
    off_t readAll(off_t at, F&& chunk) const
    {
        std::string buf(kChunk, '\0');
        for (;;) {
            const ssize_t n = ::pread(m_fd, buf.data(), buf.size(), at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw platform::FileError("Cannot read " + m_path + ": " + std::strerror(errno));
            if (n == 0)
                return at;
            at += n;
            chunk(std::string_view(buf.data(), static_cast<std::size_t>(n)));
        }
    }

private:
    [[noreturn]] void fail(const std::string& why)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        throw platform::FileError("Cannot read " + m_path + ": " + why);
    }
    std::string m_path;
    int m_fd = -1;
    off_t m_size = 0;
    FileIdentity m_identity;
};

// UTF-16 bytes, fed chunk by chunk, as lines of UTF-8: CR LF, LF and a lone CR each end a line,
// as in a Windows-1252 file. A unit cut by a chunk's end waits for the next chunk.
class Utf16Decoder {
public:
    // `longest`: the bytes of a line kept, the rest of a longer line dropped.
    Utf16Decoder(bool bigEndian, std::size_t longest, const std::string& path)
        : m_big(bigEndian), m_longest(longest), m_path(path)
    {
    }

    // The bytes at file offset `at`: `line(text, start)` for each line they end, `start` where
    // it began in the file; false when `line` returned false. Throws holdsNul.
    template <class F>
    bool feed(std::string_view bytes, off_t at, F&& line)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (m_odd < 0) {
                m_odd = b;
                m_oddAt = at + static_cast<off_t>(i);
                continue;
            }
            const char16_t u = static_cast<char16_t>(m_big ? (m_odd << 8) | b : (b << 8) | m_odd);
            m_odd = -1;
            if (!unit(u, m_oddAt, line))
                return false;
        }
        return true;
    }

    // The end of the file: its last line, when no line end follows it.
    template <class F>
    void finish(F&& line)
    {
        if (m_odd >= 0) {
            begin(m_oddAt);
            put(0xFFFD);
            m_odd = -1;
        }
        pairless();
        if (m_open) {
            m_open = false;
            line(std::move(m_text), m_start);
            m_text.clear();
        }
    }

private:
    template <class F>
    bool unit(char16_t u, off_t at, F&& line)
    {
        // The LF of a CR LF.
        if (std::exchange(m_crLast, false) && u == u'\n')
            return true;
        if (u == u'\r' || u == u'\n') {
            pairless();
            // An empty line begins where it ends.
            begin(at);
            m_open = false;
            m_crLast = u == u'\r';
            m_full = false;
            const bool more = line(std::move(m_text), m_start);
            m_text.clear();
            return more;
        }
        if (u == 0)
            throw holdsNul(m_path);
        begin(at);
        if (u >= 0xD800 && u < 0xDC00) {
            pairless();
            m_high = u;
        } else if (u >= 0xDC00 && u < 0xE000) {
            put(m_high ? 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (u - 0xDC00) : 0xFFFD);
            m_high = 0;
        } else {
            pairless();
            put(u);
        }
        return true;
    }

    void begin(off_t at)
    {
        if (!m_open) {
            m_open = true;
            m_start = at;
        }
    }

    // A high surrogate without its low one is a broken character.
    void pairless()
    {
        if (m_high) {
            m_high = 0;
            put(0xFFFD);
        }
    }

    void put(char32_t c)
    {
        if (m_full)
            return;
        const std::size_t before = m_text.size();
        base::appendUtf8(m_text, c);
        // Never half a character: what does not fit whole ends what is kept of the line.
        if (m_text.size() > m_longest) {
            m_text.resize(before);
            m_full = true;
        }
    }

    bool m_big;
    std::size_t m_longest;
    const std::string& m_path;
    int m_odd = -1;  // the first byte of a unit not yet whole
    off_t m_oddAt = 0;
    char16_t m_high = 0;  // a high surrogate waiting for its low one
    bool m_crLast = false;
    bool m_open = false;  // a line has begun and not yet ended
    bool m_full = false;  // the line already holds all that is kept of it
    off_t m_start = 0;
    std::string m_text;
};

// The first character of UTF-8 text that Windows-1252 lacks; "" when it has them all.
std::string firstNotInCp1252(std::string_view utf8)
{
    if (isAscii(utf8) || base::cp1252ToUtf8(base::utf8ToCp1252(utf8)) == utf8)
        return {};
    for (const std::string& c : base::utf8Chars(utf8))
        if (base::cp1252ToUtf8(base::utf8ToCp1252(c)) != c)
            return c;
    return {};
}

// The lines of the open Windows-1252 file (UTF-8 after its mark where `utf8`) as UTF-8, as
// Files::forEachLine reads them, each handed to `line` as a view that lasts for the call. A
// line of plain ASCII, nearly every one, is handed straight from the bytes read, with nothing
// copied. Throws as forEachInstrumentLine does: the line holding a NUL, or bytes that are no
// UTF-8, is refused when it is reached.
template <class F>
void eachPlainLine(const SourceFile& file, const std::string& path, bool utf8, F&& line)
{
    std::string pending, text;
    bool pendingNul = false;  // `pending` holds a NUL
    platform::LineEnds ends;
    long number = 0;
    auto hand = [&](std::string_view raw, bool ascii) {
        ++number;
        if (ascii) {
            line(raw);
            return;
        }
        if (utf8) {
            if (!validUtf8(raw))
                throw notUtf8(path, number);
            line(raw);
            return;
        }
        text.clear();
        base::appendCp1252AsUtf8(text, raw);
        line(std::string_view(text));
    };
    const off_t read = file.readAll(utf8 ? kUtf8MarkSize : 0, [&](std::string_view chunk) {
        // Each chunk is looked through once for a NUL and for bytes beyond ASCII.
        const char* const nulAt = static_cast<const char*>(std::memchr(chunk.data(), 0, chunk.size()));
        const std::size_t nul = nulAt ? static_cast<std::size_t>(nulAt - chunk.data()) : chunk.size();
        const bool ascii = isAscii(chunk);
        std::size_t from = ends.begin(chunk);
        while (const auto end = ends.next(chunk, from)) {
            // The chunk's first NUL lies in the first line that ends past it.
            if (nul < end->at || pendingNul)
                throw holdsNul(path);
            if (pending.empty()) {
                hand(chunk.substr(from, end->at - from), ascii);
            } else {
                pending.append(chunk.substr(from, end->at - from));
                hand(pending, isAscii(pending));
                pending.clear();
            }
            from = end->next;
        }
        pendingNul = pendingNul || (nul < chunk.size() && nul >= from);
        pending.append(chunk.substr(from));
    });
    if (!pending.empty()) {
        if (pendingNul)
            throw holdsNul(path);
        hand(pending, isAscii(pending));
    }
    // Cut short while it was read: its last line may be half a line.
    if (read < file.size())
        throw platform::FileError("Cannot read " + path +
                                  ": the file became shorter while it was read");
}

// The lines of the open instrument file as its text is written, each as a view that lasts for
// the call.
template <class F>
void eachLine(const std::string& path, const SourceFile& file, Text text, F&& line)
{
    if (text == Text::Windows1252 || text == Text::Utf8) {
        eachPlainLine(file, path, text == Text::Utf8, line);
        return;
    }
    Utf16Decoder decoder(text == Text::Utf16Be, std::string::npos, path);
    auto each = [&](std::string&& l, off_t) {
        line(std::string_view(l));
        return true;
    };
    file.read(2, file.size(),
              [&](std::string_view bytes, off_t at) { return decoder.feed(bytes, at, each); });
    decoder.finish(each);
}

}  // namespace

void forEachInstrumentLine(const platform::Files& files, const std::string& path,
                           const std::function<void(std::string&&)>& line)
{
    const SourceFile file(files, path);
    std::string text;
    eachLine(path, file, file.text(), [&](std::string_view l) {
        text.assign(l);
        line(std::move(text));
    });
}

struct InstrumentLines::Utf16 {
    std::unique_ptr<SourceFile> file;
    bool bigEndian = false;
    int count = 0;
    std::vector<off_t> blockStarts;  // where lines 0, 512, 1024, ... start
    off_t end = 0;                   // the size the lines were found in
    mutable int block = -1;
    mutable std::vector<std::string> lines;  // the lines of `block`
};

InstrumentLines::InstrumentLines(const platform::Files& files, const std::string& path)
{
    auto file = std::make_unique<SourceFile>(files, path);
    m_identity = file->identity();
    const Text text = file->text();
    if (text == Text::Windows1252) {
        file->read(0, file->size(), [&](std::string_view bytes, off_t) {
            if (std::memchr(bytes.data(), 0, bytes.size()))
                throw holdsNul(path);
            return true;
        });
        // The very file looked through, not whatever is at its name by now.
        m_plain = std::make_unique<platform::FileLines>(file->release(), path, 0, false);
        return;
    }
    if (text == Text::Utf8) {
        eachPlainLine(*file, path, true, [](std::string_view) {});
        m_plain = std::make_unique<platform::FileLines>(file->release(), path, kUtf8MarkSize, true);
        return;
    }
    m_utf16 = std::make_unique<Utf16>();
    Utf16& u = *m_utf16;
    u.bigEndian = text == Text::Utf16Be;
    long long lines = 0;
    Utf16Decoder decoder(u.bigEndian, platform::FileLines::kLongestLine, path);
    auto seen = [&](std::string&&, off_t start) {
        if (lines % platform::FileLines::kBlockLines == 0)
            u.blockStarts.push_back(start);
        ++lines;
        return true;
    };
    file->read(2, file->size(),
               [&](std::string_view bytes, off_t at) { return decoder.feed(bytes, at, seen); });
    decoder.finish(seen);
    u.count = static_cast<int>(std::min<long long>(lines, INT_MAX));
    u.end = file->size();
    u.file = std::move(file);
}

InstrumentLines::~InstrumentLines() = default;

int InstrumentLines::count() const
{
    return m_plain ? m_plain->count() : m_utf16->count;
}

std::string InstrumentLines::line(int i) const
{
    if (m_plain)
        return m_plain->line(i);
    const Utf16& u = *m_utf16;
    if (i < 0 || i >= u.count)
        return {};
    const int block = i / platform::FileLines::kBlockLines;
    if (block != u.block) {
        u.block = block;
        u.lines.clear();
        const std::size_t b = static_cast<std::size_t>(block);
        const bool last = b + 1 == u.blockStarts.size();
        const std::string unnamed;
        Utf16Decoder decoder(u.bigEndian, platform::FileLines::kLongestLine, unnamed);
        auto keep = [&](std::string&& l, off_t) {
            u.lines.push_back(std::move(l));
            return u.lines.size() < static_cast<std::size_t>(platform::FileLines::kBlockLines);
        };
        try {
            bool whole = true;
            u.file->read(u.blockStarts[b], last ? u.end : u.blockStarts[b + 1],
                         [&](std::string_view bytes, off_t at) {
                             return whole = decoder.feed(bytes, at, keep);
                         });
            if (whole && last)
                decoder.finish(keep);
        } catch (const platform::FileError&) {
            // Changed or cut short since it was looked through.
            u.lines.clear();
        }
    }
    const std::size_t k = static_cast<std::size_t>(i % platform::FileLines::kBlockLines);
    return k < u.lines.size() ? u.lines[k] : std::string();
}

bool convertInstrumentFile(const platform::Files& files, const std::string& source,
                           const std::vector<std::string>& header,
                           const std::function<void(const std::string&)>& emit,
                           const std::optional<FileIdentity>& displayed)
{
    for (const std::string& line : header)
        emit(line);
    bool readings = false;
    long number = 0;
    const SourceFile file(files, source, displayed);
    const Text text = file.text();
    // Text read as Windows-1252 goes back to it whole; only UTF-16 or UTF-8 can hold more.
    const bool decoded = text != Text::Windows1252;
    ReadingConverter converter{[&](const std::string& line) {
        // Written as "?", it would pass for a reading: the person is told instead.
        if (const std::string c = decoded ? firstNotInCp1252(line) : std::string(); !c.empty())
            throw platform::FileRefused(
                "Line " + std::to_string(number) + " of the file " + source + " holds \"" + c +
                "\", a character a logger file cannot hold: it is written in Windows-1252, "
                "which lacks it.");
        readings = true;
        emit(line);
    }};
    eachLine(source, file, text, [&](std::string_view line) {
        ++number;
        converter.line(line);
    });
    emit("END");
    return readings;
}

std::string unreadableInstrumentFile(const std::string& source, const platform::FileError& e)
{
    if (dynamic_cast<const platform::FileRefused*>(&e))
        return std::string(e.what()) +
               " Nothing was converted, and the logger file was not changed.";
    return "The instrument file " + source +
           " could not be read, so nothing was converted and the logger file was not changed. (" +
           e.what() + ")";
}

}  // namespace rl::loggers
