#include "base/Secret.h"

#include <string.h>

namespace base {

void wipe(void* data, std::size_t size)
{
    if (size > 0)
        ::explicit_bzero(data, size);
}

void wipe(std::string& s)
{
    // The bytes past the end of a shorter text that once stood there too.
    s.resize(s.capacity());
    wipe(s.data(), s.size());
    s.clear();
}

Secret::Secret(std::string_view text) : m_kept(std::make_shared<Kept>())
{
    m_kept->text.assign(text);
}

const std::string& Secret::text() const
{
    static const std::string none;
    return m_kept ? m_kept->text : none;
}

void Secret::wipe()
{
    if (m_kept)
        base::wipe(m_kept->text);
}

}  // namespace base
