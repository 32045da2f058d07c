#include "scores/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "common/Errors.h"

namespace vo::scores {

namespace {

// The error names the file being replaced, not its temporary twin: that is
// the file the player knows.
[[noreturn]] void throwLastError(const std::string& target) {
    const int err = errno;
    throwIoFromErrno(err, target);
}

// The temporary file until it has been renamed: closed and removed on every
// path that does not reach the rename.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : target_(target), name_(target + ".tmp-XXXXXX") {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) throwLastError(target_);
    }
    ~TemporaryFile() {
        const int savedErrno = errno;
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
        errno = savedErrno;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void setMode(mode_t mode) {
        if (::fchmod(fd_, mode) != 0) throwLastError(target_);
    }

    void writeAll(std::string_view content) {
        while (!content.empty()) {
            const ssize_t n = ::write(fd_, content.data(), content.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                throwLastError(target_);
            }
            if (n == 0) throw InOutError(kDiskFull).about(target_, ENOSPC);
            content.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void syncAndClose() {
        if (::fsync(fd_) != 0) throwLastError(target_);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throwLastError(target_);
    }

    void renameOver(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) throwLastError(target_);
        renamed_ = true;
    }

private:
    std::string target_;
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// The permissions of the file being replaced, or those a newly created file
// would get.
mode_t modeFor(const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Makes the rename itself durable by flushing the folder. A folder that cannot
// be opened for reading, or a file system that does not flush folders, is
// skipped: the new file is already in place and whole. A real fault of the
// disk is reported.
void syncFolderOf(const std::string& target) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL && err != EROFS) throwIoFromErrno(err, folder.string());
}

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view content) {
    const mode_t mode = modeFor(path);
    TemporaryFile temp(path);
    temp.setMode(mode);
    temp.writeAll(content);
    temp.syncAndClose();
    temp.renameOver(path);
    syncFolderOf(path);
}

}  // namespace vo::scores
