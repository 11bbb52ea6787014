#pragma once

#include <cstring>
#include <optional>
#include <string_view>

namespace platform {

// Where the lines of a text read piece by piece end: LF, CR LF and a lone CR each end a line,
// as Windows programs and old instruments write them.
class LineEnds {
public:
    struct End {
        std::size_t at;    // where the line end begins
        std::size_t next;  // where the next line starts
    };
    // Call once for each new piece: where its first line starts (past the LF of a CR LF that the
    // last piece cut in two).
    std::size_t begin(std::string_view piece)
    {
        const bool skip = m_crLast && !piece.empty() && piece.front() == '\n';
        m_crLast = false;
        m_lf = kUnknown;
        return skip ? 1 : 0;
    }
    // The first line end in `piece` at or after `from`; none when the rest holds no line end.
    std::optional<End> next(std::string_view piece, std::size_t from)
    {
        if (m_lf == kUnknown || (m_lf != kNone && m_lf < from)) {
            const void* lf = std::memchr(piece.data() + from, '\n', piece.size() - from);
            m_lf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - piece.data())
                      : kNone;
        }
        const std::size_t until = m_lf == kNone ? piece.size() : m_lf;
        if (const void* cr = std::memchr(piece.data() + from, '\r', until - from)) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - piece.data());
            if (at + 1 < piece.size())
                return End{at, piece[at + 1] == '\n' ? at + 2 : at + 1};
            m_crLast = true;
            return End{at, at + 1};
        }
        if (m_lf == kNone)
            return std::nullopt;
        return End{m_lf, m_lf + 1};
    }

private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNone = static_cast<std::size_t>(-2);
    bool m_crLast = false;
    std::size_t m_lf = kUnknown;  // the next LF of this piece, once searched
};

}  // namespace platform
