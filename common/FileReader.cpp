/*
 * Reads files whole, by lines, in blocks or at an offset, through an OpenFile that owns one
 * descriptor and closes it when it goes. readAt leaves the file position alone while readNextBlock
 * moves it on, so the two can be mixed. Failed opens, reads and size queries throw InOutError with
 * the path; an interrupted read is tried again.
 */
#include "common/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "common/Errors.h"

namespace vo {

OpenFile::OpenFile(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Throwing here means the destructor never runs, so it has no failed descriptor to close.
    if (fd_ < 0) throwIoFromErrno(errno, path_);
}

OpenFile::~OpenFile() { ::close(fd_); }

bool OpenFile::isPlainFile() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throwIoFromErrno(errno, path_);
    return S_ISREG(st.st_mode);
}

std::uint64_t OpenFile::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throwIoFromErrno(errno, path_);
    return static_cast<std::uint64_t>(st.st_size);
}

std::size_t OpenFile::readAt(std::uint64_t offset, void* into, std::size_t size) const {
    auto* bytes = static_cast<char*>(into);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_, bytes + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwIoFromErrno(errno, path_);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string OpenFile::readAt(std::uint64_t offset, std::size_t size) const {
    std::string bytes(size, '\0');
    // Cut to what was there: 100 bytes asked for at offset 950 of a 1000-byte file give 50.
    bytes.resize(readAt(offset, bytes.data(), size));
    return bytes;
}

// Adds to what into already holds; false comes only at the end of the file, with into unchanged.
bool OpenFile::readNextBlock(std::string& into) {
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

std::vector<std::string> readFileLines(const std::string& path, std::size_t maxLines) {
    OpenFile file(path);
    std::string text;
    std::size_t lineFeeds = 0;
    std::size_t counted = 0;
    // Only the lines asked for are read: a huge file with stray data after them
    // costs no more than its first lines.
    while (lineFeeds < maxLines && file.readNextBlock(text)) {
        // Counts from where the last block ended, so no line feed is counted twice.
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
        // One carriage return before the line feed goes too: "a\r\n\nb" gives "a", "" and "b". A
        // line feed at the very end adds no empty line.
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::string readFileBytes(const std::string& path) {
    OpenFile file(path);
    std::string bytes;
    while (file.readNextBlock(bytes)) {
    }
    return bytes;
}

void readFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take) {
    OpenFile file(path);
    std::string block;
    for (;;) {
        // Emptied first because readNextBlock appends; the view given to take is therefore good
        // only during that call.
        block.clear();
        if (!file.readNextBlock(block)) return;
        take(block);
    }
}

}  // namespace vo
