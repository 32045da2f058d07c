#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vo::replay {

// Which recording made which row of a high-score table. The score file keeps
// its form: the links live in a small file beside it (score.vo2.recordings),
// one line a row:
//
//   SCORE "NAME" FILE     the row's score and name (a JSON string of
//                         single-byte text) and the recording's file name in
//                         the recordings folder
//
// The file is the window's own convenience: a line that cannot be read is
// skipped, and a missing file links nothing.
struct ScoreLink {
    std::int64_t score = 0;
    std::string name;
    std::string recording;
    bool operator==(const ScoreLink&) const = default;
};

// A row of the table as shown: the name and the score.
using ScoreRow = std::pair<std::string, std::int64_t>;

// The links file of the score file at `scoreFile`.
[[nodiscard]] std::string scoreLinksPath(const std::string& scoreFile);
[[nodiscard]] std::vector<ScoreLink> readScoreLinks(std::string_view text);
[[nodiscard]] std::string scoreLinksText(const std::vector<ScoreLink>& links);

// The links once the table went from `before` to `now`: a row that is new
// was made by `recording`; links to rows no longer shown go.
[[nodiscard]] std::vector<ScoreLink> linksAfter(const std::vector<ScoreLink>& links,
                                                const std::vector<ScoreRow>& before, const std::vector<ScoreRow>& now,
                                                const std::string& recording);

// The recording that made the row, "" when none is known.
[[nodiscard]] std::string recordingOfRow(const std::vector<ScoreLink>& links, const ScoreRow& row);

}  // namespace vo::replay
