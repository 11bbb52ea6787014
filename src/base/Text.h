#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

bool equalsNoCase(std::string_view a, std::string_view b);
// Compares as the platform's sorted lists do: without regard to case.
int compareNoCase(std::string_view a, std::string_view b);
std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);
// Removes leading and trailing blanks (spaces only, as the program's Trim does).
std::string trim(std::string_view s);
std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);
// Characters from a 1-based position, as Mid$ does; past the end gives "".
std::string mid(std::string_view s, std::size_t start1, std::size_t count = std::string::npos);
std::string left(std::string_view s, std::size_t n);
std::string right(std::string_view s, std::size_t n);
// Pads with blanks on the right to width (never cuts).
std::string padRight(std::string_view s, std::size_t width);
bool startsWithNoCase(std::string_view s, std::string_view prefix);
// Whether a box or caption holds a value as the screens test it: it compares greater than a
// single blank (a held name is then used as it stands).
bool held(std::string_view s);
// Windows-style wildcard match ('*' and '?'), without regard to case.
bool wildcardMatch(std::string_view pattern, std::string_view name);

// Characters, not bytes, of UTF-8 text: how many, the first n, and each one.
std::size_t utf8Length(std::string_view s);
std::string utf8Left(std::string_view s, std::size_t n);
std::vector<std::string> utf8Chars(std::string_view s);

// Windows-1252 on disk, UTF-8 inside.
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view bytes);
// The same, added to the end of `out` (no text made per line of a long file).
void appendUtf8AsCp1252(std::string& out, std::string_view utf8);
void appendCp1252AsUtf8(std::string& out, std::string_view bytes);
// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// Whether every character of UTF-8 text is one Windows-1252 holds and shows (no control
// character, none of the five bytes it leaves undefined, none it has not): the text is read
// back from a Windows-1252 file as it was written.
bool cp1252Printable(std::string_view utf8);

// The text with every carriage return and line feed turned into a blank: a value never breaks
// the line it stands in. Every writer of the program's files puts each line through it.
std::string oneLine(std::string_view text);
// The same, in place, from `from` to the end of `text`.
void makeOneLine(std::string& text, std::size_t from = 0);
// Appends UTF-8 text as one line of a Windows-1252 file (without its line end): encoded as
// appendUtf8AsCp1252 does, every carriage return and line feed a blank.
void appendLineAsCp1252(std::string& out, std::string_view utf8);

}  // namespace base
