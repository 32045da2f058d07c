#include "scores/FileReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "common/Errors.h"

namespace vo::scores {

namespace {

// Closes the descriptor on every path out of a read.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) throwIoFromErrno(errno, path_);
    }
    ~ReadDescriptor() { ::close(fd_); }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;

    // Appends the next block of the file to `into`; false at the end of the file.
    bool readBlock(std::string& into) {
        std::array<char, 65536> block;
        for (;;) {
            const ssize_t n = ::read(fd_, block.data(), block.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                throwIoFromErrno(errno, path_);
            }
            into.append(block.data(), static_cast<std::size_t>(n));
            return n > 0;
        }
    }

private:
    std::string path_;
    int fd_;
};

}  // namespace

std::vector<std::string> readFileLines(const std::string& path, std::size_t maxLines) {
    ReadDescriptor file(path);
    std::string text;
    std::size_t lineFeeds = 0;
    std::size_t counted = 0;
    // Only the lines asked for are read: a huge file with stray data after them
    // costs no more than its first lines.
    while (lineFeeds < maxLines && file.readBlock(text)) {
        lineFeeds +=
            static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted), text.end(), '\n'));
        counted = text.size();
    }
    return splitLines(text, maxLines);
}

std::vector<std::string> splitLines(const std::string& text, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < maxLines && start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::string readFileBytes(const std::string& path) {
    ReadDescriptor file(path);
    std::string bytes;
    while (file.readBlock(bytes)) {
    }
    return bytes;
}

void readFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take) {
    ReadDescriptor file(path);
    std::string block;
    for (;;) {
        block.clear();
        if (!file.readBlock(block)) return;
        take(block);
    }
}

}  // namespace vo::scores
