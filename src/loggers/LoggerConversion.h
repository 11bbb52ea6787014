#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLines.h"
#include "platform/Platform.h"

namespace rl::loggers {

// What the lines of an Automatic Data Logger File are made of: the run's header values and
// the readings of an instrument file (TAB-separated: date, time, up to ten values).

// The instrument's own header lines before the first reading.
inline constexpr int kInstrumentHeaderLines = 3;
// Fields of a reading line that are read: date, time and ten values.
inline constexpr int kReadingFields = 12;

struct LoggerHeader {
    std::string organization, installation, opLog, group;
    std::vector<std::string> rowIds;
};

// "Organization ID,", "Installation ID,", "Op Log,", "Char Group ID," and "Row Id," lines,
// every value trimmed.
std::vector<std::string> headerLines(const LoggerHeader& header);

// One logger record: the "Record Date," and "Result," lines, without line ends.
struct LoggerRecord {
    std::string dateLine;
    std::string resultLine;
};

// The record of a reading whose fields are already apart: date, time, then the values. A date
// of five or six digits (month without its leading zero, day, two-digit year) is written
// "MM-DD-20YY"; a time of four to six digits (hour without leading zeros, minute, second) as
// six digits, "0" and a blank time as "000000"; other dates and times stay as they are (their
// lengths are in characters, never cutting one, whatever they hold). A lone
// zero value becomes "000000"; an empty value is written empty between its commas, so every
// later value keeps its place; empty values after the last one are left out.
void convertFields(const std::vector<std::string_view>& fields, LoggerRecord& record);
// The record of one reading line; only its first twelve fields count.
void convertReading(std::string_view line, LoggerRecord& record);

// Turns an instrument file, given line by line, into logger records: the instrument's header
// lines give nothing, every later line (a blank one too) one record.
class ReadingConverter {
public:
    using Emit = std::function<void(const std::string&)>;
    explicit ReadingConverter(Emit emit) : m_emit(std::move(emit)) {}
    // One line of the file, without its line end.
    void line(std::string_view text);

private:
    Emit m_emit;
    long m_seen = 0;
    LoggerRecord m_record;
    std::vector<std::string_view> m_fields;
};

// Which file an instrument file was on its disk when it was opened: its device and its number
// there. Another file put in its place since has another.
struct FileIdentity {
    unsigned long long device = 0, inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The lines of an instrument file as UTF-8, each without its line end, as Files::forEachLine
// gives a Windows-1252 file's: a file that begins with a UTF-16 byte-order mark (an instrument
// program's "Unicode text") is decoded from UTF-16, the mark left out, a broken character read as
// U+FFFD; one that begins with the UTF-8 mark is read as UTF-8, the mark left out. The file is
// never opened through a link. Throws platform::FileError when the file cannot be read, and
// platform::FileRefused, naming the file, when it is a link, holds a NUL character (no
// instrument writes one into its text) or, after the UTF-8 mark, bytes that are no UTF-8.
void forEachInstrumentLine(const platform::Files& files, const std::string& path,
                           const std::function<void(std::string&&)>& line);

// The lines of an instrument file as forEachInstrumentLine reads them, each read only when asked
// for: it keeps where every 512th line starts and one block of lines, so a file of any size
// costs little memory. The file stays open.
class InstrumentLines {
public:
    // Looks through the whole file. Throws as forEachInstrumentLine does.
    InstrumentLines(const platform::Files& files, const std::string& path);
    ~InstrumentLines();
    InstrumentLines(const InstrumentLines&) = delete;
    InstrumentLines& operator=(const InstrumentLines&) = delete;
    // How many lines the file has.
    int count() const;
    // Line `i`; "" past the end or when the file can no longer be read. A very long line gives
    // its first platform::FileLines::kLongestLine bytes, never half a character.
    std::string line(int i) const;
    // The file these lines are of, as it was opened.
    const FileIdentity& identity() const { return m_identity; }

private:
    struct Utf16;
    std::unique_ptr<platform::FileLines> m_plain;  // a Windows-1252 or UTF-8 file
    std::unique_ptr<Utf16> m_utf16;                // a UTF-16 file
    FileIdentity m_identity;
};

// What the person is told when the instrument file `source` could not be read while it was
// converted, or was refused: which file, and why; the logger file is as it was.
std::string unreadableInstrumentFile(const std::string& source, const platform::FileError& e);

// Hands on the whole converted text of an instrument file, reading it line by line as
// forEachInstrumentLine does: the header lines, one record per reading and "END". Returns
// whether any reading was there. Throws platform::FileError when the file cannot be read,
// platform::FileRefused when forEachInstrumentLine refuses it, when a reading holds a character a
// logger file cannot hold (Windows-1252 lacks it: it would be written as "?"), or when the file
// is no longer the `displayed` one (another file or a link put in its place).
bool convertInstrumentFile(const platform::Files& files, const std::string& source,
                           const std::vector<std::string>& header,
                           const std::function<void(const std::string&)>& emit,
                           const std::optional<FileIdentity>& displayed = std::nullopt);

}  // namespace rl::loggers
