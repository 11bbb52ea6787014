/*
 * Provides the program's string helpers: ASCII-only case folding, trimming of blanks, Mid$-style
 * slicing, wildcard matching, counting of UTF-8 characters, and conversion between UTF-8 in memory
 * and Windows-1252 bytes. Both conversions use the kHigh table for bytes 0x80..0x9F. Both first
 * copy a leading ASCII run whole, found eight bytes at a time by asciiRun. Line writing goes
 * through plainRun, which finds the leading span with no line break (and, when asked, no byte past
 * ASCII), so that appendLineAsCp1252 and makeOneLine work only on the bytes after it.
 */
#include "base/Text.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace base {

namespace {

// ASCII only: bytes outside A..Z, including every UTF-8 byte, pass through unchanged.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Unicode code points of the Windows-1252 bytes 0x80..0x9F (0 where the byte is undefined).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void appendUtf8(std::string& out, char32_t cp)
{
    // Takes one to four bytes, chosen by size: U+00E9 gives C3 A9, and U+20AC gives E2 82 AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool held(std::string_view s)
{
    // A plain lexical comparison: "" and " " are not held, and "a" is.
    return s > " ";
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes are compared as unsigned after lowering, so bytes past ASCII sort after it; on a
        // common prefix the shorter text sorts first.
        const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string toUpper(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = upperAscii(c);
    return r;
}

std::string toLower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = lowerAscii(c);
    return r;
}

std::string ltrim(std::string_view s)
{
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return std::string(s.substr(b));
}

std::string rtrim(std::string_view s)
{
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(0, e));
}

std::string trim(std::string_view s)
{
    return ltrim(rtrim(s));
}

std::string mid(std::string_view s, std::size_t start1, std::size_t count)
{
    // Positions are 1-based: mid("abc", 2, 1) is "b", and position 0 or one past the end gives "".
    if (start1 == 0 || start1 > s.size())
        return {};
    return std::string(s.substr(start1 - 1, count));
}

std::string left(std::string_view s, std::size_t n)
{
    return std::string(s.substr(0, n));
}

std::string right(std::string_view s, std::size_t n)
{
    // An n at or beyond the size returns the whole text.
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::string padRight(std::string_view s, std::size_t width)
{
    std::string r(s);
    if (r.size() < width)
        r.append(width - r.size(), ' ');
    return r;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}

bool wildcardMatch(std::string_view p, std::string_view n)
{
    // Iterative match with backtracking to the last '*'.
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    // On a mismatch after a '*', the star swallows one more name character and matching resumes.
    // "a*c" against "abbc" tries the star as "", then "b", then "bb", after which 'c' matches.
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || lowerAscii(p[pi]) == lowerAscii(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars at the end of the pattern match an empty rest of the name.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

namespace {
bool continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t utf8Length(std::string_view s)
{
    std::size_t n = 0;
    for (char c : s)
        n += continuation(c) ? 0 : 1;
    return n;
}

std::string utf8Left(std::string_view s, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        // Stops at the lead byte of the character after the first n, so a character is never
        // split: utf8Left("é1", 1) keeps both bytes of "é".
        if (!continuation(s[i]) && seen++ == n)
            break;
    }
    return std::string(s.substr(0, i));
}

std::vector<std::string> utf8Chars(std::string_view s)
{
    std::vector<std::string> out;
    for (char c : s) {
        // A continuation byte with no lead byte before it starts a piece of its own.
        if (continuation(c) && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    appendCp1252AsUtf8(out, bytes);
    return out;
}

namespace {

// How many bytes from the start are plain ASCII, the same in both encodings.
std::size_t asciiRun(std::string_view s)
{
    std::size_t i = 0;
    // Eight bytes at a time while none has its high bit set.
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        // Any set high bit ends the word loop; the byte loop below then finds the exact position.
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

}  // namespace

void appendCp1252AsUtf8(std::string& out, std::string_view bytes)
{
    const std::size_t plain = asciiRun(bytes);
    out.append(bytes.substr(0, plain));
    for (char ch : bytes.substr(plain)) {
        const auto b = static_cast<unsigned char>(ch);
        // Undefined bytes in 0x80..0x9F become the code point with the same number, so they can be
        // written back unchanged. Bytes 0xA0..0xFF are already their own code points.
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(b));
        else
            appendUtf8(out, b);
    }
}

std::string utf8ToCp1252(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    appendUtf8AsCp1252(out, s);
    return out;
}

void appendUtf8AsCp1252(std::string& out, std::string_view s)
{
    std::size_t i = asciiRun(s);
    out.append(s.substr(0, i));
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t len;
        // The lead byte gives the length and its payload bits: E2 starts a three-byte character.
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            // A byte that cannot lead (a stray continuation byte or F8..FF) becomes '?', and only
            // that byte is skipped.
            out += '?';
            ++i;
            continue;
        }
        bool ok = i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // For a sequence that is too short or broken, the lead byte becomes '?' and decoding
        // resumes at the next byte.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // The five bytes Windows-1252 leaves undefined were read as U+0081...; they go back
        // as they came, so a rewrite changes no byte it did not mean to.
        if (cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0)
            mapped = static_cast<char>(cp);
        // Looks the code point up in kHigh: U+20AC is found at index 0 and written as byte 0x80. A
        // code point found nowhere stays '?'.
        for (std::size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] == cp && cp != 0)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
}

bool cp1252Printable(std::string_view utf8)
{
    const std::string bytes = utf8ToCp1252(utf8);
    // Refuses control bytes below 0x20, DEL and the five undefined bytes.
    for (unsigned char b : bytes)
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    // A character Windows-1252 lacks was written as '?'.
    return cp1252ToUtf8(bytes) == utf8;
}

std::string oneLine(std::string_view text)
{
    std::string s(text);
    makeOneLine(s);
    return s;
}

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

// Whether any byte of the word is `c`.
bool hasByte(std::uint64_t word, char c)
{
    // x has a zero byte exactly where the word holds c, and the expression is nonzero exactly when
    // some byte of x is zero.
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ((x - kOnes) & ~x & kHighs) != 0;
}

// How many bytes from `from` on hold no line break and, when `ascii`, no byte past ASCII; eight
// bytes are looked at in one step (every line written goes through here, and a whole-file
// rewrite was bound by a byte loop).
std::size_t plainRun(std::string_view s, std::size_t from, bool ascii)
{
    auto plain = [ascii](std::uint64_t word) {
        return !(ascii && (word & kHighs)) && !hasByte(word, '\r') && !hasByte(word, '\n');
    };
    std::size_t i = from;
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        if (!plain(word))
            break;
    }
    // The last few bytes as one word too, the rest of it blank.
    if (i < s.size() && s.size() - i < 8) {
        // Padding with blanks keeps the filler from counting as a break or a high byte. "ab\n" is
        // checked as "ab\n" plus five blanks and fails, so the byte loop stops at index 2.
        std::uint64_t word = kOnes * ' ';
        std::memcpy(&word, s.data() + i, s.size() - i);
        if (plain(word))
            return s.size() - from;
    }
    // Finds the exact stop inside the word that failed; a short tail that passed has already
    // returned above.
    while (i < s.size() && s[i] != '\r' && s[i] != '\n' &&
           !(ascii && static_cast<unsigned char>(s[i]) >= 0x80))
        ++i;
    return i - from;
}

}  // namespace

void makeOneLine(std::string& text, std::size_t from)
{
    // The plain run holds no break, so replacing starts after it.
    for (std::size_t i = from + plainRun(text, from, false); i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n')
            text[i] = ' ';
}

void appendLineAsCp1252(std::string& out, std::string_view utf8)
{
    // Almost every line is plain ASCII without a break: copied as it is, in one pass.
    const std::size_t plain = plainRun(utf8, 0, true);
    out.append(utf8.substr(0, plain));
    if (plain == utf8.size())
        return;
    // The ASCII prefix already holds no break, so makeOneLine works only on the converted part.
    const std::size_t from = out.size();
    appendUtf8AsCp1252(out, utf8.substr(plain));
    makeOneLine(out, from);
}

}  // namespace base
