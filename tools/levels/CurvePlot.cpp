/*
 * Works on the difficulty curve of a playtest: one point a level, with its clears, ticks and
 * losses. readCurve turns lines of JSON into checked points in level order, and throws CurveError
 * with the line number when one cannot be used. From the points curveFigures works out a rank
 * correlation and the means of the first and last ten levels, which curveProblems holds against
 * fixed goals. drawCurve paints the same points as two charts over a shared level axis, with a
 * small canvas and pixel font of its own, so it needs no text library.
 */
#include "tools/levels/CurvePlot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>

#include "display/Color.h"

namespace vo::levels {

namespace {

using display::color32;
using display::Picture;
using display::TColor32;

// Both the highest level readCurve accepts and the number of slots drawCurve lays out, so a point
// that was read has a place in the picture.
constexpr int kMostLevels = 100;
constexpr int kMostCurveTicks = 10'000'000;
constexpr double kMostLosses = 1'000'000;

// Fetches one required number and checks it against low and high, both allowed. Each failure names
// the line and the key, so a bad results file can be mended by hand.
template <typename T>
T number(const nlohmann::json& object, const char* key, T low, T high, int line) {
    const auto at = object.find(key);
    const std::string where = "curve line " + std::to_string(line) + ": ";
    if (at == object.end()) throw CurveError(where + "no \"" + key + "\"");
    if (!at->is_number()) throw CurveError(where + "\"" + key + "\" is not a number");
    if constexpr (std::is_integral_v<T>) {
        // A value written as 12.0 is refused here, since JSON stores it as a floating number.
        if (!at->is_number_integer()) throw CurveError(where + "\"" + key + "\" is not a whole number");
        // Read wider than int, so that 3000000000 is found out of range instead of being cut to
        // fit first.
        const auto v = at->get<long long>();
        if (v < low || v > high) throw CurveError(where + "\"" + key + "\" is out of range");
        return static_cast<T>(v);
    } else {
        const double v = at->get<double>();
        // Written as a negated "inside" test so that NaN, which fails both comparisons, would be
        // refused too.
        if (!(v >= low && v <= high)) throw CurveError(where + "\"" + key + "\" is out of range");
        return v;
    }
}

// Ranks from 1 for the smallest value; equal values share the mean of the places they take. {5, 3,
// 5} gives {2.5, 1, 2.5}.
std::vector<double> ranks(const std::vector<double>& v) {
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not values, so each rank can be put back where its value stood. The order
    // among equals does not matter, as they get the same rank.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::vector<double> r(v.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        // i and j are the first and last place of a run of equals, counted from 0; the 1 shifts to
        // ranks. Places 1 and 2 give 1.5 + 1 = 2.5.
        const double mean = (static_cast<double>(i + j) / 2) + 1;
        for (std::size_t k = i; k <= j; ++k) r[order[k]] = mean;
        i = j + 1;
    }
    return r;
}

std::string twoPlaces(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// ---- drawing ---------------------------------------------------------------

// Digits and the few capitals the plot writes, 3 x 5 pixels, a row a number
// (bit 2 is the left column).
const std::array<std::uint8_t, 5>* glyph(char c) {
    static const std::array<std::uint8_t, 5> digits[10] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const std::array<std::uint8_t, 5> letters[26] = {
        {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
        {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
        {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
        {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
        {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}};
    static const std::array<std::uint8_t, 5> dot = {0, 0, 0, 0, 2};
    // Characters without a glyph, such as spaces and lower case letters, give null, which
    // Canvas::text leaves blank.
    if (c >= '0' && c <= '9') return &digits[c - '0'];
    if (c >= 'A' && c <= 'Z') return &letters[c - 'A'];
    if (c == '.') return &dot;
    return nullptr;
}

// The picture being drawn. Painting ends up in dot(), which drops pixels outside, so boxes and
// text may run over an edge without harm.
class Canvas {
public:
    Canvas(int width, int height) : picture_(width, height, color32(250, 250, 246)) {}

    void dot(int x, int y, TColor32 c) {
        if (x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height()) picture_.setPixel(x, y, c);
    }
    // Both corners are painted and may come in either order; equal coordinates give a line one
    // pixel thick, which the grid and axes use.
    void box(int x0, int y0, int x1, int y1, TColor32 c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) dot(x, y, c);
    }
    // Text at `scale` pixels per font pixel, its top-left at (x, y).
    void text(const std::string& s, int x, int y, int scale, TColor32 c) {
        for (const char ch : s) {
            if (const auto* g = glyph(ch))
                for (int r = 0; r < 5; ++r)
                    for (int col = 0; col < 3; ++col)
                        if ((*g)[static_cast<std::size_t>(r)] >> (2 - col) & 1)
                            box(x + col * scale, y + r * scale, x + col * scale + scale - 1, y + r * scale + scale - 1,
                                c);
            // Three columns of glyph and one of space. It moves on for a character without a glyph
            // too, which is what makes a space.
            x += 4 * scale;
        }
    }
    // Counts the space after the last character as well: "100" at scale 2 is 24 wide, though its
    // ink ends after 22.
    [[nodiscard]] static int textWidth(const std::string& s, int scale) {
        return static_cast<int>(s.size()) * 4 * scale;
    }
    // Moves the picture out, so it must be the last call on a canvas.
    Picture take() { return std::move(picture_); }

private:
    Picture picture_;
};

// A round step for an axis that reaches `top`: 1, 2 or 5 times a power of ten.
double niceStep(double top) {
    // Aims at no more than five steps. For a top of 7 the raw step is 1.4 and the power 1, so 2 is
    // the first multiple that is large enough. The top must be above zero for the logarithm;
    // drawCurve sees to that with its starting values.
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

std::string axisNumber(double v) {
    char text[32];
    if (v == std::floor(v))
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

// Takes the lines in any order and returns the points sorted by level, each level at most once.
// Text with nothing but blank lines gives an empty curve, not an error.
std::vector<CurvePoint> readCurve(std::string_view text) {
    std::vector<CurvePoint> points;
    std::set<int> levels;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        // Without a further line break find gives npos, and min turns that into the end of the
        // text, so a last line needs no break. Setting at to end + 1 then ends the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are skipped, so the numbers in messages match the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        // The last argument turns the library's exceptions off; bad JSON comes back as a discarded
        // value and is reported as a CurveError below.
        const nlohmann::json object = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
        if (object.is_discarded() || !object.is_object())
            throw CurveError("curve line " + std::to_string(lineNumber) + ": not a JSON object");
        CurvePoint p;
        p.level = number<int>(object, "level", 1, kMostLevels, lineNumber);
        p.cleared = number<int>(object, "cleared", 0, 100, lineNumber);
        p.ticks = number<int>(object, "ticks", 0, kMostCurveTicks, lineNumber);
        p.losses = number<double>(object, "losses", 0, kMostLosses, lineNumber);
        // insert reports false for a level already seen; a second point would weigh twice in the
        // figures.
        if (!levels.insert(p.level).second)
            throw CurveError("curve line " + std::to_string(lineNumber) + ": level " + std::to_string(p.level) +
                             " is given twice");
        points.push_back(p);
    }
    std::sort(points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.level < b.level; });
    return points;
}

// The ordinary correlation formula applied to ranks, from -1 to 1, so only the order of the values
// counts, not their size. {1, 2, 3} against {0, 5, 5} has ranks {1, 2, 3} and {1, 2.5, 2.5} and
// gives 1.5 / sqrt(2 * 1.5), about 0.87. Of lists of different length the surplus is ignored.
double spearman(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2) return 0;
    const std::vector<double> rx = ranks({x.begin(), x.begin() + static_cast<long>(n)});
    const std::vector<double> ry = ranks({y.begin(), y.begin() + static_cast<long>(n)});
    // Holds with ties as well, because sharing a mean rank leaves the sum of the ranks unchanged.
    const double mean = (static_cast<double>(n) + 1) / 2;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    // When one side is all equal there is no order to compare and the division would be 0 / 0.
    if (sxx == 0 || syy == 0) return 0;
    return sxy / std::sqrt(sxx * syy);
}

CurveFigures curveFigures(const std::vector<CurvePoint>& points, int clearsNeeded) {
    CurveFigures f;
    std::vector<double> level, losses;
    double first = 0, last = 0;
    int firstN = 0, lastN = 0;
    for (const CurvePoint& p : points) {
        level.push_back(p.level);
        losses.push_back(p.losses);
        // The comma keeps the sum and its count under the same if; the count is needed because a
        // curve may lack some of these levels.
        if (p.level <= 10) first += p.losses, ++firstN;
        if (p.level >= 91) last += p.losses, ++lastN;
        if (p.cleared >= clearsNeeded) ++f.clearedEnough;
    }
    f.levels = static_cast<int>(points.size());
    f.spearman = spearman(level, losses);
    // A group without levels reads 0 instead of dividing by zero.
    f.firstTen = firstN ? first / firstN : 0;
    f.lastTen = lastN ? last / lastN : 0;
    return f;
}

// One sentence for each goal missed; an empty list means that the curve meets them.
std::vector<std::string> curveProblems(const CurveFigures& f) {
    std::vector<std::string> problems;
    if (f.levels != kMostLevels) problems.push_back("the curve has " + std::to_string(f.levels) + " levels, not 100");
    if (f.spearman < 0.6)
        problems.push_back("losses rise with the level number by Spearman " + twoPlaces(f.spearman) +
                           "; want 0.6 or more");
    // The first test is needed for a curve without losses, where 0 < 3 * 0 is false and would
    // pass. With 0.5 on the first ten levels the last ten must reach 1.5.
    if (!(f.lastTen > 0) || f.lastTen < 3 * f.firstTen)
        problems.push_back("levels 91-100 lose " + twoPlaces(f.lastTen) + " balls a run against " +
                           twoPlaces(f.firstTen) + " on levels 1-10; want 3 x as many, and more than none");
    if (f.clearedEnough != f.levels)
        problems.push_back(std::to_string(f.levels - f.clearedEnough) +
                           " level(s) not cleared by the perfect player in 4 of 5 seeds");
    return problems;
}

display::Picture drawCurve(const std::vector<CurvePoint>& points, int clearsNeeded) {
    constexpr int kLeft = 70, kSlot = 8, kRight = kLeft + kMostLevels * kSlot, kWidth = kRight + 20, kHeight = 560;
    constexpr int kLossTop = 40, kLossBottom = 330, kTickTop = 390, kTickBottom = 510;
    const TColor32 ink = color32(40, 40, 48), grid = color32(215, 215, 210), dotColour = color32(30, 90, 200),
                   meanColour = color32(230, 120, 20), barColour = color32(120, 150, 120),
                   failColour = color32(210, 40, 40);
    Canvas c(kWidth, kHeight);
    // The middle of a level's slot: 74 for level 1, 866 for level 100.
    const auto xOf = [&](int level) { return kLeft + (level - 1) * kSlot + kSlot / 2; };

    // Starting above zero keeps the axes usable for an empty curve or one without losses: niceStep
    // needs a positive top, and the scales below divide by it.
    double mostLosses = 1, mostTicks = 1000;
    for (const CurvePoint& p : points) {
        mostLosses = std::max(mostLosses, p.losses);
        mostTicks = std::max(mostTicks, static_cast<double>(p.ticks));
    }
    const double lossStep = niceStep(mostLosses), tickStep = niceStep(mostTicks);
    // Rounded up to a whole number of steps, so the highest grid line lies at or above the highest
    // value: 7 with step 2 gives 8.
    const double lossTop = std::ceil(mostLosses / lossStep) * lossStep,
                 tickTop = std::ceil(mostTicks / tickStep) * tickStep;
    // Picture rows count downwards, so the height is taken from the bottom: with a top of 8, a
    // value of 4 lands on 330 - 145 = 185.
    const auto yLoss = [&](double v) {
        return kLossBottom - static_cast<int>(std::lround(v / lossTop * (kLossBottom - kLossTop)));
    };
    const auto yTick = [&](double v) {
        return kTickBottom - static_cast<int>(std::lround(v / tickTop * (kTickBottom - kTickTop)));
    };

    // Grid lines and axis numbers.
    for (double v = 0; v <= lossTop + 1e-9; v += lossStep) {
        // The small allowance in the loop's limit keeps the top line when adding up a step such as
        // 0.2 ends slightly above lossTop.
        c.box(kLeft, yLoss(v), kRight, yLoss(v), grid);
        const std::string label = axisNumber(v);
        c.text(label, kLeft - 8 - Canvas::textWidth(label, 2), yLoss(v) - 5, 2, ink);
    }
    for (double v = 0; v <= tickTop + 1e-9; v += tickStep) {
        c.box(kLeft, yTick(v), kRight, yTick(v), grid);
        const std::string label = axisNumber(v);
        c.text(label, kLeft - 8 - Canvas::textWidth(label, 2), yTick(v) - 5, 2, ink);
    }
    for (int level = 10; level <= kMostLevels; level += 10) {
        // The right edge of the level's slot, not its middle, so the line for 10 at x = 150 parts
        // levels 1-10 from 11-20.
        const int x = kLeft + level * kSlot;
        c.box(x, kLossTop, x, kLossBottom, grid);
        c.box(x, kTickTop, x, kTickBottom, grid);
        const std::string label = std::to_string(level);
        c.text(label, x - Canvas::textWidth(label, 2) / 2, kTickBottom + 8, 2, ink);
    }
    c.text("BALLS LOST BY THE HUMAN PLAYER PER RUN", kLeft, kLossTop - 24, 2, ink);
    c.text("PERFECT PLAYER MEDIAN TICKS TO CLEAR", kLeft, kTickTop - 24, 2, ink);
    c.text("LEVEL", kRight - Canvas::textWidth("LEVEL", 2), kTickBottom + 30, 2, ink);

    // The ticks: one bar a level.
    for (const CurvePoint& p : points) {
        const int x = xOf(p.level);
        const bool ok = p.cleared >= clearsNeeded;
        // A level cleared too few times gets a red bar of full height, whatever its ticks, so it
        // cannot be overlooked. Bars are 7 pixels wide in a slot of 8.
        c.box(x - kSlot / 2 + 1, ok ? yTick(p.ticks) : kTickTop, x + kSlot / 2 - 1, kTickBottom,
              ok ? barColour : failColour);
    }
    // The losses: the mean of each ten levels as steps, each level as a dot.
    for (int decade = 0; decade < 10; ++decade) {
        double sum = 0;
        int n = 0;
        for (const CurvePoint& p : points)
            if ((p.level - 1) / 10 == decade) sum += p.losses, ++n;
        // A group of ten without points gets no step, which also avoids dividing by zero.
        if (n == 0) continue;
        const int y = yLoss(sum / n);
        c.box(kLeft + decade * 10 * kSlot, y - 1, kLeft + (decade + 1) * 10 * kSlot - 1, y + 1, meanColour);
    }
    for (const CurvePoint& p : points) {
        const int x = xOf(p.level), y = yLoss(p.losses);
        c.box(x - 2, y - 2, x + 2, y + 2, dotColour);
    }
    // The axes come last because grid lines, bars and dots at zero paint over the same pixels.
    c.box(kLeft, kLossTop, kLeft, kLossBottom, ink);
    c.box(kLeft, kLossBottom, kRight, kLossBottom, ink);
    c.box(kLeft, kTickTop, kLeft, kTickBottom, ink);
    c.box(kLeft, kTickBottom, kRight, kTickBottom, ink);
    return c.take();
}

}  // namespace vo::levels
