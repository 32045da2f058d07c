#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Recording.h"

namespace vo::replay {

// What a list of recordings shows of one: read from its first lines (the
// level file's CRC) and its last lines (the last mode and end lines), never
// from the whole file, so that a folder of a thousand long games lists at once.
struct RecordingSummary {
    std::string fileName;  // YYYY-MM-DD_HH-MM-SS.vorec, in the folder listed
    std::uint32_t levelsCrc = 0;
    // The last end line; none when the last lines hold none (a recording cut
    // short before its first write-out, or damaged there).
    std::optional<EndState> end;
    // The mode of the last mode line (championship, free or demo), else of the
    // last mode event among the last lines; "" when they name none.
    std::string mode;
    // The length of play: the end step at the game timer's interval in that mode.
    [[nodiscard]] long long lengthMs() const;
};

// How much of a recording's head and tail a summary reads at most.
inline constexpr std::size_t kSummaryHeadBytes = 4096;
inline constexpr std::size_t kSummaryTailBytes = 16384;

// The summary of the recording at `path`; nothing when it cannot be read or is
// no recording of this game (its first lines are not a recording's header).
[[nodiscard]] std::optional<RecordingSummary> summarizeRecording(const std::string& path);

// The summary from a recording's first bytes `head` and last bytes `tail`
// (`tailIsWhole`: the tail is the whole file); nothing when the head is no
// recording's header. The file's name is left for the caller.
[[nodiscard]] std::optional<RecordingSummary> summaryOf(std::string_view head, std::string_view tail, bool tailIsWhole);

// The recordings in `folder` (with or without its trailing '/') that were made
// with the level file whose CRC is `levelsCrc`, newest first.
[[nodiscard]] std::vector<RecordingSummary> recordingsOfLevels(const std::string& folder, std::uint32_t levelsCrc);

}  // namespace vo::replay
