#pragma once

#include <cerrno>

#include "platform/Platform.h"

namespace test {

// A disk that fails one kind of step on demand, as a full disk, a broken one or another copy
// of the program holding the file would.
class FaultyDevice : public platform::Device {
public:
    enum class Step { None, Write, Flush, Rename, Lock };
    Step failing = Step::None;
    int error = EIO;
    // Writes that go through before the failing one (a disk that fills up on the way).
    int writesBeforeFailing = 0;

    long write(int fd, const char* data, std::size_t size) override
    {
        if (failing == Step::Write && writesBeforeFailing-- <= 0)
            return fail();
        return Device::write(fd, data, size);
    }
    int flush(int fd) override { return failing == Step::Flush ? fail() : Device::flush(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return failing == Step::Rename ? fail() : Device::rename(from, to);
    }
    int lock(int fd) override { return failing == Step::Lock ? fail() : Device::lock(fd); }

private:
    int fail()
    {
        errno = error;
        return -1;
    }
};

}  // namespace test
