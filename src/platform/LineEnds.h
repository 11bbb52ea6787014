#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Where the lines of a text read chunk by chunk end: LF, CR LF and a lone CR each end a line,
// as Windows programs and old instruments write them.
class LineEnds {
public:
    struct End {
        std::size_t at;    // where the line end begins
        std::size_t next;  // where the next line starts
    };
    // Call once for each new chunk: where its first line starts (past the LF of a CR LF that the
    // last chunk cut in two).
    std::size_t begin(std::string_view chunk)
    {
        const bool skip = m_crLast && !chunk.empty() && chunk.front() == '\n';
        m_crLast = false;
        return skip ? 1 : 0;
    }
    // The first line end in `chunk` at or after `from`; none when the rest holds no line end.
    std::optional<End> next(std::string_view chunk, std::size_t from)
    {
        const char* const end = chunk.data() + chunk.size();
        const char* const p = firstCrOrLf(chunk.data() + from, end);
        if (p == end)
            return std::nullopt;
        const std::size_t at = static_cast<std::size_t>(p - chunk.data());
        if (*p == '\n')
            return End{at, at + 1};
        if (at + 1 < chunk.size())
            return End{at, chunk[at + 1] == '\n' ? at + 2 : at + 1};
        m_crLast = true;
        return End{at, at + 1};
    }

private:
    // One pass over the bytes, sixteen at a time where the processor can.
    static const char* firstCrOrLf(const char* p, const char* end)
    {
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        for (; end - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int found =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
            if (found != 0)
                return p + __builtin_ctz(static_cast<unsigned>(found));
        }
#endif
        for (; p < end; ++p)
            if (*p == '\r' || *p == '\n')
                return p;
        return end;
    }
    bool m_crLast = false;
};

}  // namespace platform
