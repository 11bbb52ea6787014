#include <cstdlib>
#include <filesystem>

#include "context/Program.h"

int main()
{
    const char* home = std::getenv("HOME");
    platform::Clock clock;
    platform::Platform platform(home ? home : ".", clock, nullptr);
    rl::Program program(platform);
    program.start();
    return 0;
}
