#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

// A file open for reading, closed when it goes. Every failure throws
// vo::InOutError naming the file.
class OpenFile {
public:
    explicit OpenFile(const std::string& path);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Whether it is a plain file (not a folder, a pipe or a device), and its size.
    [[nodiscard]] bool isPlainFile() const;
    [[nodiscard]] std::uint64_t size() const;

    // Reads up to `size` bytes from `offset` into `into`: fewer only where the
    // file ends. Returns how many were read.
    std::size_t readAt(std::uint64_t offset, void* into, std::size_t size) const;
    // The same bytes as a string.
    [[nodiscard]] std::string readAt(std::uint64_t offset, std::size_t size) const;

    // Appends the next block of the file (read from where the last one ended)
    // to `into`; false at the end of the file.
    bool readNextBlock(std::string& into);

private:
    std::string path_;
    int fd_;
};

// Reads text lines from the start of a file: at most `maxLines` of them, fewer
// when the file ends first. A line ends at a line feed; a carriage return just
// before it (or before the end of the file) belongs to the line end, so CR LF
// and LF files read alike. Every other byte, 0..255, is kept as a character of
// the line. The file is read before anything is handed back, so a failed read
// throws vo::InOutError and gives no lines at all.
[[nodiscard]] std::vector<std::string> readFileLines(const std::string& path, std::size_t maxLines);

// The same lines cut from text already read: at most `maxLines`, with line
// ends taken as readFileLines takes them.
[[nodiscard]] std::vector<std::string> splitLines(const std::string& text, std::size_t maxLines);

// Every byte of a file. Throws vo::InOutError.
[[nodiscard]] std::string readFileBytes(const std::string& path);

// Every byte of a file handed to `take` a block at a time, in order, without
// the whole file held at once. Throws vo::InOutError.
void readFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take);

}  // namespace vo
