#pragma once

namespace vo {

// The playfield and its brick grid, in pixels. Every other size and position
// that follows from them is written in terms of these names.

// The playfield: the composed picture the window shows, 630 x 528.
inline constexpr int kPlayfieldWidth = 630;
inline constexpr int kPlayfieldHeight = 528;

// The brick grid over the top of the playfield: 42 columns by 32 rows of
// square cells of 15 x 15 pixels. Cells are numbered 1..1344 row by row from
// the top left: column c, row r (both from 0) is cell c + r * 42 + 1.
inline constexpr int kCellSize = 15;
inline constexpr int kGridColumns = 42;
inline constexpr int kGridRows = 32;
inline constexpr int kCellCount = kGridColumns * kGridRows;  // 1344

// The brick area, the picture the bricks are painted on: 630 x 480, as wide as
// the playfield, its bottom edge the lowest a brick reaches.
inline constexpr int kBrickAreaWidth = kGridColumns * kCellSize;
inline constexpr int kBrickAreaHeight = kGridRows * kCellSize;
static_assert(kBrickAreaWidth == kPlayfieldWidth, "the brick grid spans the playfield");
static_assert(kBrickAreaHeight < kPlayfieldHeight, "the brick grid leaves room below it");

// The floor line: the bottom four rows of the playfield (524..527).
inline constexpr int kFloorTop = kPlayfieldHeight - 4;

// Where the pointer is held while the player plays, in playfield pixels: a
// rectangle of 621 x 492 from (-1, 25), short of the side panel and of the
// window's title bar.
inline constexpr int kPointerHoldLeft = -1;
inline constexpr int kPointerHoldTop = 25;
inline constexpr int kPointerHoldWidth = 621;
inline constexpr int kPointerHoldHeight = 492;
// The last column and row the held pointer reaches.
inline constexpr int kPointerHoldRight = kPointerHoldLeft + kPointerHoldWidth - 1;
inline constexpr int kPointerHoldBottom = kPointerHoldTop + kPointerHoldHeight - 1;

}  // namespace vo
