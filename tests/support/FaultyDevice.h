#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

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
    // Bytes the disk has left, when set: a write takes what fits, the next one fails with
    // ENOSPC, as a full disk does.
    std::optional<std::size_t> room;
    // A disk with no free block: a write goes through only into the room the file already
    // holds (the rest of its last page), as on a full disk; a new file takes nothing.
    bool full = false;
    // Runs just before each lock and each rename: another program acting at that moment.
    std::function<void()> beforeLock = [] {};
    std::function<void()> beforeRename = [] {};

    long write(int fd, const char* data, std::size_t size) override
    {
        if (full) {
            struct stat st {};
            if (::fstat(fd, &st) != 0 ||
                st.st_size + static_cast<off_t>(size) > st.st_blocks * 512) {
                errno = ENOSPC;
                return -1;
            }
        }
        if (room) {
            if (*room == 0) {
                errno = ENOSPC;
                return -1;
            }
            const long n = Device::write(fd, data, std::min(size, *room));
            if (n > 0)
                *room -= static_cast<std::size_t>(n);
            return n;
        }
        if (failing == Step::Write && writesBeforeFailing-- <= 0)
            return fail();
        return Device::write(fd, data, size);
    }
    int flush(int fd) override { return failing == Step::Flush ? fail() : Device::flush(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        beforeRename();
        return failing == Step::Rename ? fail() : Device::rename(from, to);
    }
    int renameNew(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        beforeRename();
        return failing == Step::Rename ? fail() : Device::renameNew(from, to);
    }
    int lock(int fd) override
    {
        beforeLock();
        return failing == Step::Lock ? fail() : Device::lock(fd);
    }

private:
    int fail()
    {
        errno = error;
        return -1;
    }
};

}  // namespace test
