// Fuzz entry for the playtest results that `velmora-levels plot` reads: any
// bytes as the JSON lines of a playtest.
//
// Besides "no crash, no sanitizer report", it checks that the text either
// reads to points within their ranges, in level order and each level once,
// whose figures and picture can be made, or fails with a CurveError that names
// the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzInput.h"
#include "tools/levels/CurvePlot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace lv = vo::levels;
    using vo::fuzz::check;
    std::vector<lv::CurvePoint> points;
    try {
        points = lv::readCurve(vo::fuzz::asText(data, size));
    } catch (const lv::CurveError& e) {
        check(std::string(e.what()).rfind("curve line ", 0) == 0, "a curve error names the line");
        return 0;
    }
    int last = 0;
    for (const lv::CurvePoint& p : points) {
        check(p.level > last && p.level <= 100, "levels 1..100, in order, each once");
        last = p.level;
        check(p.cleared >= 0 && p.cleared <= 100 && p.ticks >= 0 && p.losses >= 0 && std::isfinite(p.losses),
              "figures within their ranges");
    }
    const lv::CurveFigures f = lv::curveFigures(points);
    check(std::isfinite(f.spearman) && f.spearman >= -1.0000001 && f.spearman <= 1.0000001, "a rank correlation");
    if (!points.empty()) check(!lv::drawCurve(points).empty(), "a curve is drawn");
    return 0;
}
