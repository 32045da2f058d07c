/*
 * Keeps the recording of one run on disk and prepares the files that a replay starts from.
 * Constructing a RecordingFile makes the folder, claims an unused name for the start second and
 * then prunes old recordings, sparing those that score links name. From then on the open
 * descriptor, not the path, stands for the recording: append asks it whether the file still has a
 * name, and if not, copies the old content through it into a new file before writing. The free
 * functions at the end read the score file and the level file's checksum, and lay a recorded score
 * file down again.
 */
#include "replay/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

#include "common/AtomicFile.h"
#include "common/Errors.h"
#include "common/FileReader.h"
#include "replay/Recording.h"
#include "replay/ScoreLinks.h"

namespace vo::replay {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kStampLength = 19;  // YYYY-MM-DD_HH-MM-SS

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The order of a recording's name: its start time, then its number within
// that second (1 for the first). Nothing for a name the game does not give.
std::optional<std::pair<std::string, long long>> recordingOrder(const std::string& name) {
    const std::string ext = kRecordingExtension;
    // The shortest name is 19 + 6 = 25 characters. Anything shorter must leave here, or the
    // unsigned subtraction that finds the middle part below would wrap around.
    if (name.size() < kStampLength + ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) {
        return std::nullopt;
    }
    const std::string stamp = name.substr(0, kStampLength);
    static constexpr char kForm[] = "dddd-dd-dd_dd-dd-dd";
    for (std::size_t i = 0; i < kStampLength; ++i) {
        // Only the form is checked, not the ranges: a month of 99 passes. Fixed width with leading
        // zeros is what lets stamps sort by time as plain text.
        if (kForm[i] == 'd' ? !isDigit(stamp[i]) : stamp[i] != kForm[i]) return std::nullopt;
    }
    const std::string rest = name.substr(kStampLength, name.size() - kStampLength - ext.size());
    if (rest.empty()) return std::make_pair(stamp, 1LL);
    // A dash and at most nine digits, so n stays within 999999999 and cannot overflow. As a
    // number, "-10" sorts after "-2", which a comparison of the names as text would turn round.
    if (rest.size() < 2 || rest.size() > 10 || rest[0] != '-') return std::nullopt;
    long long n = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (!isDigit(rest[i])) return std::nullopt;
        n = n * 10 + (rest[i] - '0');
    }
    return std::make_pair(stamp, n);
}

void makeFolder(const std::string& folder) {
    // EEXIST also comes back when a plain file has this name, so stat decides whether it is a
    // folder. Only the last part of the path is made; its parent must exist.
    if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) {
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
        throwIoFromErrno(ENOTDIR, folder);
    }
    throwIoFromErrno(errno, folder);
}

}  // namespace

std::string recordingFileName(std::time_t start, int sameSecond) {
    std::tm local{};
    ::localtime_r(&start, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = stamp;
    if (sameSecond > 1) {
        name += '-';
        name += std::to_string(sameSecond);
    }
    return name + kRecordingExtension;
}

std::set<std::string> linkedRecordings(const std::string& scoreDir) {
    std::set<std::string> linked;
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty set instead of an exception.
    // Files over 1 MiB are passed over, as is one whose size cannot be read.
    for (fs::directory_iterator it(scoreDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(".recordings") || !it->is_regular_file(ec) || it->file_size(ec) > (1u << 20)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const ScoreLink& link : readScoreLinks(text)) linked.insert(link.recording);
    }
    return linked;
}

std::vector<std::string> recordingsIn(const std::string& folder) {
    std::vector<std::pair<std::pair<std::string, long long>, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (const auto order = recordingOrder(name); order && it->is_regular_file(ec)) {
            found.emplace_back(*order, name);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

RecordingFile::RecordingFile(const std::string& scoreDir, std::time_t start, int kept)
    : folder_(scoreDir + kRecordingFolder + "/") {
    makeFolder(folder_);
    // O_EXCL makes the test for a free name and the creation one step, so two runs started in the
    // same second get different files. A taken name leads to the next number, up to 1000; any
    // other error ends the search at once.
    for (int n = 1; fd_ < 0; ++n) {
        path_ = folder_ + recordingFileName(start, n);
        // Opened for reading too: a file removed from under the run can still
        // be read through it, to be written again whole.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || n >= 1000)) throwIoFromErrno(errno, path_);
    }
    // A recording that made a row of a high-score table stays for the row's
    // sake, beside the newest `kept`.
    const std::set<std::string> linked = linkedRecordings(scoreDir);
    // The file just created is in this list too, so it takes one of the `kept` places.
    std::vector<std::string> all = recordingsIn(folder_);
    std::erase_if(all, [&](const std::string& name) { return linked.count(name) > 0; });
    const auto keep = static_cast<std::size_t>(std::max(kept, 1));
    // Oldest first: with 53 unlinked recordings and 50 to keep, indexes 0, 1 and 2 go. Adding
    // `keep` on the left avoids an unsigned wrap when there are fewer than that.
    for (std::size_t i = 0; i + keep < all.size(); ++i) {
        std::error_code ec;
        fs::remove(folder_ + all[i], ec);  // one that cannot go is tried again next run
    }
}

RecordingFile::~RecordingFile() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {

void writeAll(int fd, std::string_view text, const std::string& path) {
    // write may take only part of the text, so the rest is offered again until nothing is left.
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throwIoFromErrno(errno, path);
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void RecordingFile::append(const std::string& text) {
    // This must come before the write: writing to a file without a name still succeeds, and the
    // text would be lost when the descriptor closes.
    if (goneFromFolder()) makeAgain();
    writeAll(fd_, text, path_);
}

void RecordingFile::syncToDisk() noexcept {
    if (fd_ >= 0) ::fdatasync(fd_);
}

// Removed, or replaced by another file: the open file has no name left.
bool RecordingFile::goneFromFolder() const {
    // A file that was renamed, or has another hard link, still counts as there. So does one that
    // fstat fails on.
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && st.st_nlink == 0;
}

void RecordingFile::makeAgain() {
    makeFolder(folder_);
    // If another file has taken the name meanwhile, this fails rather than overwriting it.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throwIoFromErrno(errno, path_);
    try {
        std::array<char, 65536> block;
        // The system keeps a removed file's content for as long as a descriptor is open, so the
        // old one can be read from offset 0 here.
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd_, block.data(), block.size(), at);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throwIoFromErrno(errno, path_);
            if (n == 0) break;
            writeAll(fd, std::string_view(block.data(), static_cast<std::size_t>(n)), path_);
            at += n;
        }
    } catch (...) {
        // Half a recording would look whole to a replay: none is left.
        ::unlink(path_.c_str());
        ::close(fd);
        throw;
    }
    ::close(fd_);
    // Switched only after the whole copy succeeded. After a failure fd_ still holds the old file,
    // and the next append tries again.
    fd_ = fd;
    ++remade_;
}

std::vector<std::string> scoreFileLines(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    std::vector<std::string> lines = readFileLines(path, std::numeric_limits<std::size_t>::max());
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string scoreFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::uint32_t fileCrc(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return crcOf(std::string());
    // A block at a time: the level file is 400 KB, and a copy of it held for
    // a moment stays in the window's memory for the rest of the run.
    std::uint32_t crc = crcOf(std::string());
    // Each block carries the sum on from the one before, so the result does not depend on where
    // the blocks are divided.
    readFileInBlocks(path, [&crc](std::string_view block) {
        crc = crcGoingOn(crc, reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
    });
    return crc;
}

void layRecordedScoreFile(const std::string& path, const std::vector<std::string>& lines) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (scoreFileLines(path) == lines) return;
        throw RecordingError(path +
                             " is not the score file that the recording started with; a replay never "
                             "writes over a player's scores: replay in a copy of the game folder "
                             "without score.vo2");
    }
    // Reached only when stat found no file at `path`, so no existing scores are replaced here.
    if (!lines.empty()) replaceFileAtomically(path, scoreFileText(lines));
}

}  // namespace vo::replay
