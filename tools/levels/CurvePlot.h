#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/Picture.h"

namespace vo::levels {

// One level's line of `velmora-levels playtest --json`.
struct CurvePoint {
    int level = 0;
    int cleared = 0;    // seeds the perfect player cleared
    int ticks = 0;      // its median ticks to clear
    double losses = 0;  // the human-like player's spare balls lost per run
};

// A curve file that cannot be used: the text names the line.
class CurveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the JSON lines of a playtest: one object a line with "level" (1..100),
// "cleared" (0..100), "ticks" (0..10,000,000) and "losses" (0..1,000,000);
// other keys are passed over, blank lines skipped. Throws CurveError
// ("curve line 3: ...") for anything else, and for a level given twice.
[[nodiscard]] std::vector<CurvePoint> readCurve(std::string_view text);

// The difficulty curve of a set, as a level designer reads it.
struct CurveFigures {
    double spearman = 0;    // rank correlation of level number and losses
    double firstTen = 0;    // mean losses on levels 1..10
    double lastTen = 0;     // mean losses on levels 91..100
    int clearedEnough = 0;  // levels the perfect player cleared in at least 4 seeds
    int levels = 0;
};
[[nodiscard]] CurveFigures curveFigures(const std::vector<CurvePoint>& points, int clearsNeeded = 4);

// The goals of the curve for a set of 100: Spearman 0.6 or more, the last ten
// levels lose at least 3 x the balls of the first ten and more than none, every
// level cleared by the perfect player. One line per goal missed.
[[nodiscard]] std::vector<std::string> curveProblems(const CurveFigures& figures);

// Spearman's rank correlation (ties share their mean rank); 0 when either
// side does not vary.
[[nodiscard]] double spearman(const std::vector<double>& x, const std::vector<double>& y);

// The curve as a picture: the human-like player's losses per level (dots, and
// the mean of each ten levels as steps) above the perfect player's median
// ticks to clear (bars, red where the level was not cleared in enough seeds).
[[nodiscard]] display::Picture drawCurve(const std::vector<CurvePoint>& points, int clearsNeeded = 4);

}  // namespace vo::levels
