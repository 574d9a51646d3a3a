#pragma once
// A FIFO in place of a file the program reads. Code that opens it the blocking way would wait
// for a writer for ever; after a grace period the guard opens the writing end itself and feeds
// it a block of zeros, so such code reads on (zeros, then the end) and the test fails on
// Released() instead of hanging.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qz::test {

class FifoGuard {
public:
    explicit FifoGuard(std::filesystem::path path, std::chrono::milliseconds grace = std::chrono::seconds(3))
        : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0600) == 0)
    {
        if (made_)
            watcher_ = std::thread([this, grace] { Watch(grace); });
    }
    ~FifoGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool Made() const { return made_; }
    // True when something waited in its open of the FIFO and had to be let go.
    bool Released() const
    {
        const std::lock_guard lock(mutex_);
        return released_;
    }
    // The name still names a FIFO.
    bool StillAFifo() const
    {
        struct stat info {};
        return ::lstat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    void Watch(std::chrono::milliseconds grace)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, grace, [this] { return stop_; }))
            return;
        // A writer opens without waiting only while a reader has the FIFO open: that reader is
        // stuck in its open, or in a read when it opened both ends itself.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; })) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                static constexpr char kZeros[4096] = {};
                [[maybe_unused]] const ssize_t fed = ::write(fd, kZeros, sizeof kZeros);
                ::close(fd);
                released_ = true;
            }
        }
    }

    std::filesystem::path path_;
    bool made_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool released_ = false;
    std::thread watcher_;
};

}  // namespace qz::test
