/*
 * Derives the score file's name from a level file, moves an older score file to a new name and
 * builds starting content with a chosen best level. The full name joins the level file's cleaned
 * stem with a hash of its resolved path, so equal stems in different folders normally get
 * different score files. The move holds the older file's lock and never replaces a score file that
 * already exists.
 */
#include "scores/LevelSetScores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "scores/HighScores.h"
#include "scores/ScoreRow.h"

namespace vo::scores {

namespace {

constexpr std::size_t kLongestStem = 64;

bool safeInFileName(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// FNV-1a: a short mark of the stem as given, for names that lost something.
std::uint32_t markOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// FNV-1a in 64 bits: the mark of a set's place in its score file's name.
std::uint64_t placeMarkOf(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string stemOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "my.set.lev" becomes "my.set".
    const auto dot = name.find_last_of('.');
    // A name that starts with its only dot (".lev") is all stem.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace

// A stem that was cut or had characters replaced also gets a hash of its full original text. "my
// set" becomes "my_set" plus a dash and eight hex digits, while a stem that really is "my_set"
// stays unmarked, so the two do not share a name.
std::string levelSetScoreFileName(const std::string& levelFile) {
    const std::string stem = stemOf(levelFile);
    if (stem.empty()) return "score-set.vo2";
    std::string safe;
    bool changed = stem.size() > kLongestStem;
    for (const char c : stem.substr(0, kLongestStem)) {
        const bool ok = safeInFileName(static_cast<unsigned char>(c));
        changed = changed || !ok;
        safe += ok ? c : '_';
    }
    if (changed) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "-%08x", static_cast<unsigned>(markOf(stem)));
        safe += mark;
    }
    return "score-" + safe + ".vo2";
}

std::string levelSetPlace(const std::string& levelFile) {
    // Symbolic links are resolved, so every route to one existing file gives the same place.
    // `realpath` fails for a missing file; the path is then only made absolute and tidied as text.
    // The buffer it returns must be freed here.
    if (char* real = ::realpath(levelFile.c_str(), nullptr)) {
        std::string place = real;
        std::free(real);
        return place;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(levelFile, ec);
    return (ec ? std::filesystem::path(levelFile) : absolute).lexically_normal().string();
}

std::string levelSetScoreFileNameOf(const std::string& levelFile) {
    const std::string place = levelSetPlace(levelFile);
    // The stem comes from the resolved place, so a link "a.lev" to "b.lev" yields the name of "b".
    std::string name = levelSetScoreFileName(place);
    char mark[24];
    std::snprintf(mark, sizeof mark, "-%016llx", static_cast<unsigned long long>(placeMarkOf(place)));
    name.insert(name.size() - 4, mark);  // before ".vo2"
    return name;
}

CarryOver carryOverOlderScoreFile(const std::string& olderFile, const std::string& scoreFile,
                                  std::string_view program) {
    CarryOver result;
    struct stat st {};
    // `lstat` counts even a dangling symbolic link at the new name as taken, while `stat` follows
    // a link at the older name to see whether it leads to a regular file.
    if (::lstat(scoreFile.c_str(), &st) == 0 || ::stat(olderFile.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return result;
    }
    const ScoreLock olderLock = ScoreLock::take(olderFile, program);
    if (olderLock.state() == ScoreLock::State::HeldByOther) {
        result.outcome = CarryOver::Outcome::InUse;
        result.holder = olderLock.holder();
        return result;
    }
    // The check above may be outdated by now. With this flag a score file created in between makes
    // the call fail with EEXIST instead of being overwritten; `link` in the fallback refuses an
    // existing name in the same way.
    int rc = ::renameat2(AT_FDCWD, olderFile.c_str(), AT_FDCWD, scoreFile.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system that cannot rename so: a second link, then the old name goes.
        rc = ::link(olderFile.c_str(), scoreFile.c_str());
        if (rc == 0) ::unlink(olderFile.c_str());
    }
    if (rc != 0) {
        if (errno == EEXIST) return result;  // made meanwhile: the new one counts
        result.outcome = CarryOver::Outcome::Failed;
        result.problem = std::strerror(errno);
        return result;
    }
    result.outcome = CarryOver::Outcome::Moved;
    return result;
}

std::string trialScoreFileContent(int bestLevel) {
    std::string content = HighScores::defaultFileContent();
    // The player line is the name field, then the best level's eight digits.
    content.replace(static_cast<std::size_t>(kNameWidth), 8, row::eightDigits(std::clamp(bestLevel, 1, 100)));
    return content;
}

}  // namespace vo::scores
