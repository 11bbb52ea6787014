/*
 * Supplies the temporary folder, file byte helpers and a TestProgram that wires a fixed clock, a
 * platform rooted on that folder and the program together.
 */
#include "support/TestProgram.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>

namespace test {

TempDir::TempDir()
{
    // The pid and the counter give each TempDir of this process a name of its own.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("reedlark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string readBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string golden(const std::string& name)
{
    return readBytes(std::filesystem::path(REEDLARK_SOURCE_DIR) / "tests" / "golden" / name);
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

TestProgram::TestProgram(Options options)
    : clock(options.today), platform(drive.path(), clock, options.db), program(platform)
{
    if (options.makeRoot)
        std::filesystem::create_directories(drive.path() / "reedlark");
}

}  // namespace test
