/*
 * Splits the fuzzer's bytes at each newline into lines, each converted from Windows-1252 to UTF-8.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Text.h"

// The fuzzer's bytes as the lines of a Windows-1252 text file.
inline std::vector<std::string> fuzzLines(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = bytes.find('\n', start);
        // n newlines give n+1 lines: empty input yields one empty line, a trailing newline a final
        // empty one, and a carriage return stays at its line's end.
        lines.push_back(
            base::cp1252ToUtf8(bytes.substr(start, nl == std::string::npos ? nl : nl - start)));
        if (nl == std::string::npos)
            return lines;
        start = nl + 1;
    }
}
