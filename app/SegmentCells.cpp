#include "app/SegmentCells.h"

#include <array>
#include <cstdint>
#include <span>

namespace vo::app {
namespace {

// One run of pixels of a segment: a row (horizontal) or a column (vertical).
struct Run {
    bool horizontal;
    int fixed;  // the row of a horizontal run, the column of a vertical one
    int from;   // first pixel along the run
    int to;     // last pixel along the run
};

// Segments in the usual order a (top), b (upper right), c (lower right),
// d (bottom), e (lower left), f (upper left), g (middle). Every pixel belongs to
// at most one segment; the tapered ends keep the segments apart.
using Segment = std::array<Run, 2>;

constexpr std::array<Segment, 7> kLarge{{
    {{{true, 0, 1, 11}, {true, 1, 2, 10}}},        // a
    {{{false, 12, 1, 11}, {false, 11, 2, 10}}},    // b
    {{{false, 12, 12, 22}, {false, 11, 13, 21}}},  // c
    {{{true, 23, 1, 11}, {true, 22, 2, 10}}},      // d
    {{{false, 0, 12, 22}, {false, 1, 13, 21}}},    // e
    {{{false, 0, 1, 11}, {false, 1, 2, 10}}},      // f
    {{{true, 11, 2, 10}, {true, 12, 2, 10}}},      // g
}};

// The small cells have one-pixel segments; the second run repeats the first.
constexpr std::array<Segment, 7> kSmall{{
    {{{true, 0, 1, 5}, {true, 0, 1, 5}}},      // a
    {{{false, 6, 1, 5}, {false, 6, 1, 5}}},    // b
    {{{false, 6, 7, 11}, {false, 6, 7, 11}}},  // c
    {{{true, 12, 1, 5}, {true, 12, 1, 5}}},    // d
    {{{false, 0, 7, 11}, {false, 0, 7, 11}}},  // e
    {{{false, 0, 1, 5}, {false, 0, 1, 5}}},    // f
    {{{true, 6, 1, 5}, {true, 6, 1, 5}}},      // g
}};

// Lit segments of each cell as bits a..g (bit 0 = a).
constexpr std::array<std::uint8_t, SegmentCells::kCellCount> kLit{
    0b0111111,  // 0
    0b0000110,  // 1
    0b1011011,  // 2
    0b1001111,  // 3
    0b1100110,  // 4
    0b1101101,  // 5
    0b1111101,  // 6
    0b0000111,  // 7
    0b1111111,  // 8
    0b1101111,  // 9
    0b0000000,  // blank
    0b0000000,  // unlit sign
    0b1000000,  // minus
};

// Which segments a cell has at all: a sign cell has only the middle bar.
constexpr std::uint8_t shownSegments(int cell) { return cell >= 11 ? 0b1000000 : 0b1111111; }

void paintCell(QImage& strip, int cell, QSize size, std::span<const Segment, 7> segments, QRgb low, QRgb high) {
    const int x0 = cell * size.width();
    for (int s = 0; s < 7; ++s) {
        if (!(shownSegments(cell) & (1 << s))) continue;
        const bool lit = kLit[static_cast<std::size_t>(cell)] & (1 << s);
        for (const Run& run : segments[static_cast<std::size_t>(s)]) {
            for (int i = run.from; i <= run.to; ++i) {
                const int x = run.horizontal ? i : run.fixed;
                const int y = run.horizontal ? run.fixed : i;
                // Unlit segments are a checkerboard of Low and see-through pixels.
                const QRgb c = lit ? high : (((x + y) % 2 == 0) ? low : 0u);
                strip.setPixel(x0 + x, y, c);
            }
        }
    }
}

}  // namespace

QSize SegmentCells::cellSize(SegmentStyle style) {
    return style == SegmentStyle::Cells13x24 ? QSize(13, 24) : QSize(7, 13);
}

QImage SegmentCells::strip(SegmentStyle style, QColor low, QColor high) {
    const QSize size = cellSize(style);
    QImage image(size.width() * kCellCount, size.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto& segments = style == SegmentStyle::Cells13x24 ? kLarge : kSmall;
    for (int cell = 0; cell < kCellCount; ++cell) {
        paintCell(image, cell, size, segments, low.rgba(), high.rgba());
    }
    return image;
}

}  // namespace vo::app
