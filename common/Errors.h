#pragma once

#include <stdexcept>
#include <string>

namespace vo {

// An input/output error of the game's files: the code the game shows and its text.
// Codes follow the game's own numbering (2 file not found, 5 access denied, 100 read
// beyond end of file, 101 disk full, ...), not Linux errno values.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int code);
    InOutError(int code, const std::string& text);
    [[nodiscard]] int code() const noexcept { return code_; }

private:
    int code_;
};

// A number field that is not a valid integer ("'%s' is not a valid integer value").
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& field);
};

// Game I/O codes.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;

// The text shown for an I/O code ("File not found", ..., "I/O error 42").
[[nodiscard]] std::string ioErrorText(int code);

// The game's I/O code for a Linux errno value.
[[nodiscard]] int ioCodeFromErrno(int err);

// Throws the InOutError that belongs to a failed system call's errno.
[[noreturn]] void throwIoFromErrno(int err);

// The text of an error box: the message, with a full stop appended when its last
// character sorts after the full stop.
[[nodiscard]] std::string errorBoxText(const std::string& message);

}  // namespace vo
