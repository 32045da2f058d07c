#include "common/Errors.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vo {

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

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

}  // namespace vo
