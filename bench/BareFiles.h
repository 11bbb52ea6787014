#pragma once
// The baselines' own file work: a bare read of a file's lines and a bare rewrite through a
// temporary file, fsync and rename, as little code as the same work takes.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Every line of a file, CR LF or LF, the line ends dropped; a read error ends early.
inline std::vector<std::string> bareLines(const std::string& path)
{
    std::vector<std::string> lines;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return lines;
    std::string pending;
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        std::string_view chunk(buf, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = chunk.find('\n')) != std::string_view::npos;) {
            pending.append(chunk.substr(0, nl));
            if (!pending.empty() && pending.back() == '\r')
                pending.pop_back();
            lines.push_back(std::move(pending));
            pending.clear();
            chunk.remove_prefix(nl + 1);
        }
        pending.append(chunk);
    }
    if (!pending.empty())
        lines.push_back(std::move(pending));
    ::close(fd);
    return lines;
}

// Writes what `produce` hands to `write(bytes)` into a temporary file beside `path`, syncs it
// and renames it over `path`; false when a step failed.
template <typename Produce>
bool bareRewrite(const std::string& path, Produce produce)
{
    const std::string temp = path + ".bare";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    std::string buf;
    bool ok = true;
    auto write = [&](std::string_view bytes) {
        buf.append(bytes);
        if (buf.size() >= (1u << 16)) {
            ok = ok && ::write(fd, buf.data(), buf.size()) == static_cast<ssize_t>(buf.size());
            buf.clear();
        }
    };
    produce(write);
    ok = ok && ::write(fd, buf.data(), buf.size()) == static_cast<ssize_t>(buf.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace bench
