#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Platform.h"

// The fuzzer's bytes as a file on a drive c: of its own, read through the program's own
// readers: c:\input.txt.
class FuzzFile {
public:
    FuzzFile() = default;
    ~FuzzFile()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_drive, ec);
    }
    void put(const std::uint8_t* data, std::size_t size)
    {
        std::ofstream(m_drive / "input.txt", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Files& files() { return m_files; }
    static constexpr const char* kPath = "c:\\input.txt";

private:
    static std::filesystem::path newDrive()
    {
        char dir[] = "/tmp/reedlark-fuzz-XXXXXX";
        return ::mkdtemp(dir);
    }
    std::filesystem::path m_drive = newDrive();  // before the paths that map into it
    platform::Paths m_paths{m_drive};
    platform::Files m_files{m_paths};
};
