#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace vo::app {

// The two cell styles of the seven-segment displays: 13 x 24 for the level, score
// and lives, 7 x 13 for the high-score rows. Named for their cell sizes, as
// the displays' settings have always named them, not in the CamelCase of
// the other enum values.
enum class SegmentStyle { Cells13x24, Cells7x13 };

// A strip of 13 cells side by side: 0..9 the digits, 10 a blank digit, 11 an
// unlit sign, 12 a minus sign. Lit segments are solid `high`, unlit segments a
// checkerboard of `low` and transparent pixels, everything else transparent.
class SegmentCells {
public:
    static constexpr int kCellCount = 13;
    static constexpr int kBlank = 10;
    static constexpr int kUnlitSign = 11;
    static constexpr int kMinus = 12;

    [[nodiscard]] static QSize cellSize(SegmentStyle style);
    [[nodiscard]] static QImage strip(SegmentStyle style, QColor low, QColor high);
};

}  // namespace vo::app
