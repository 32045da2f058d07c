#include "scores/HighScores.h"

#include <algorithm>

#include "scores/ScoreRow.h"

namespace vo::scores {

namespace {

constexpr const char* kNoName = "Mister X";

}  // namespace

void HighScores::answerName(const std::optional<std::string>& typed) {
    if (typed) playerName_ = *typed;
    if (playerName_.empty()) playerName_ = kNoName;
    if (playerName_.size() > static_cast<std::size_t>(kNameWidth)) {
        playerName_.resize(static_cast<std::size_t>(kNameWidth));
    }
}

std::string HighScores::playerLine() const { return row::paddedName(playerName_) + row::eightDigits(bestLevel_); }

// The score display goes up to 999,999,999 but a row holds 8 digits: a score of
// 99,999,999 or more enters as 99,999,999, ranked and written as that value, so
// every row written reads back. (A negative score cannot come from the score
// display; it would enter as 0.)
int HighScores::enterScore(std::int64_t score, int level) {
    const std::int64_t entered = std::clamp<std::int64_t>(score, 0, kLargestScoreField);

    // The first row whose score the new one reaches: ties go above the old row.
    // The rows are never sorted, so a hand-ordered table keeps its order.
    int rank = kRows + 1;
    for (int i = 0; i < kRows; ++i) {
        const std::string& line = scoreLines_[static_cast<std::size_t>(i)];
        if (strToInt(row::numberField(line)) <= entered) {
            rank = i + 1;
            break;
        }
    }

    if (rank <= kRows) {
        for (int k = kRows - 1; k >= rank; --k) {
            scoreLines_[static_cast<std::size_t>(k)] = std::move(scoreLines_[static_cast<std::size_t>(k - 1)]);
        }
        scoreLines_[static_cast<std::size_t>(rank - 1)] = row::paddedName(playerName_) + row::eightDigits(entered);
    }
    bestLevel_ = std::max(bestLevel_, static_cast<std::int32_t>(level));
    return rank;
}

void HighScores::refreshPanel() {
    for (std::size_t k = 0; k < scoreLines_.size(); ++k) row::showLine(panel_[k], scoreLines_[k]);
}

}  // namespace vo::scores
