#include "scores/ScoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace vo::scores {

namespace {

constexpr std::size_t kMaxProgramName = 32;
constexpr int kAttempts = 20;

// The holder writes its line right after it took the lock: a reader that
// comes in between finds the file empty for a moment.
LockHolder readHolder(int fd) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        char buffer[128];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
        if (n > 0) return parseLockHolder(std::string_view(buffer, static_cast<std::size_t>(n)));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

bool sameFile(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool writeAll(int fd, const std::string& text) {
    if (::ftruncate(fd, 0) != 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LockHolder parseLockHolder(std::string_view text) {
    LockHolder holder;
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos || space == 0 || space > kMaxProgramName) return holder;
    for (const char c : text.substr(0, space)) {
        if (c <= ' ' || c > '~') return holder;
    }
    long pid = 0;
    std::size_t at = space + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (pid > 99'999'999) return holder;  // no process id is that long
        pid = pid * 10 + (text[at] - '0');
    }
    if (at == space + 1 || (at < text.size() && text[at] != '\n')) return holder;
    holder.program = std::string(text.substr(0, space));
    holder.pid = pid;
    return holder;
}

std::string describeHolder(const LockHolder& holder) {
    if (holder.program.empty()) return "another game";
    return holder.program + " (process " + std::to_string(holder.pid) + ")";
}

ScoreLock ScoreLock::take(const std::string& scoreFile, std::string_view program) {
    ScoreLock lock;
    lock.lockFile_ = scoreFile + ".lock";
    const std::string& path = lock.lockFile_;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            lock.problem_ = std::strerror(errno);
            return lock;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                lock.state_ = State::HeldByOther;
                lock.holder_ = readHolder(fd);
            } else {
                lock.problem_ = std::strerror(error);
            }
            ::close(fd);
            return lock;
        }
        // A holder that let go just now removed the file we opened: its lock
        // says nothing any more, take the one on the file that is there now.
        if (!sameFile(fd, path)) {
            ::close(fd);
            continue;
        }
        if (!writeAll(fd, std::string(program) + " " + std::to_string(::getpid()) + "\n")) {
            lock.problem_ = std::strerror(errno);
            ::unlink(path.c_str());
            ::close(fd);
            return lock;
        }
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    lock.problem_ = "the lock file keeps changing";
    return lock;
}

ScoreLock::ScoreLock(ScoreLock&& other) noexcept
    : state_(other.state_),
      fd_(std::exchange(other.fd_, -1)),
      lockFile_(std::move(other.lockFile_)),
      holder_(std::move(other.holder_)),
      problem_(std::move(other.problem_)) {
    other.state_ = State::Unavailable;
}

ScoreLock& ScoreLock::operator=(ScoreLock&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, State::Unavailable);
        fd_ = std::exchange(other.fd_, -1);
        lockFile_ = std::move(other.lockFile_);
        holder_ = std::move(other.holder_);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

ScoreLock::~ScoreLock() { release(); }

void ScoreLock::release() noexcept {
    if (fd_ < 0) return;
    // Removed while still held, so that no other game takes a lock on a file
    // that is on its way out (take() checks that its file is still the one named).
    ::unlink(lockFile_.c_str());
    ::close(fd_);
    fd_ = -1;
    state_ = State::Unavailable;
}

}  // namespace vo::scores
