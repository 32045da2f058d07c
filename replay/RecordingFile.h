#pragma once

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace vo::replay {

inline constexpr const char* kRecordingFolder = "replays";
inline constexpr int kRecordingsKept = 50;

// The name of a recording started at `start`, local time:
// YYYY-MM-DD_HH-MM-SS.vorec, with "-2", "-3", ... before the extension for a
// second and later run started in the same second.
[[nodiscard]] std::string recordingFileName(std::time_t start, int sameSecond = 1);

// The recordings in `folder` (named as above), oldest first. Other files are
// none of the game's business and are never listed.
[[nodiscard]] std::vector<std::string> recordingsIn(const std::string& folder);

// The recordings that the links beside the score files in `scoreDir` name
// (score.vo2.recordings and the sets' own): they made a high-score row.
[[nodiscard]] std::set<std::string> linkedRecordings(const std::string& scoreDir);

// One run's recording on the disk, written a piece at a time. Each piece goes
// out in one write at the end of the file, so what a crash leaves is the
// recording up to its last whole piece. A recording whose file or folder was
// removed while the run went on is made again, whole, at the next piece.
class RecordingFile {
public:
    // Makes `scoreDir`/replays/ when it is missing, creates the run's file
    // there, and removes the oldest recordings beyond the newest `kept`,
    // leaving those that made a high-score row (linkedRecordings).
    // Throws vo::InOutError when the folder or the file cannot be made.
    RecordingFile(const std::string& scoreDir, std::time_t start, int kept = kRecordingsKept);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Adds text at the end of the file. When the file is gone from its
    // folder (or the folder with it), the folder and the file are made again
    // and the recording written whole from its first line before the text.
    // Throws vo::InOutError when that cannot be done.
    void append(const std::string& text);
    // Asks the system to put what was written on the disk itself, so that a
    // power cut does not take it either. A failure is no news: nothing to do.
    void syncToDisk() noexcept;
    // How often the file had to be made again.
    [[nodiscard]] int remade() const noexcept { return remade_; }
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    [[nodiscard]] const std::string& folder() const noexcept { return folder_; }

private:
    std::string folder_;
    std::string path_;
    int fd_ = -1;
    int remade_ = 0;

    [[nodiscard]] bool goneFromFolder() const;
    void makeAgain();
};

// --- the files a replay starts from ---

// The score file's lines as a recording keeps them: none when there is no file,
// one empty line for an empty file. Throws vo::InOutError for a file that is
// there but cannot be read.
[[nodiscard]] std::vector<std::string> scoreFileLines(const std::string& path);
// A score file's text from those lines, each ended by CR LF.
[[nodiscard]] std::string scoreFileText(const std::vector<std::string>& lines);
// CRC-32 of a file's bytes; that of no bytes when the file is missing. Throws
// vo::InOutError for a file that is there but cannot be read.
[[nodiscard]] std::uint32_t fileCrc(const std::string& path);

// Makes the score file at `path` the one a recording started with: laid there
// when the folder has none (none laid when the recording had none), kept when
// it is the same. A different one is a player's scores: nothing is written and
// RecordingError says so. Throws vo::InOutError when the file cannot be laid.
void layRecordedScoreFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace vo::replay
