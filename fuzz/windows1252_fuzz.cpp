// Every byte string read from a file and written back is the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = base::cp1252ToUtf8(bytes);
    if (base::utf8ToCp1252(text) != bytes)
        __builtin_trap();
    return 0;
}
