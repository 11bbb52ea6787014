#include "platform/Platform.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "base/Text.h"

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

// ---- Files

bool Files::exists(const std::string& p) const
{
    std::error_code ec;
    return fs::exists(m_paths.map(p), ec);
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
    std::FILE* f = std::fopen(m_paths.map(p).c_str(), "wb");
    if (!f)
        throw FileError("Cannot create " + p + ": " + errnoText());
    std::fclose(f);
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
        if (e.is_regular_file(ec))
            names.push_back(e.path().filename().string());
    return names;
}

std::vector<std::string> Files::listDirs(const std::string& dir) const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_paths.map(dir), ec))
        if (e.is_directory(ec))
            names.push_back(e.path().filename().string());
    return names;
}

std::vector<std::string> Files::readLines(const std::string& p) const
{
    std::ifstream in(m_paths.map(p), std::ios::binary);
    if (!in)
        throw FileError("Cannot read " + p);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string bytes = all.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::size_t end = nl == std::string::npos ? bytes.size() : nl;
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.push_back(base::cp1252ToUtf8(std::string_view(bytes).substr(start, stop - start)));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

void Files::rewrite(const std::string& p, const std::vector<std::string>& lines)
{
    const fs::path target = m_paths.map(p);
    const fs::path temp = target.parent_path() / (target.filename().string() + ".rltmp");
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        throw FileError("Cannot write " + p + ": " + errnoText());
    bool ok = true;
    for (const std::string& line : lines) {
        const std::string bytes = base::utf8ToCp1252(line) + "\r\n";
        if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            ok = false;
    }
    if (std::fflush(f) != 0)
        ok = false;
    const std::string why = errnoText();
    if (std::fclose(f) != 0)
        ok = false;
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        throw FileError("Cannot write " + p + ": " + why);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw FileError("Cannot replace " + p + ": " + ec.message());
    }
}

// ---- OutputFile

OutputFile::~OutputFile()
{
    close();
}

void OutputFile::open(const std::string& p, const char* mode)
{
    close();
    std::FILE* f = std::fopen(m_paths.map(p).c_str(), mode);
    if (!f)
        throw FileError("Cannot open " + p + ": " + errnoText());
    m_file = f;
    m_path = p;
}

void OutputFile::openAppend(const std::string& p)
{
    open(p, "ab");
}

void OutputFile::openOutput(const std::string& p)
{
    open(p, "wb");
}

void OutputFile::put(const std::string& bytes)
{
    if (!m_file)
        throw FileError("Bad file name or number: no output file is open");
    // Flushed at once, so what a step reports as written is on disk.
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() ||
        std::fflush(m_file) != 0)
        throw FileError("Cannot write " + m_path + ": " + errnoText());
}

void OutputFile::write(const std::string& text)
{
    put(base::utf8ToCp1252(text));
}

void OutputFile::writeLine(const std::string& text)
{
    put(base::utf8ToCp1252(text) + "\r\n");
}

void OutputFile::close()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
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
