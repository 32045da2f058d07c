#pragma once

#include <string>

namespace vo::scores {

// The score file of another level set than the game's own: kept in the same
// folder as score.vo2 under a name of its own, so that the sets never mix
// their scores. The name is "score-<stem>.vo2", the stem of the level file's
// name with every byte other than a letter, a digit, '-', '_' or '.' made
// '_'. A stem that had to be changed that way, or cut to its first 64 bytes,
// is followed by eight hexadecimal digits of its own, so that two sets whose
// names differ only there still keep two files. An empty stem reads "set".
[[nodiscard]] std::string levelSetScoreFileName(const std::string& levelFile);

// The text of a score file for trying one level of a set: the default table
// (no name, ten empty rows) with best level `bestLevel`, so that the Free
// Level spinner reaches it. `bestLevel` is clamped to 1..100.
[[nodiscard]] std::string trialScoreFileContent(int bestLevel);

}  // namespace vo::scores
