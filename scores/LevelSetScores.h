#pragma once

#include <string>
#include <string_view>

#include "scores/ScoreLock.h"

namespace vo::scores {

// The score file of another level set than the game's own: kept in the same
// folder as score.vo2 under a name of its own, so that the sets never mix
// their scores. The name is "score-<stem>.vo2", the stem of the level file's
// name with every byte other than a letter, a digit, '-', '_' or '.' made
// '_'. A stem that had to be changed that way, or cut to its first 64 bytes,
// is followed by eight hexadecimal digits of its own, so that two sets whose
// names differ only there still keep two files. An empty stem reads "set".
// This is the name older games gave a set's score file: one file for every
// set of that name, wherever it lies.
[[nodiscard]] std::string levelSetScoreFileName(const std::string& levelFile);

// The level set a level file is, for its scores: the file's full path with
// symbolic links followed and "." and ".." taken out; a file that is not
// there, its path made absolute.
[[nodiscard]] std::string levelSetPlace(const std::string& levelFile);

// The score file of a level set, which follows the set itself: the name
// above for the set's place (levelSetPlace: a link is named after the file
// it leads to) with sixteen hexadecimal digits of that place before ".vo2":
// "score-VO-0123456789abcdef.vo2". Two sets named VO.lev in
// two folders keep two tables, and two locks.
[[nodiscard]] std::string levelSetScoreFileNameOf(const std::string& levelFile);

// Carries a set's score file from an older game over: when the score file
// `scoreFile` is missing and the older one `olderFile` (the set's
// levelSetScoreFileName) is there, the older file is renamed to the new
// name with its scores and permissions;
// the set that is started first with that name takes it. Nothing is written
// over. The caller holds the new file's lock; the older file's lock is taken
// for the move. What happened:
struct CarryOver {
    enum class Outcome {
        Nothing,  // no older file, or the new one is there already
        Moved,    // the older file is now `scoreFile`
        InUse,    // an older game plays on the older file: see holder
        Failed,   // the rename failed: see problem; the older file is as it was
    } outcome = Outcome::Nothing;
    LockHolder holder;
    std::string problem;
};
[[nodiscard]] CarryOver carryOverOlderScoreFile(const std::string& olderFile, const std::string& scoreFile,
                                                std::string_view program);

// The text of a score file for trying one level of a set: the default table
// (no name, ten empty rows) with best level `bestLevel`, so that the Free
// Level spinner reaches it. `bestLevel` is clamped to 1..100.
[[nodiscard]] std::string trialScoreFileContent(int bestLevel);

}  // namespace vo::scores
