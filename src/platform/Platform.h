#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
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

// Whole-file and folder steps on program paths.
class Files {
public:
    explicit Files(Paths& paths) : m_paths(paths) {}
    bool exists(const std::string& p) const;
    bool isDirectory(const std::string& p) const;
    // Creates one folder; its parent must exist. Throws FileError.
    void createDirectory(const std::string& p);
    // Creates an empty file, or empties an existing one. Throws FileError.
    void createEmpty(const std::string& p);
    void removeFile(const std::string& p);
    // Names of the files (or folders) directly in a folder; none when it does not exist.
    std::vector<std::string> listFiles(const std::string& dir) const;
    std::vector<std::string> listDirs(const std::string& dir) const;
    // Lines of a text file in Windows-1252 with CR LF or LF ends, as UTF-8. Throws FileError.
    std::vector<std::string> readLines(const std::string& p) const;
    // Replaces a file with these lines (CR LF each) through a temporary file in the same
    // folder and a rename: on failure the old file stays whole. Throws FileError.
    void rewrite(const std::string& p, const std::vector<std::string>& lines);

private:
    Paths& m_paths;
};

// The program's file #1: one output file open at a time, written line by line in
// Windows-1252 with CR LF, flushed as it goes.
class OutputFile {
public:
    OutputFile(Paths& paths) : m_paths(paths) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens for appending, creating a missing file. Throws FileError.
    void openAppend(const std::string& p);
    // Opens emptied. Throws FileError.
    void openOutput(const std::string& p);
    // Part of a line (no line end).
    void write(const std::string& text);
    void writeLine(const std::string& text);
    void close();
    bool isOpen() const { return m_file != nullptr; }
    const std::string& path() const { return m_path; }

private:
    void open(const std::string& p, const char* mode);
    void put(const std::string& bytes);
    Paths& m_paths;
    std::FILE* m_file = nullptr;
    std::string m_path;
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
