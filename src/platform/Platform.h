#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/QueryRunner.h"

namespace platform {

// The program's working root, as the program writes it.
inline constexpr const char* kRoot = "c:\\reedlark";

// A file step that failed; the message names the program's path, never a secret.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file step refused on purpose (read-only, in use, changed meanwhile); the message is a whole
// sentence for the person.
class FileRefused : public FileError {
public:
    using FileError::FileError;
};

// A block of lines a copy of the program was appending when it stopped, found at a start.
struct UnsavedBlock {
    std::string path;       // its file, as the program names it
    std::string firstLine;  // the block's first line
    // The file was cut back to where the block began; otherwise it was changed, renamed or
    // removed since and left as it is.
    bool fileKept = true;
    // The block began the file: its first lines, which the program writes when a file is begun,
    // not a block the person entered as such.
    bool firstLines = false;
    // A file cut back to nothing that holds lines again (saved to it since by another copy).
    bool savedToSince = false;
};

// What the person is told of a block that was not saved: the file, the block (or the file's
// first lines) and what became of the file.
std::string unsavedBlockMessage(const UnsavedBlock& b);

// Keeps the process out of core dumps and away from other processes' tracing, so that no
// crash leaves the password on the disk. Returns whether the system took it.
bool keepOutOfCoreDumps();

// Maps the program's own paths ("c:\reedlark\batchfile\a.txt") to this machine: drive c: is a
// folder of our choosing (the user's home), '\' separates, and a name that exists in another
// letter case is found as Windows would find it.
class Paths {
public:
    explicit Paths(std::filesystem::path driveC);
    std::filesystem::path map(const std::string& programPath) const;
    const std::filesystem::path& driveC() const { return m_driveC; }
    // The current directory, as the program set it ("c:\reedlark").
    const std::string& currentDir() const { return m_current; }
    void chDir(const std::string& programPath);
    // The program path of `name` in folder `dir` ("c:\reedlark\kav" + "a.txt").
    static std::string join(const std::string& dir, const std::string& name);

private:
    std::filesystem::path m_driveC;
    std::string m_current = "c:\\";
};

// The system calls through which every writer changes a file. Each returns what the call
// returns (-1 with errno on failure); tests put in a device that fails one of them on demand.
class Device {
public:
    virtual ~Device() = default;
    virtual long write(int fd, const char* data, std::size_t size);
    // Makes what was written durable (fsync).
    virtual int flush(int fd);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // The same only while nothing is at `to` (EEXIST otherwise), as one step.
    virtual int renameNew(const std::filesystem::path& from, const std::filesystem::path& to);
    // An exclusive advisory lock, not waiting for another holder.
    virtual int lock(int fd);
    // The machine's own calls.
    static Device& system();
};

class Rewrite;

// Hands each line of a new file text to `emit`, in order (a streaming rewrite).
using Produce = std::function<void(const std::function<void(const std::string&)>& emit)>;

// When a rewritten file's new text is made durable: before it takes the old file's place, or at
// the next Files::syncRewritten() (many files written in one go). Either way a failure the
// program sees keeps the old file; with AtSync a crash before the sync may leave a replaced
// file empty or as it was.
enum class Durable { BeforeRename, AtSync };

// Whole-file and folder steps on program paths.
class Files {
public:
    explicit Files(Paths& paths) : m_paths(paths) {}
    void setDevice(Device& d) { m_device = &d; }
    Device& device() const { return *m_device; }
    Paths& paths() const { return m_paths; }
    // Any directory entry of that name counts, a link that leads nowhere too.
    bool exists(const std::string& p) const;
    bool isDirectory(const std::string& p) const;
    // Creates one folder; its parent must exist. Throws FileError.
    void createDirectory(const std::string& p);
    // Creates a new, empty file; never follows a link (nor a folder's below the working root),
    // and any entry of that name makes it fail. Throws FileError.
    void createEmpty(const std::string& p);
    void removeFile(const std::string& p);
    // Names of the files (any entry but a folder, links included; the program's own temporary
    // files left out) or of the folders directly in a folder; none when it does not exist.
    std::vector<std::string> listFiles(const std::string& dir) const;
    std::vector<std::string> listDirs(const std::string& dir) const;
    // A folder whose entries can be read. Throws FileError for a drive that is not there.
    bool canList(const std::string& dir) const;
    // What a copy of the program that stopped in the middle of a step left in a folder and the
    // folders below it: its temporary files go (only those its mark proves the program's own,
    // and none that a running copy is still writing), and a file whose last block was left
    // unfinished is cut back to where the block began, when it is still the very file the
    // block was for. Returns the blocks that were not saved, each once. Never throws.
    std::vector<UnsavedBlock> removeLeftovers(const std::string& dir);
    // Lines of a text file in Windows-1252, as UTF-8; LF, CR LF and a lone CR each end a line.
    // Throws FileError, also when the file becomes shorter while it is read.
    std::vector<std::string> readLines(const std::string& p) const;
    // Calls `line` with each line of a text file, as readLines reads them, without holding the
    // whole file. Throws FileError.
    void forEachLine(const std::string& p, const std::function<void(std::string&&)>& line) const;
    // Replaces a file with these lines (CR LF each), as Rewrite does; a missing file is made
    // the same way, never through a link. Throws FileError.
    void rewrite(const std::string& p, const std::vector<std::string>& lines,
                 Durable when = Durable::BeforeRename);
    // The same with the lines as `produce` hands them on, never all held at once; an error
    // thrown by `produce` leaves the old file as it was.
    void rewrite(const std::string& p, const Produce& produce,
                 Durable when = Durable::BeforeRename);
    // Makes the files rewritten with Durable::AtSync since the last call durable, and their
    // folders. Throws FileError naming the first file or folder that failed.
    void syncRewritten();

private:
    friend class Rewrite;
    // Settles a block note no copy holds (the file it fits cut back, the note removed); the
    // block that was not saved, named below the folder `dir` that `root` maps.
    std::optional<UnsavedBlock> settleNote(const std::filesystem::path& note,
                                           const std::string& dir,
                                           const std::filesystem::path& root) const;
    // A missing file made through a temporary file, never through a link.
    void makeWhole(const std::string& p, const Produce& produce, Durable when);
    // Notes a file just put in place, to be synced by syncRewritten() when `when` is AtSync.
    void rewritten(const std::string& p, const std::filesystem::path& real, Durable when);
    Paths& m_paths;
    Device* m_device = &Device::system();
    std::vector<std::pair<std::string, std::filesystem::path>> m_unsynced;  // path, real file
};

// A whole-file rewrite of one existing file. The file is locked against other copies of the
// program from opening to replacing (the lock every writer takes; a copy that holds it is waited
// for a little, and a file it replaced meanwhile is the one taken); the new text goes to a
// temporary file in the same folder,
// made durable, given the old file's mode and renamed over it. Whatever fails, the old file
// stays whole, and a file another program changed or removed in between is left as it is. Like
// every writer, it reaches a file below the working root from the root one folder at a time,
// never through a link (the root itself may be one), and holds that folder until it is done: a
// link put in the place of the file or of a folder above it is refused as a file that is no
// longer there.
class Rewrite {
public:
    // Opens and locks the file. Throws FileError: missing (a link in its place or a folder's
    // too), read-only, in use by another copy (FileRefused).
    Rewrite(Files& files, const std::string& p);
    ~Rewrite();
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    // Calls `line` with each line from the start until it returns false. Throws FileError.
    void readLines(const std::function<bool(std::string&&)>& line);
    // Writes each line as `change` gives it back (CR LF each) and puts the result in the file's
    // place. Throws FileError.
    void replace(const std::function<std::string(std::string&&)>& change);
    // Puts the lines `produce` hands on (CR LF each) in the file's place. Throws FileError.
    void replaceFrom(const Produce& produce, Durable when = Durable::BeforeRename);

private:
    void unchangedOrThrow() const;
    void close();
    Files& m_files;
    std::string m_path;
    std::filesystem::path m_real;    // the file as the program's path maps it
    std::filesystem::path m_target;  // the same name in m_folder
    int m_folder = -1;               // its folder, reached from the working root
    int m_fd = -1;
    long long m_size = 0;
    long long m_mtimeNs = 0;
    unsigned long long m_inode = 0;
    unsigned m_mode = 0;
};

// The program's file #1: one output file open at a time, written line by line in
// Windows-1252 with CR LF, flushed as it goes; a line break inside a line is written as a
// blank. An open file holds the lock every writer of the file takes (Rewrite too): opening
// waits a little for another copy of the program that holds it, then throws FileRefused. Only
// a plain file is opened (never waiting on a pipe), and never through a link: a link in the
// file's place, or in the place of a folder between it and the working root, is refused as a
// file that is no longer there (its folder is held while the file is open). Opening a file whose last block a copy left
// unfinished cuts that block away, and keeps what was not saved for the next start to tell.
class OutputFile {
public:
    OutputFile(Paths& paths) : m_paths(paths) {}
    void setDevice(Device& d) { m_device = &d; }
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens for appending; a missing file is made as createEmpty makes it. Throws FileError.
    void openAppend(const std::string& p);
    // Opens emptied; a missing file is made as createEmpty makes it. Throws FileError.
    void openOutput(const std::string& p);
    // Opens a file that must already be there for appending; a missing file is never made.
    // Throws FileError.
    void openAppendExisting(const std::string& p);
    // Whether the open file's last line has no line end (LF or CR) yet. Throws FileError.
    bool endsInsideLine() const;
    // The open file's size in bytes. Throws FileError.
    long long size() const;
    // Cuts the open file back to `bytes` (what a failed append left is taken away again).
    // Throws FileError.
    void truncate(long long bytes);
    // Makes what was written durable. Throws FileError.
    void flush();
    // Writes the lines (CR LF each) as one block, after a line end where the file's last line
    // was left open, made durable. A note of where the block begins, what it begins with and
    // which file it is for goes first, durably, beside the file (below the working root where
    // its folder takes none): after a crash in the middle of the block, the next open of the
    // file or the next start cuts that very file back. A disk with no room for a note still
    // takes a block that fits in the room the file holds, written in one step. Throws
    // FileError; what the block left is for the caller to cut back.
    void writeBlock(const std::vector<std::string>& lines);
    // The block is durable or taken back: its note goes, durably. Throws FileError.
    void endBlock();
    // Part of a line (no line end).
    void write(const std::string& text);
    void writeLine(const std::string& text);
    // The lines, each with CR LF, in one write.
    void writeLines(const std::vector<std::string>& lines);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const std::string& path() const { return m_path; }

private:
    void open(const std::string& p, int flags, bool create);
    void put(const std::string& bytes);
    Paths& m_paths;
    Device* m_device = &Device::system();
    int m_fd = -1;
    std::string m_path;
    std::filesystem::path m_real;    // the file as the program's path maps it
    std::filesystem::path m_target;  // the same name in m_folder
    int m_folder = -1;               // its folder, reached from the working root
    // The note of the block being written, held open (and locked) until the block is durable.
    std::filesystem::path m_note;
    int m_noteFd = -1;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual base::Date today() const;
    virtual base::Time now() const;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(base::Date today, base::Time now = {}) : m_today(today), m_now(now) {}
    base::Date today() const override { return m_today; }
    base::Time now() const override { return m_now; }
    void set(base::Date d) { m_today = d; }

private:
    base::Date m_today;
    base::Time m_now;
};

// Opens the program's help file; the front end draws it.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const std::string& programPath) = 0;
};

// Everything outside the model that the program touches.
class Platform {
public:
    Platform(std::filesystem::path driveC, Clock& clock, base::QueryRunner* db);
    Paths& paths() { return m_paths; }
    Files& files() { return m_files; }
    OutputFile& file1() { return m_file1; }
    Clock& clock() { return m_clock; }
    base::QueryRunner* db() { return m_db; }
    HelpViewer* help() { return m_help; }
    void setHelp(HelpViewer* h) { m_help = h; }
    // Every writer goes through this device from now on.
    void setDevice(Device& d)
    {
        m_files.setDevice(d);
        m_file1.setDevice(d);
    }
    // Close every open file (Exit and Quit do this before the program ends).
    void closeAll() { m_file1.close(); }

private:
    Paths m_paths;
    Files m_files;
    OutputFile m_file1;
    Clock& m_clock;
    base::QueryRunner* m_db;
    HelpViewer* m_help = nullptr;
};

}  // namespace platform
