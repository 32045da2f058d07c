#include "levels/LevelFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "common/Errors.h"

namespace vo::levels {

namespace {

// Closes the descriptor on every path out of the read.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const noexcept { return fd_; }

private:
    int fd_;
};

}  // namespace

void readLevelRecord(const std::string& path, int level, LevelData& into) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throwIoFromErrno(errno, path);

    std::array<std::uint8_t, kRecordSize> record{};
    std::size_t got = 0;
    const off_t offset = static_cast<off_t>(recordOffset(level));
    while (got < record.size()) {
        const ssize_t n = ::pread(fd.get(), record.data() + got, record.size() - got, offset + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwIoFromErrno(errno, path);
        }
        if (n == 0) throw InOutError(kReadBeyondEnd).about(path);
        got += static_cast<std::size_t>(n);
    }
    into = LevelData::fromRecord(record);
}

}  // namespace vo::levels
