#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace test {

// A small RAM disk mounted on a folder while it lives: a disk that really fills up. Needs root
// and a machine that lets a test mount; `why` says what was missing when `mounted()` is false.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path at, std::size_t bytes) : m_at(std::move(at))
    {
        if (::geteuid() != 0) {
            why = "a small disk needs root to be mounted";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", m_at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why =
                std::string("this machine lets no small disk be mounted: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    // Takes every free block with a file of its own.
    void fill() const
    {
        const int fd = ::open((m_at / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    std::string why;

private:
    std::filesystem::path m_at;
    bool m_mounted = false;
};

// A second copy of the program: `step` runs in a child process and calls `ready()` once it got
// as far as the test needs (a file locked, a rewrite begun); the test waits for that.
class SecondCopy {
public:
    using Step = std::function<void(const std::function<void()>& ready)>;
    explicit SecondCopy(const Step& step)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            int status = 0;
            try {
                step([&] {
                    const char c = 1;
                    (void)!::write(fds[1], &c, 1);
                });
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        ::close(fds[1]);
        m_ready = fds[0];
    }
    ~SecondCopy()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
        if (m_ready >= 0)
            ::close(m_ready);
    }
    SecondCopy(const SecondCopy&) = delete;
    SecondCopy& operator=(const SecondCopy&) = delete;
    // Until the step called ready(); false when it ended first.
    bool waitReady() const
    {
        char c = 0;
        return m_ready >= 0 && ::read(m_ready, &c, 1) == 1;
    }
    // kill -9: the copy stops wherever it is.
    void crash() const { ::kill(m_pid, SIGKILL); }
    // The step's end: 0 when it returned, else what ended it.
    int wait()
    {
        int status = 0;
        if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
};

// Holds the lock every writer of the file takes, as another copy of the program does, for
// `ms` milliseconds; `meanwhile` runs while it is held.
inline SecondCopy holdLock(
    const std::filesystem::path& file, int ms, const std::function<void()>& meanwhile = [] {})
{
    return SecondCopy([=](const std::function<void()>& ready) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            throw std::runtime_error("no lock");
        ready();
        ::usleep(static_cast<useconds_t>(ms) * 1000 / 2);
        meanwhile();
        ::usleep(static_cast<useconds_t>(ms) * 1000 / 2);
    });
}

}  // namespace test
