// A typed file name the program accepts stays in its folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "startup/FileName.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (!rl::fileNameProblem(name).empty())
        return 0;
    static const std::filesystem::path driveC = "/nonexistent-drive-c";
    static platform::Paths paths(driveC);
    const std::string folder = "c:\\reedlark\\batchfile";
    // As the program names it: the typed name with ".txt", in its folder.
    const std::filesystem::path mapped = paths.map(platform::Paths::join(folder, name + ".txt"));
    if (mapped.parent_path() != driveC / "reedlark" / "batchfile")
        __builtin_trap();
    return 0;
}
