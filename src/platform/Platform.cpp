#include "platform/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "base/Text.h"
#include "platform/LineEnds.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::vector<std::string> splitProgramPath(const std::string& p)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : p) {
        if (c == '\\' || c == '/') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

bool hasDrive(const std::string& p)
{
    return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

std::string errnoText()
{
    return std::strerror(errno);
}

}  // namespace

std::string unsavedBlockMessage(const UnsavedBlock& b)
{
    const std::string stopped = "Reedlark stopped while it was saving to " + b.path + ", so ";
    const std::string changed =
        ". The file was changed, renamed or removed since, so it was left as it is.";
    if (b.firstLines) {
        // Lines the program writes when a file is begun: the person never entered them as a
        // block, and picking the file again would not write them.
        const std::string what =
            stopped + "the file's first lines (beginning \"" + b.firstLine + "\") were not saved";
        if (!b.fileKept)
            return what + changed;
        if (b.savedToSince)
            return what +
                   ". The file now begins with what another copy of Reedlark saved to it "
                   "since, without them.";
        return what + ", and the file was left empty. Please begin the file again as a new file.";
    }
    const std::string what =
        stopped + "the block of lines beginning \"" + b.firstLine + "\" was not saved";
    return b.fileKept ? what +
                            "; the file holds everything before it. Please enter that block "
                            "again."
                      : what + changed;
}

bool keepOutOfCoreDumps()
{
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
}

// ---- Paths

Paths::Paths(fs::path driveC) : m_driveC(std::move(driveC)) {}

std::string Paths::join(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    return dir.back() == '\\' ? dir + name : dir + "\\" + name;
}

void Paths::chDir(const std::string& programPath)
{
    if (!fs::is_directory(map(programPath)))
        throw FileError("Path not found: " + programPath);
    m_current = programPath;
}

fs::path Paths::map(const std::string& programPath) const
{
    // Resolve against the current directory the way Windows does.
    std::string full = programPath;
    if (!hasDrive(full)) {
        if (!full.empty() && (full[0] == '\\' || full[0] == '/'))
            full = m_current.substr(0, 2) + full;
        else
            full = join(m_current, full);
    }
    if (std::tolower(static_cast<unsigned char>(full[0])) != 'c')
        throw FileError("Drive not available: " + full.substr(0, 2));

    std::vector<std::string> parts;
    for (const std::string& part : splitProgramPath(full.substr(2))) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }

    fs::path out = m_driveC;
    for (const std::string& part : parts) {
        fs::path next = out / part;
        std::error_code ec;
        if (!fs::exists(next, ec) && fs::is_directory(out, ec)) {
            for (const auto& entry : fs::directory_iterator(out, ec)) {
                if (base::equalsNoCase(entry.path().filename().string(), part)) {
                    next = entry.path();
                    break;
                }
            }
        }
        out = next;
    }
    return out;
}

// ---- Device

long Device::write(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

int Device::flush(int fd)
{
    return ::fsync(fd);
}

int Device::rename(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str());
}

int Device::renameNew(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without that rename: a second name, which fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int Device::lock(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

Device& Device::system()
{
    static Device d;
    return d;
}

namespace {

// Writes all the bytes, however many calls it takes; false with errno set on failure.
bool writeAll(Device& device, int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const long n = device.write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file, made only when no entry of that name exists; a link is never followed.
int createNew(const fs::path& p, int flags)
{
    return ::open(p.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

std::string createFailure(const std::string& p)
{
    if (errno == EEXIST || errno == ELOOP)
        return "Cannot create " + p + ": a file or link of that name is already there";
    return "Cannot create " + p + ": " + errnoText();
}

// Lines of an open file from its start, each without its line end (LF, CR LF or a lone CR),
// decoded from Windows-1252; stops when `line` returns false. False with errno set when a read
// fails; `bytes`, when given, is how far the file was read.
bool readLinesOf(int fd, const std::function<bool(std::string&&)>& line, off_t* bytes = nullptr)
{
    std::string pending, text;
    std::vector<char> buf(1 << 16);
    off_t at = 0;
    LineEnds ends;
    auto emit = [&](std::string_view raw) {
        text.clear();
        base::appendCp1252AsUtf8(text, raw);
        return line(std::move(text));
    };
    for (;;) {
        const ssize_t n = ::pread(fd, buf.data(), buf.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        at += n;
        const std::string_view chunk(buf.data(), static_cast<std::size_t>(n));
        std::size_t from = ends.begin(chunk);
        while (const auto end = ends.next(chunk, from)) {
            bool more;
            if (pending.empty()) {
                more = emit(chunk.substr(from, end->at - from));
            } else {
                pending.append(chunk.substr(from, end->at - from));
                more = emit(pending);
                pending.clear();
            }
            if (!more) {
                if (bytes)
                    *bytes = at;
                return true;
            }
            from = end->next;
        }
        pending.append(chunk.substr(from));
    }
    if (!pending.empty())
        emit(pending);
    if (bytes)
        *bytes = at;
    return true;
}

// Closes a descriptor on every path out.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(Fd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Fd& operator=(Fd&&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The folder of the file `real` (as `p` maps) held open. Below the working root it is reached
// from the root one folder at a time, none through a link: a folder another program replaced by
// a link after the pick leads elsewhere, so the file picked is no longer there. The root itself
// may be reached through a link (a home folder often is); a file outside it by its path. Throws
// FileError: "Cannot open" the file no longer there, or "Cannot create" it where `made`.
Fd holdFolder(const Paths& paths, const fs::path& real, const std::string& p, bool made = false)
{
    const fs::path root = paths.map(kRoot);
    const fs::path folder = real.parent_path();
    const fs::path below = folder.lexically_relative(root);
    const bool inside = !below.empty() && *below.begin() != "..";
    Fd dir{::open((inside ? root : folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    auto fail = [&] {
        const bool gone = errno == ENOENT || errno == ELOOP || errno == ENOTDIR;
        if (made)
            throw FileError("Cannot create " + p + ": " +
                            (gone ? std::string("its folder is no longer there") : errnoText()));
        throw FileError("Cannot open " + p + ": " +
                        (gone ? std::string("the file is no longer there") : errnoText()));
    };
    if (dir.fd < 0)
        fail();
    if (!inside)
        return dir;
    for (const fs::path& part : below) {
        if (part == ".")
            continue;
        Fd next{::openat(dir.fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (next.fd < 0)
            fail();
        std::swap(dir.fd, next.fd);
    }
    return dir;
}

// The file `real` reached by name in its held folder, whatever is put in the folder's place.
fs::path inFolder(const Fd& folder, const fs::path& real)
{
    return fs::path("/proc/self/fd/" + std::to_string(folder.fd)) / real.filename();
}

constexpr const char* kTempPrefix = "~reedlark-";
constexpr std::size_t kPrefixSize = 10;
// "~reedlark-" and six characters: a temporary file as made where the system cannot make one
// without a name; not yet marked, so never removed.
constexpr std::size_t kUnmarkedSize = kPrefixSize + 6;
// "~reedlark-abc123-" and eight hex digits of a check of the six and the file's own number on
// the disk: a name a person does not give a file, and one a copy or a restore of the file no
// longer fits.
constexpr std::size_t kMarkedSize = kUnmarkedSize + 1 + 8;
constexpr const char* kBlockNotePrefix = "~reedlark-block-";
// "~reedlark-block-" and sixteen hex digits: of the file's name beside it, of its path below the
// working root there, or random for the record of a block that was not saved.
constexpr std::size_t kBlockNoteSize = 16 + 16;
constexpr const char* kBlockNoteHead = "Reedlark block";
constexpr const char* kUnsavedHead = "Reedlark block not saved";
// How long a writer waits for another copy of the program to finish with a file.
constexpr auto kLockWait = std::chrono::seconds(2);

std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string hex(std::uint64_t v, int digits)
{
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4)
        out[static_cast<std::size_t>(i)] = "0123456789abcdef"[v & 15];
    return out;
}

// The mark of a temporary file: a check of its six characters and its number on the disk.
std::string temporaryMark(std::string_view six, ino_t inode)
{
    return hex(fnv1a(std::string(six) + "/" + std::to_string(inode)), 8);
}

bool isMarkedForm(const std::string& name)
{
    return name.size() == kMarkedSize && name.starts_with(kTempPrefix) &&
           name[kUnmarkedSize] == '-';
}

bool isBlockNoteName(const std::string& name)
{
    return name.size() == kBlockNoteSize && name.starts_with(kBlockNotePrefix);
}

std::string inUse(const std::string& p)
{
    return "The file " + p + " is in use by another copy of Reedlark; please finish there first.";
}

// The names of the program's own files beside a user's: temporaries and block notes.
bool isTemporaryName(const std::string& name)
{
    return (name.size() == kUnmarkedSize && name.starts_with(kTempPrefix)) || isMarkedForm(name) ||
           isBlockNoteName(name);
}

// Makes a folder's changed entries (a rename, a removal) durable.
int syncFolder(Device& device, const fs::path& dir)
{
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return d.fd < 0 ? -1 : device.flush(d.fd);
}

std::string sixRandom()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string six(6, ' ');
    for (char& c : six)
        c = kChars[random() % (sizeof kChars - 1)];
    return six;
}

// A new temporary file in `dir` with its marked name, open and locked before any other copy of
// the program can see it, so that no start-up clean-up takes it from under the writer. -1 with
// errno on failure.
int makeTemporary(Device& device, const fs::path& dir, fs::path& made)
{
    // Without a name until it is locked.
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat st {};
        (void)device.lock(fd);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int tries = 0; tries < 20 && ::fstat(fd, &st) == 0; ++tries) {
            const std::string six = sixRandom();
            made = dir / (kTempPrefix + six + "-" + temporaryMark(six, st.st_ino));
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, made.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return fd;
            if (errno != EEXIST)
                break;
        }
        ::close(fd);
    }
    // A file system that makes no file without a name: made, locked, then marked.
    std::string pattern = (dir / (std::string(kTempPrefix) + "XXXXXX")).string();
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named < 0)
        return -1;
    (void)device.lock(named);
    made = pattern;
    struct stat st {};
    if (::fstat(named, &st) == 0) {
        const fs::path marked =
            pattern + "-" + temporaryMark(pattern.substr(pattern.size() - 6), st.st_ino);
        if (::renameat2(AT_FDCWD, pattern.c_str(), AT_FDCWD, marked.c_str(), RENAME_NOREPLACE) == 0)
            made = marked;
    }
    return named;
}

// Whether an entry of the marked form is a temporary file this program made: its mark fits
// the file. `fd` is the entry, open.
bool markFits(int fd, const std::string& name)
{
    struct stat st {};
    return isMarkedForm(name) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
           name.substr(kUnmarkedSize + 1) ==
               temporaryMark(std::string_view(name).substr(kPrefixSize, 6), st.st_ino);
}

// Takes the lock every writer of a file takes, waiting a little while another copy of the
// program holds it. Throws FileRefused when the file stays in use.
void lockWaiting(Device& device, int fd, const std::string& p,
                 std::chrono::steady_clock::time_point until)
{
    for (;;) {
        if (device.lock(fd) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EAGAIN && errno != EINTR)
            throw FileError("Cannot lock " + p + ": " + errnoText());
        if (std::chrono::steady_clock::now() >= until)
            throw FileRefused(inUse(p));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Whether an open file is still the one at `target`: another copy's rewrite puts a new file
// there while we wait for the lock of the old one.
bool stillAt(int fd, const fs::path& target)
{
    struct stat held {
    }, now{};
    return ::fstat(fd, &held) == 0 && ::stat(target.c_str(), &now) == 0 &&
           held.st_ino == now.st_ino && held.st_dev == now.st_dev;
}

// ---- Block notes
//
// Before a block of lines is appended, a note says where it begins, what the file was just
// before that point and what the block begins with, and which file it is for (its number on the
// disk); its writer holds its lock until the block is durable and the note goes. A note nobody
// holds is what a copy that stopped mid-block left: it cuts back only the very file it was made
// for, and what it says is told only at a start of the program.

// Bytes of the file kept in a note on each side of the point where the block begins.
constexpr std::size_t kBefore = 16;
constexpr std::size_t kBlockStart = 64;

// Which run of the program wrote a note: its process and when that process began, so that a
// later process given the same number is another writer.
std::string writerOfThisProcess()
{
    static pid_t pid = 0;
    static std::string id;
    if (pid != ::getpid()) {
        pid = ::getpid();
        std::string stat;
        if (Fd f{::open("/proc/self/stat", O_RDONLY | O_CLOEXEC)}; f.fd >= 0) {
            char buf[1024];
            const ssize_t n = ::read(f.fd, buf, sizeof buf);
            stat.assign(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        }
        // Field 22, after the name in parentheses: when the process began.
        std::string began;
        std::size_t at = stat.rfind(')');
        for (int field = 2; field < 22 && at != std::string::npos; ++field)
            if ((at = stat.find(' ', at)) != std::string::npos)
                ++at;
        if (at != std::string::npos)
            began = stat.substr(at, stat.find(' ', at) - at);
        id = std::to_string(pid) + "-" + began;
    }
    return id;
}

std::string toHex(std::string_view bytes)
{
    std::string out;
    for (unsigned char c : bytes)
        out += hex(c, 2);
    return out;
}

std::optional<std::string> fromHex(std::string_view text)
{
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdef") != text.npos)
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    return out;
}

std::optional<long long> number(std::string_view text)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    return std::stoll(std::string(text));
}

// What a block note says.
struct BlockNote {
    long long before = 0;  // the file's size where the block begins
    unsigned long long device = 0, inode = 0;
    std::string lastBytes;   // the file's bytes just before that point
    long long length = 0;    // the block's size
    std::string firstBytes;  // the block's first bytes
    std::string writer;
    std::string file;  // relative to the note's folder, '/' between names
};

// A block that was not saved, for the next start to tell.
struct UnsavedNote {
    bool kept = true;  // the file was cut back to where the block began
    std::string firstBytes;
    std::string file;
    bool first = false;  // the block began the file
};

std::vector<std::string> noteLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != text.npos; at = end + 2)
        lines.emplace_back(text.substr(at, end - at));
    return lines;
}

std::string noteText(const BlockNote& n)
{
    return std::string(kBlockNoteHead) + "\r\n" + std::to_string(n.before) + "\r\n" +
           std::to_string(n.device) + " " + std::to_string(n.inode) + "\r\n" + toHex(n.lastBytes) +
           "\r\n" + std::to_string(n.length) + "\r\n" + toHex(n.firstBytes) + "\r\n" + n.writer +
           "\r\n" + n.file + "\r\n";
}

std::string noteText(const UnsavedNote& n)
{
    return std::string(kUnsavedHead) + "\r\n" + (n.kept ? "1" : "0") + "\r\n" +
           toHex(n.firstBytes) + "\r\n" + n.file + "\r\n" + (n.first ? "1" : "0") + "\r\n";
}

// The text of a note, read without following a link or waiting on a pipe; `fd` keeps it open.
std::optional<std::string> readNote(const fs::path& note, Fd& fd)
{
    fd.fd = ::open(note.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st {};
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > 4096)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    if (::pread(fd.fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        return std::nullopt;
    return text;
}

std::optional<BlockNote> parseBlockNote(std::string_view text)
{
    const auto l = noteLines(text);
    if (l.size() != 8 || l[0] != kBlockNoteHead)
        return std::nullopt;
    BlockNote n;
    const std::size_t space = l[2].find(' ');
    const auto before = number(l[1]), length = number(l[4]);
    const auto device = number(l[2].substr(0, space)),
               inode = number(space == l[2].npos ? "" : l[2].substr(space + 1));
    const auto lastBytes = fromHex(l[3]), firstBytes = fromHex(l[5]);
    if (!before || !length || !device || !inode || !lastBytes || !firstBytes || l[7].empty())
        return std::nullopt;
    return BlockNote{*before,
                     static_cast<unsigned long long>(*device),
                     static_cast<unsigned long long>(*inode),
                     *lastBytes,
                     *length,
                     *firstBytes,
                     l[6],
                     l[7]};
}

std::optional<UnsavedNote> parseUnsavedNote(std::string_view text)
{
    const auto l = noteLines(text);
    // A note of four lines (an earlier build's) says nothing of whether the block began the file.
    if ((l.size() != 4 && l.size() != 5) || l[0] != kUnsavedHead || (l[1] != "0" && l[1] != "1") ||
        l[3].empty() || (l.size() == 5 && l[4] != "0" && l[4] != "1"))
        return std::nullopt;
    const auto firstBytes = fromHex(l[2]);
    if (!firstBytes)
        return std::nullopt;
    return UnsavedNote{l[1] == "1", *firstBytes, l[3], l.size() == 5 && l[4] == "1"};
}

std::string noteName(std::string_view of)
{
    return kBlockNotePrefix + hex(fnv1a(of), 16);
}

// Where the note of the file `real` is made: beside it (in the folder `at`, the file reached in
// its held folder, is in), or below the working root when its folder takes none (the second is
// empty for a file outside the root).
std::pair<fs::path, fs::path> notePlaces(const fs::path& real, const fs::path& at,
                                         const fs::path& root)
{
    const fs::path beside = at.parent_path() / noteName(real.filename().string());
    const fs::path below = real.lexically_relative(root);
    if (below.empty() || *below.begin() == "..")
        return {beside, {}};
    return {beside, root / noteName(below.generic_string())};
}

// The file a note in `folder` names, and whether `note` is a place its note is made.
fs::path noteTarget(const fs::path& note, const std::string& file, const fs::path& root)
{
    const fs::path target = (note.parent_path() / file).lexically_normal();
    const auto [beside, below] = notePlaces(target, target, root);
    return note == beside || note == below ? target : fs::path();
}

// Writes a note whole under `name` in `dir`, durably. Returns the note open and locked, or -1
// with errno set.
int writeNote(Device& device, const fs::path& dir, const std::string& name, const std::string& text)
{
    fs::path temp;
    Fd f{makeTemporary(device, dir, temp)};
    // Written whole beside the file, then put in place: a note is there whole or not at all.
    if (f.fd < 0 || !writeAll(device, f.fd, text.data(), text.size()) || device.flush(f.fd) != 0 ||
        device.rename(temp, dir / name) != 0 || syncFolder(device, dir) != 0) {
        const int error = errno;
        if (!temp.empty())
            ::unlink(temp.c_str());
        errno = error;
        return -1;
    }
    return std::exchange(f.fd, -1);
}

// Whether the open file is the one a note was made for, as it was when the note was made, with
// nothing after the block's start but (part of) the block.
bool noteFits(const BlockNote& n, int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<unsigned long long>(st.st_dev) != n.device ||
        static_cast<unsigned long long>(st.st_ino) != n.inode || st.st_size < n.before ||
        st.st_size > n.before + n.length)
        return false;
    const auto from = static_cast<off_t>(n.before - static_cast<long long>(n.lastBytes.size()));
    const std::size_t after =
        std::min(n.firstBytes.size(), static_cast<std::size_t>(st.st_size - n.before));
    std::string bytes(n.lastBytes.size() + after, '\0');
    return ::pread(fd, bytes.data(), bytes.size(), from) == static_cast<ssize_t>(bytes.size()) &&
           bytes == n.lastBytes + n.firstBytes.substr(0, after);
}

// Cuts the file back to where the block of a note began; `fd` is the file open for writing, its
// lock held. Throws FileError.
void cutBack(Device& device, int fd, const BlockNote& n, const std::string& p)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw FileError("Cannot read the size of " + p + ": " + errnoText());
    if (st.st_size > n.before &&
        (::ftruncate(fd, static_cast<off_t>(n.before)) != 0 || device.flush(fd) != 0))
        throw FileError("Cannot cut " + p + " back: " + errnoText());
}

// Removes a note, durably. Throws FileError.
void removeNote(Device& device, const fs::path& note, const std::string& p)
{
    if (::unlink(note.c_str()) != 0 && errno != ENOENT)
        throw FileError("Cannot write " + p + ": " + errnoText());
    if (syncFolder(device, note.parent_path()) != 0)
        throw FileError("Cannot write " + p + ": " + errnoText());
}

// Keeps for the next start what a note says of a block that was not saved. Best effort: the
// step under way goes on without it.
void keepForStart(Device& device, const fs::path& note, const BlockNote& n, bool kept)
{
    const std::string name =
        kBlockNotePrefix + hex(std::random_device{}(), 8) + hex(std::random_device{}(), 8);
    Fd f{writeNote(device, note.parent_path(), name,
                   noteText(UnsavedNote{kept, n.firstBytes, n.file, n.before == 0}))};
}

// The notes left for the file `fd` (open for writing, its lock held; `real` as mapped, `target`
// in its held folder) by a copy that stopped
// in the middle of a block: its block is cut away, and what the note says is kept for the next
// start, where another run made it. A note that does not fit the file was made for one that
// was renamed or replaced since: kept for the next start, the file left alone. A note whose
// writer is still at work is left alone. Throws FileError.
void settleNotes(Device& device, int fd, const fs::path& real, const fs::path& target,
                 const fs::path& root, const std::string& p)
{
    const auto [beside, below] = notePlaces(real, target, root);
    for (const fs::path& note : {beside, below}) {
        Fd held;
        const auto text = note.empty() ? std::nullopt : readNote(note, held);
        const auto n = text ? parseBlockNote(*text) : std::nullopt;
        if (!n || ::flock(held.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        const bool fits = noteFits(*n, fd);
        if (fits)
            cutBack(device, fd, *n, p);
        // This run was told when its own block failed.
        if (n->writer != writerOfThisProcess())
            keepForStart(device, note, *n, fits);
        removeNote(device, note, p);
    }
}

}  // namespace

namespace {

std::string madeMeanwhile(const std::string& p)
{
    return "The file " + p + " was made by another program meanwhile, so it was left as it is.";
}

// Writes the lines `produce` hands on (CR LF each) to a temporary file beside `target`, made
// durable (or, with Durable::AtSync, only sent on its way to the disk) and given `mode`, and
// renames it over `target` once `stillSo` has not thrown. On any failure the temporary file
// goes and `target` is as it was.
void replaceThroughTemp(Device& device, const std::string& path, const fs::path& target,
                        unsigned mode, const Produce& produce, const std::function<void()>& stillSo,
                        Durable when, bool replace = true)
{
    // A short name of its own, whatever the length of the file's name; no list shows it. Its
    // lock is held until the rename is done: start-up of another copy removes only temporary
    // files nobody holds.
    fs::path temp;
    Fd out{makeTemporary(device, target.parent_path(), temp)};
    if (out.fd < 0)
        throw FileError("Cannot write " + path + ": " + errnoText());
    Fd held{::dup(out.fd)};
    // Keeps errno of the failing step: the clean-up must not change the message.
    auto fail = [&](const std::string& why) {
        ::close(out.fd);
        out.fd = -1;
        ::unlink(temp.c_str());
        throw FileError("Cannot write " + path + ": " + why);
    };
    if (::fchmod(out.fd, mode) != 0)
        fail(errnoText());

    std::string buf;
    std::string failure;
    // A large file starts on its way to the disk while the rest is made, so that the sync at
    // the end waits for little more than its last part.
    off_t written = 0, sent = 0;
    auto emit = [&](const std::string& line) {
        if (!failure.empty())
            return;
        base::appendLineAsCp1252(buf, line);
        buf.append("\r\n", 2);
        if (buf.size() >= (1u << 16)) {
            if (!writeAll(device, out.fd, buf.data(), buf.size()))
                failure = errnoText();
            written += static_cast<off_t>(buf.size());
            buf.clear();
            if (written - sent >= (off_t{1} << 22)) {
                ::sync_file_range(out.fd, sent, written - sent, SYNC_FILE_RANGE_WRITE);
                sent = written;
            }
        }
    };
    try {
        produce(emit);
    } catch (...) {
        ::close(out.fd);
        out.fd = -1;
        ::unlink(temp.c_str());
        throw;
    }
    if (!failure.empty())
        fail(failure);
    if (!writeAll(device, out.fd, buf.data(), buf.size()))
        fail(errnoText());
    if (when == Durable::BeforeRename && device.flush(out.fd) != 0)
        fail(errnoText());
    // Written back while the next file is made, so that the sync at the end finds it done.
    if (when == Durable::AtSync)
        ::sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    const int fd = std::exchange(out.fd, -1);
    if (::close(fd) != 0) {
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        throw FileError("Cannot write " + path + ": " + why);
    }
    try {
        stillSo();
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if ((replace ? device.rename(temp, target) : device.renameNew(temp, target)) != 0) {
        const int error = errno;
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        if (!replace && error == EEXIST)
            throw FileRefused(madeMeanwhile(path));
        throw FileError("Cannot replace " + path + ": " + why);
    }
}

}  // namespace

// ---- Files

bool Files::exists(const std::string& p) const
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(m_paths.map(p), ec));
}

bool Files::isDirectory(const std::string& p) const
{
    std::error_code ec;
    return fs::is_directory(m_paths.map(p), ec);
}

void Files::createDirectory(const std::string& p)
{
    std::error_code ec;
    const fs::path target = m_paths.map(p);
    if (fs::is_directory(target, ec))
        return;
    if (!fs::create_directory(target, ec) || ec)
        throw FileError("Cannot create folder " + p + ": " + ec.message());
}

void Files::createEmpty(const std::string& p)
{
    const fs::path real = m_paths.map(p);
    const Fd folder = holdFolder(m_paths, real, p, true);
    Fd f{createNew(inFolder(folder, real), O_WRONLY)};
    if (f.fd < 0)
        throw FileError(createFailure(p));
}

void Files::removeFile(const std::string& p)
{
    std::error_code ec;
    if (!fs::remove(m_paths.map(p), ec) || ec)
        throw FileError("Cannot delete " + p + (ec ? ": " + ec.message() : ""));
}

std::vector<std::string> Files::listFiles(const std::string& dir) const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_paths.map(dir), ec))
        if ((!e.is_directory(ec) || e.is_symlink(ec)) &&
            !isTemporaryName(e.path().filename().string()))
            names.push_back(e.path().filename().string());
    return names;
}

std::vector<std::string> Files::listDirs(const std::string& dir) const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_paths.map(dir), ec))
        if (e.is_directory(ec) && !e.is_symlink(ec))
            names.push_back(e.path().filename().string());
    return names;
}

bool Files::canList(const std::string& dir) const
{
    std::error_code ec;
    fs::directory_iterator it(m_paths.map(dir), ec);
    return !ec;
}

void Files::forEachLine(const std::string& p, const std::function<void(std::string&&)>& line) const
{
    Fd f{::open(m_paths.map(p).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0)
        throw FileError("Cannot read " + p + ": " + errnoText());
    // A folder, a pipe or a device is no text file (and a pipe would wait for a writer).
    if (!S_ISREG(st.st_mode))
        throw FileError("Cannot read " + p + ": it is not a plain file");
    off_t read = 0;
    if (!readLinesOf(
            f.fd,
            [&](std::string&& l) {
                line(std::move(l));
                return true;
            },
            &read))
        throw FileError("Cannot read " + p + ": " + errnoText());
    // Cut short while it was read (a medium pulled out, another program): its last line may be
    // half a line.
    if (read < st.st_size)
        throw FileError("Cannot read " + p + ": the file became shorter while it was read");
}

std::vector<UnsavedBlock> Files::removeLeftovers(const std::string& dir)
{
    std::vector<UnsavedBlock> unsaved;
    const fs::path root = m_paths.map(dir);
    std::error_code ec;
    // Every folder below too: the program rewrites into folders of folders (an organization's
    // lists). Links to folders are not followed.
    for (auto it = fs::recursive_directory_iterator(
             root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& entry = it->path();
        const std::string name = entry.filename().string();
        if (isBlockNoteName(name)) {
            if (auto block = settleNote(entry, dir, root))
                unsaved.push_back(std::move(*block));
            continue;
        }
        if (!isMarkedForm(name))
            continue;
        Fd f{::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
        // Only the program's own, and only when no running copy still writes it (a copy holds
        // its temporary file from the moment it is made).
        if (f.fd >= 0 && markFits(f.fd, name) && ::flock(f.fd, LOCK_EX | LOCK_NB) == 0 &&
            stillAt(f.fd, entry))
            ::unlink(entry.c_str());
    }
    return unsaved;
}

namespace {

// The first line of a block's first bytes, as the person typed it.
std::string firstLineOf(std::string_view bytes)
{
    if (bytes.starts_with("\r\n"))
        bytes.remove_prefix(2);
    const std::size_t end = bytes.find_first_of("\r\n");
    std::string line = base::cp1252ToUtf8(bytes.substr(0, end));
    return end == bytes.npos ? line + "..." : line;
}

}  // namespace

std::optional<UnsavedBlock> Files::settleNote(const fs::path& note, const std::string& dir,
                                              const fs::path& root) const
{
    Fd held;
    const auto text = readNote(note, held);
    // A copy that holds its note is in the middle of the block.
    if (!text || ::flock(held.fd, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    const auto told = parseUnsavedNote(*text);
    const auto n = told ? std::nullopt : parseBlockNote(*text);
    if (!told && !n)
        return std::nullopt;
    const fs::path target = told ? (note.parent_path() / told->file).lexically_normal()
                                 : noteTarget(note, n->file, m_paths.map(kRoot));
    const fs::path below = target.lexically_relative(root);
    if (target.empty() || below.empty() || *below.begin() == "..")
        return std::nullopt;
    UnsavedBlock block{dir, firstLineOf(told ? told->firstBytes : n->firstBytes),
                       told && told->kept, told ? told->first : n->before == 0};
    for (const auto& part : below)
        block.path = Paths::join(block.path, part.string());
    if (told && told->kept && told->first) {
        // Another copy cut the file back to nothing when it opened it, then may have saved to it.
        struct stat st {};
        block.savedToSince = ::lstat(target.c_str(), &st) == 0 && st.st_size > 0;
    }
    if (n) {
        Fd f{::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
        struct stat st {};
        if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode)) {
            // A copy that holds the file settles the note itself before it writes.
            if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
                return std::nullopt;
            block.fileKept = stillAt(f.fd, target) && noteFits(*n, f.fd);
        }
        try {
            if (block.fileKept)
                cutBack(*m_device, f.fd, *n, block.path);
        } catch (const FileError&) {
            // Left for the next start.
            return std::nullopt;
        }
    }
    try {
        removeNote(*m_device, note, block.path);
    } catch (const FileError&) {
    }
    return block;
}

std::vector<std::string> Files::readLines(const std::string& p) const
{
    std::vector<std::string> lines;
    forEachLine(p, [&](std::string&& l) { lines.push_back(std::move(l)); });
    return lines;
}

void Files::rewrite(const std::string& p, const std::vector<std::string>& lines, Durable when)
{
    rewrite(
        p,
        [&](const std::function<void(const std::string&)>& emit) {
            for (const std::string& l : lines)
                emit(l);
        },
        when);
}

void Files::rewrite(const std::string& p, const Produce& produce, Durable when)
{
    if (exists(p)) {
        Rewrite(*this, p).replaceFrom(produce, when);
    } else {
        makeWhole(p, produce, when);
    }
}

void Files::rewritten(const std::string& p, const fs::path& real, Durable when)
{
    if (when != Durable::AtSync)
        return;
    std::pair<std::string, fs::path> written{p, real};
    if (std::find(m_unsynced.begin(), m_unsynced.end(), written) == m_unsynced.end())
        m_unsynced.push_back(std::move(written));
}

void Files::syncRewritten()
{
    const auto files = std::exchange(m_unsynced, {});
    // A file removed or replaced by a link since is no longer ours to sync.
    auto sync = [this](const std::string& p, const fs::path& real, int flags) {
        Fd fd{::open(real.c_str(), flags | O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
        if (fd.fd < 0 && (errno == ENOENT || errno == ELOOP))
            return;
        if (fd.fd < 0 || m_device->flush(fd.fd) != 0)
            throw FileError("Cannot write " + p + ": " + errnoText());
    };
    std::vector<std::pair<std::string, fs::path>> folders;
    for (const auto& [p, real] : files) {
        sync(p, real, 0);
        const std::size_t cut = p.rfind('\\');
        std::pair<std::string, fs::path> folder{p.substr(0, cut), real.parent_path()};
        if (cut != std::string::npos &&
            std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    // The renames themselves.
    for (const auto& [p, real] : folders)
        sync(p, real, O_DIRECTORY);
}

void Files::makeWhole(const std::string& p, const Produce& produce, Durable when)
{
    // A new file: made whole beside its place, and put there only while nothing else is.
    const fs::path real = m_paths.map(p);
    const Fd folder = holdFolder(m_paths, real, p, true);
    const fs::path target = inFolder(folder, real);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    replaceThroughTemp(
        *m_device, p, target, 0666 & ~mask, produce,
        [&] {
            struct stat st {};
            if (::lstat(target.c_str(), &st) == 0)
                throw FileRefused(madeMeanwhile(p));
        },
        when, false);
    rewritten(p, real, when);
}

// ---- Rewrite

Rewrite::Rewrite(Files& files, const std::string& p)
    : m_files(files), m_path(p), m_real(files.paths().map(p))
{
    Fd folder = holdFolder(files.paths(), m_real, p);
    m_target = inFolder(folder, m_real);
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    struct stat st {};
    for (;;) {
        // Never through a link: one put in the file's place leads to another file.
        m_fd = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (m_fd < 0 && errno == ELOOP)
            throw FileError("Cannot open " + p + ": the file is no longer there");
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
            const std::string why = errnoText();
            close();
            throw FileError("Cannot read " + p + ": " + why);
        }
        try {
            if (!S_ISREG(st.st_mode))
                throw FileError("Cannot change " + p + ": it is not a plain file");
            // A file nobody may write is one its owner wants left alone, even where the folder
            // would let us replace it.
            if ((st.st_mode & 0222) == 0 || ::access(m_target.c_str(), W_OK) != 0)
                throw FileRefused("The file " + p + " is read-only, so it was not changed.");
            lockWaiting(m_files.device(), m_fd, p, until);
        } catch (...) {
            close();
            throw;
        }
        // Another copy may have replaced the file while we waited for it: the new one is the
        // one to change.
        if (stillAt(m_fd, m_target) && ::fstat(m_fd, &st) == 0)
            break;
        close();
        if (std::chrono::steady_clock::now() >= until)
            throw FileRefused(inUse(p));
    }
    // A block another copy left unfinished is taken away before anything reads the file.
    {
        Fd w{::open(m_target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW)};
        try {
            if (w.fd < 0 || !stillAt(w.fd, m_target))
                throw FileError("Cannot change " + p + ": " + errnoText());
            settleNotes(m_files.device(), w.fd, m_real, m_target, m_files.paths().map(kRoot), p);
        } catch (...) {
            close();
            throw;
        }
        ::fstat(m_fd, &st);
    }
    // Read now that the file is ours: what another copy added while we waited counts.
    m_size = st.st_size;
    m_mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    m_inode = st.st_ino;
    m_mode = st.st_mode & 07777;
    m_folder = std::exchange(folder.fd, -1);
}

void Rewrite::close()
{
    if (m_fd >= 0)
        ::close(m_fd);  // the lock goes with it
    m_fd = -1;
}

Rewrite::~Rewrite()
{
    close();
    if (m_folder >= 0)
        ::close(m_folder);
}

void Rewrite::readLines(const std::function<bool(std::string&&)>& line)
{
    if (!readLinesOf(m_fd, line))
        throw FileError("Cannot read " + m_path + ": " + errnoText());
}

void Rewrite::unchangedOrThrow() const
{
    struct stat held {
    }, now{};
    const bool same =
        ::fstat(m_fd, &held) == 0 && ::stat(m_target.c_str(), &now) == 0 && now.st_ino == m_inode &&
        held.st_ino == m_inode && held.st_size == m_size &&
        static_cast<long long>(held.st_mtim.tv_sec) * 1000000000LL + held.st_mtim.tv_nsec ==
            m_mtimeNs;
    if (!same)
        throw FileRefused("The file " + m_path +
                          " was changed or removed by another program meanwhile, so it was left "
                          "as it is.");
}

void Rewrite::replace(const std::function<std::string(std::string&&)>& change)
{
    replaceFrom([&](const std::function<void(const std::string&)>& emit) {
        if (!readLinesOf(m_fd, [&](std::string&& l) {
                std::string changed = change(std::move(l));
                emit(changed);
                // Its buffer takes the next line: no allocation per line of a large file.
                l = std::move(changed);
                return true;
            }))
            throw FileError("Cannot read " + m_path + ": " + errnoText());
    });
}

void Rewrite::replaceFrom(const Produce& produce, Durable when)
{
    replaceThroughTemp(
        m_files.device(), m_path, m_target, m_mode, produce, [this] { unchangedOrThrow(); }, when);
    m_files.rewritten(m_path, m_real, when);
}

// ---- OutputFile

OutputFile::~OutputFile()
{
    close();
}

void OutputFile::open(const std::string& p, int flags, bool create)
{
    close();
    const fs::path real = m_paths.map(p);
    Fd folder = holdFolder(m_paths, real, p);
    const fs::path target = inFolder(folder, real);
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    Fd f;
    for (;;) {
        // Never waiting to open: a pipe of that name is refused below, not waited on. Never
        // through a link either: a link put in the file's place leads to another file (every
        // rewrite replaces the link itself), so the file that was picked is gone.
        f.fd = ::open(target.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (f.fd < 0 && errno == ENOENT && create) {
            f.fd = createNew(target, flags);
            if (f.fd < 0)
                throw FileError(createFailure(p));
        }
        if (f.fd < 0 && errno == ELOOP) {
            // A link to a pipe, a folder or a device is told as what it leads to.
            struct stat led {};
            if (::stat(target.c_str(), &led) == 0 && !S_ISREG(led.st_mode))
                throw FileError("Cannot write " + p + ": it is not a plain file");
            errno = ENOENT;
        }
        if (f.fd < 0 && errno == ENOENT)
            throw FileError("Cannot open " + p + ": the file is no longer there");
        if (f.fd < 0 && errno == EISDIR)
            throw FileError("Cannot write " + p + ": it is not a plain file");
        if (f.fd < 0)
            throw FileError("Cannot open " + p + ": " + errnoText());
        // A pipe, a folder or a device takes no block whole (a pipe would wait for a reader).
        struct stat st {};
        if (::fstat(f.fd, &st) != 0)
            throw FileError("Cannot open " + p + ": " + errnoText());
        if (!S_ISREG(st.st_mode))
            throw FileError("Cannot write " + p + ": it is not a plain file");
        ::fcntl(f.fd, F_SETFL, ::fcntl(f.fd, F_GETFL) & ~O_NONBLOCK);
        // The lock every writer of the file takes, held until the file is closed.
        lockWaiting(*m_device, f.fd, p, until);
        if (stillAt(f.fd, target)) {
            // What a copy that stopped mid-block left goes before anything is written.
            settleNotes(*m_device, f.fd, real, target, m_paths.map(kRoot), p);
            break;
        }
        // Replaced by another copy's rewrite while we waited: write to the new file.
        ::close(std::exchange(f.fd, -1));
        if (std::chrono::steady_clock::now() >= until)
            throw FileRefused(inUse(p));
    }
    m_fd = std::exchange(f.fd, -1);
    m_path = p;
    m_real = real;
    m_target = target;
    m_folder = std::exchange(folder.fd, -1);
}

void OutputFile::openAppend(const std::string& p)
{
    open(p, O_RDWR | O_APPEND, true);
}

void OutputFile::openOutput(const std::string& p)
{
    // Emptied only once it is ours: another copy may still be writing it.
    open(p, O_RDWR, true);
    truncate(0);
}

void OutputFile::openAppendExisting(const std::string& p)
{
    open(p, O_RDWR | O_APPEND, false);
}

bool OutputFile::endsInsideLine() const
{
    const long long bytes = size();
    char last = '\n';
    if (bytes > 0 && ::pread(m_fd, &last, 1, static_cast<off_t>(bytes - 1)) != 1)
        throw FileError("Cannot read " + m_path + ": " + errnoText());
    return last != '\n' && last != '\r';
}

long long OutputFile::size() const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        throw FileError("Cannot read the size of " + m_path + ": " + errnoText());
    return static_cast<long long>(st.st_size);
}

void OutputFile::truncate(long long bytes)
{
    if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(bytes)) != 0)
        throw FileError("Cannot cut " + m_path + " back: " + errnoText());
}

void OutputFile::flush()
{
    if (m_fd < 0 || m_device->flush(m_fd) != 0)
        throw FileError("Cannot write " + m_path + ": " + errnoText());
}

void OutputFile::put(const std::string& bytes)
{
    if (m_fd < 0)
        throw FileError("Bad file name or number: no output file is open");
    // Unbuffered: what a step reports as written has reached the system.
    if (!writeAll(*m_device, m_fd, bytes.data(), bytes.size()))
        throw FileError("Cannot write " + m_path + ": " + errnoText());
}

void OutputFile::write(const std::string& text)
{
    put(base::oneLine(base::utf8ToCp1252(text)));
}

void OutputFile::writeLine(const std::string& text)
{
    writeLines({text});
}

void OutputFile::writeLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        base::appendLineAsCp1252(bytes, line);
        bytes += "\r\n";
    }
    put(bytes);
}

void OutputFile::writeBlock(const std::vector<std::string>& lines)
{
    // A last line left open (by another program) is ended first: the block's first line, "END"
    // too, stands on a line of its own.
    std::string bytes = endsInsideLine() ? "\r\n" : "";
    for (const std::string& line : lines) {
        base::appendLineAsCp1252(bytes, line);
        bytes += "\r\n";
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw FileError("Cannot read the size of " + m_path + ": " + errnoText());
    const auto before = static_cast<long long>(st.st_size);
    std::string lastBytes(std::min<std::size_t>(kBefore, static_cast<std::size_t>(before)), '\0');
    if (::pread(m_fd, lastBytes.data(), lastBytes.size(),
                static_cast<off_t>(before - static_cast<long long>(lastBytes.size()))) !=
        static_cast<ssize_t>(lastBytes.size()))
        throw FileError("Cannot read " + m_path + ": " + errnoText());

    // The note beside the file; where its folder takes none (read-only, say), below the root.
    const fs::path root = m_paths.map(kRoot);
    const auto [beside, below] = notePlaces(m_real, m_target, root);
    int error = 0;
    for (const fs::path& place : {beside, below}) {
        if (place.empty())
            continue;
        const fs::path dir = place.parent_path();
        const std::string file =
            (place == beside ? m_real.filename() : m_real.lexically_relative(root))
                .generic_string();
        const BlockNote note{before,
                             static_cast<unsigned long long>(st.st_dev),
                             static_cast<unsigned long long>(st.st_ino),
                             lastBytes,
                             static_cast<long long>(bytes.size()),
                             bytes.substr(0, kBlockStart),
                             writerOfThisProcess(),
                             file};
        m_noteFd = writeNote(*m_device, dir, place.filename().string(), noteText(note));
        if (m_noteFd >= 0) {
            m_note = place;
            break;
        }
        if (error == 0)
            error = errno;
    }
    // A full disk takes no note anywhere; a block that fits in the room the file already holds
    // is still written, in one step, so that no crash leaves part of it.
    const bool fits =
        static_cast<long long>(st.st_blocks) * 512 - before >= static_cast<long long>(bytes.size());
    if (m_noteFd < 0 && !((error == ENOSPC || error == EDQUOT) && fits)) {
        errno = error;
        throw FileError("Cannot write " + m_path + ": " + errnoText());
    }
    put(bytes);
    flush();
    endBlock();
}

void OutputFile::endBlock()
{
    if (m_noteFd < 0)
        return;
    // Only the note this file made: another copy may have put its own in its place meanwhile.
    struct stat mine {
    }, there{};
    const bool ours = ::fstat(m_noteFd, &mine) == 0 && ::lstat(m_note.c_str(), &there) == 0 &&
                      mine.st_ino == there.st_ino && mine.st_dev == there.st_dev;
    if (ours)
        removeNote(*m_device, m_note, m_path);
    ::close(std::exchange(m_noteFd, -1));
}

void OutputFile::close()
{
    // A block left unfinished keeps its note, now free for the next open or start to settle.
    if (m_noteFd >= 0)
        ::close(std::exchange(m_noteFd, -1));
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_folder >= 0)
        ::close(std::exchange(m_folder, -1));
    m_path.clear();
}

// ---- Clock

base::Date Clock::today() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

base::Time Clock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// ---- Platform

Platform::Platform(fs::path driveC, Clock& clock, base::QueryRunner* db)
    : m_paths(std::move(driveC)), m_files(m_paths), m_file1(m_paths), m_clock(clock), m_db(db)
{
}

}  // namespace platform
