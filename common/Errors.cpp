#include "common/Errors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace vo {

namespace {

// A file or folder that is not there because its folder could not be made
// (an installed game's data folder on a read-only disk): the folder above it
// that exists and cannot be written is the one to name, with the system's
// reason. Nothing when the file's own folder is there, or nothing stops
// writing above it.
std::optional<std::string> folderThatCannotBeWritten(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path missing = fs::path(path).lexically_normal();
    if (!missing.has_filename()) missing = missing.parent_path();
    bool parentMissing = false;
    for (fs::path up = missing.parent_path(); !up.empty(); up = up.parent_path()) {
        struct stat st {};
        if (::stat(up.c_str(), &st) != 0) {
            parentMissing = true;
        } else {
            if (!parentMissing || !S_ISDIR(st.st_mode)) return std::nullopt;
            if (::access(up.c_str(), W_OK) == 0) return std::nullopt;
            return up.string() + ": " + std::strerror(errno);
        }
        if (up == up.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace

InOutError::InOutError(int code) : InOutError(code, ioErrorText(code)) {}

InOutError::InOutError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

InOutError& InOutError::about(std::string path, int systemError) {
    path_ = std::move(path);
    systemError_ = systemError;
    return *this;
}

ConvertError::ConvertError(const std::string& field)
    : std::runtime_error("'" + field + "' is not a valid integer value") {}

std::string ioErrorText(int code) {
    switch (code) {
        case kFileNotFound:
            return "File not found";
        case kInvalidFilename:
            return "Invalid filename";
        case kTooManyOpenFiles:
            return "Too many open files";
        case kFileAccessDenied:
            return "File access denied";
        case kReadBeyondEnd:
            return "Read beyond end of file";
        case kDiskFull:
            return "Disk full";
        case kInvalidNumericInput:
            return "Invalid numeric input";
        default:
            return "I/O error " + std::to_string(code);
    }
}

int ioCodeFromErrno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return kFileNotFound;
        case ENAMETOOLONG:
        case EINVAL:
            return kInvalidFilename;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
        case EISDIR:
            return kFileAccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        // Codes below 200 mean something else in the game's numbering; a plain
        // hardware or other fault is shown with its errno moved out of their way.
        default:
            return 1000 + err;
    }
}

void throwIoFromErrno(int err, const std::string& path) { throw InOutError(ioCodeFromErrno(err)).about(path, err); }

std::string errorDetail(const std::exception& e, const std::string& file) {
    std::string path = file;
    std::string reason;
    if (const auto* io = dynamic_cast<const InOutError*>(&e)) {
        if (!io->path().empty()) path = io->path();
        if (io->systemError() != 0) reason = std::strerror(io->systemError());
    }
    if (path.empty() || reason.empty()) return path + reason;
    return path + ": " + reason;
}

std::string makingErrorDetail(const std::exception& e, const std::string& file) {
    const auto* io = dynamic_cast<const InOutError*>(&e);
    if (io != nullptr && io->systemError() == ENOENT) {
        if (std::optional<std::string> folder = folderThatCannotBeWritten(io->path().empty() ? file : io->path())) {
            return *folder;
        }
    }
    return errorDetail(e, file);
}

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

}  // namespace vo
