#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/Errors.h"

namespace vo {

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

    // Gives the file the name `target` unless something has it already:
    // false then (the temporary file goes when this one does).
    bool renameIfFree(const std::string& target) {
        if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            renamed_ = true;
            return true;
        }
        if (errno == EEXIST) return false;
        if (errno != EINVAL && errno != ENOSYS) throwLastError(target_);
        // A file system that cannot rename so: a second link is made, which
        // fails the same way on a name that is taken.
        if (::link(name_.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return false;
            throwLastError(target_);
        }
        ::unlink(name_.c_str());
        renamed_ = true;
        return true;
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

// Places `content` as the new file `path`; false when the name is taken.
bool placeNewFile(const std::string& path, std::string_view content) {
    TemporaryFile temp(path);
    temp.setMode(modeFor(path));
    temp.writeAll(content);
    temp.syncAndClose();
    if (!temp.renameIfFree(path)) return false;
    syncFolderOf(path);
    return true;
}

constexpr int kMostCopiesAside = 9999;

}  // namespace

std::string keepCopyAside(const std::string& path, std::string_view content) {
    for (int n = 1; n <= kMostCopiesAside; ++n) {
        const std::string copy = n == 1 ? path + ".bak" : path + "." + std::to_string(n) + ".bak";
        struct stat st {};
        if (::lstat(copy.c_str(), &st) == 0) {
            if (S_ISREG(st.st_mode)) continue;  // an earlier copy: kept
            throwIoFromErrno(S_ISDIR(st.st_mode) ? EISDIR : EEXIST, copy);
        }
        if (placeNewFile(copy, content)) return copy;
    }
    throwIoFromErrno(EEXIST, path + ".bak");
}

void replaceFileAtomically(const std::string& path, std::string_view content) {
    const mode_t mode = modeFor(path);
    TemporaryFile temp(path);
    temp.setMode(mode);
    temp.writeAll(content);
    temp.syncAndClose();
    temp.renameOver(path);
    syncFolderOf(path);
}

}  // namespace vo
