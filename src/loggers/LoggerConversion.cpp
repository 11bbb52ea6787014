#include "loggers/LoggerConversion.h"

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

// Splits at TAB into at most `limit` fields; fewer fields are padded with empty ones.
void splitFields(std::string_view line, std::vector<std::string_view>& fields, int limit)
{
    fields.clear();
    while (static_cast<int>(fields.size()) < limit) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            fields.push_back(line);
            line = {};
            while (static_cast<int>(fields.size()) < limit)
                fields.emplace_back();
            break;
        }
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
}

// The date as the logger file has it, trimmed.
void appendRecordDate(std::string& out, std::string_view d)
{
    const std::size_t at = out.size();
    if (d.size() == 5) {
        out += '0';
        out += d.substr(0, 1);
        out += '-';
        out += d.substr(1, 2);
        out += "-20";
        out += d.substr(3, 2);
    } else if (d.size() == 6) {
        out += d.substr(0, 2);
        out += '-';
        out += d.substr(2, 2);
        out += "-20";
        out += d.substr(4, 2);
    } else {
        out += d;
    }
    while (out.size() > at && out.back() == ' ')
        out.pop_back();
    std::size_t lead = at;
    while (lead < out.size() && out[lead] == ' ')
        ++lead;
    out.erase(at, lead - at);
}

void appendRecordTime(std::string& out, std::string_view t)
{
    const std::string_view core = trimmed(t);
    if (core == "0" || core.empty()) {
        out += "000000";
        return;
    }
    if (t.size() == 4)
        out += "00";
    else if (t.size() == 5)
        out += '0';
    else if (t.size() != 6) {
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
    const std::string_view date = fields.empty() ? std::string_view{} : fields[0];
    const std::string_view time = fields.size() < 2 ? std::string_view{} : fields[1];
    record.dateLine = "Record Date,";
    appendRecordDate(record.dateLine, date);
    record.dateLine += ',';

    std::string& r = record.resultLine;
    r = "Result,";
    appendRecordTime(r, time);
    r += ',';
    // A blank reading keeps its column, so every later value stays under its own row ID; the
    // blanks after the last reading are not written.
    std::size_t blanks = 0;
    for (std::size_t c = 2; c < fields.size(); ++c) {
        const std::string_view v = fields[c];
        if (v.empty()) {
            ++blanks;
            continue;
        }
        r.append(blanks, ',');
        blanks = 0;
        const std::string_view value = trimmed(v);
        // A lone zero is written as the logger file's zero.
        r += value == "0" ? std::string_view("000000") : value;
        r += ',';
    }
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

bool convertInstrumentFile(const platform::Files& files, const std::string& source,
                           const std::vector<std::string>& header,
                           const std::function<void(const std::string&)>& emit)
{
    for (const std::string& line : header)
        emit(line);
    bool readings = false;
    ReadingConverter converter{[&](const std::string& line) {
        readings = true;
        emit(line);
    }};
    files.forEachLine(source, [&](std::string&& line) { converter.line(line); });
    emit("END");
    return readings;
}

std::string unreadableInstrumentFile(const std::string& source, const platform::FileError& e)
{
    return "The instrument file " + source +
           " could not be read, so nothing was converted and the logger file was not changed. (" +
           e.what() + ")";
}

}  // namespace rl::loggers
