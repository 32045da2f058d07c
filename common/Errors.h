#pragma once

#include <stdexcept>
#include <string>

namespace vo {

// An input/output error of the game's files: the code the game shows and its text.
// Codes follow the game's own numbering (2 file not found, 5 access denied, 100 read
// beyond end of file, 101 disk full, ...), not Linux errno values.
// It may also name the file or folder it is about and the system's own error
// number: the text stays the game's, and the window shows those two beside it.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int code);
    InOutError(int code, const std::string& text);
    [[nodiscard]] int code() const noexcept { return code_; }

    // The file or folder, "" when not known.
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    // The system's errno value, 0 when the error is the game's own.
    [[nodiscard]] int systemError() const noexcept { return systemError_; }
    InOutError& about(std::string path, int systemError = 0);

private:
    int code_;
    std::string path_;
    int systemError_ = 0;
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

// Throws the InOutError that belongs to a failed system call's errno, about
// the file or folder `path` when one is named.
[[noreturn]] void throwIoFromErrno(int err, const std::string& path = {});

// The detail beside an error's text, for the player: "<file>: <the system's
// reason>" ("/home/ann/.local/share/velmora/score.vo2: Read-only file
// system"). The file is the error's own, else `file`; the reason is there when
// the system gave one. "" when there is nothing to add.
[[nodiscard]] std::string errorDetail(const std::exception& e, const std::string& file = {});
// The same for a file or folder the game was making: one "not found" because
// its folder could not be made names the folder above that cannot be
// written, and why ("/home/ann/.local/share: Read-only file system").
[[nodiscard]] std::string makingErrorDetail(const std::exception& e, const std::string& file = {});

// The text of an error box: the message, with a full stop appended when its last
// character sorts after the full stop.
[[nodiscard]] std::string errorBoxText(const std::string& message);

}  // namespace vo
