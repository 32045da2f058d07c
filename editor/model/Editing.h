#pragma once

#include <cstdint>
#include <vector>

#include "common/Geometry.h"
#include "levels/source/LevelSource.h"

namespace vo::editor {

// A cell of the brick grid by column (0..41) and row (0..31).
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

[[nodiscard]] constexpr bool onGrid(Cell c) noexcept {
    return c.column >= 0 && c.column < kGridColumns && c.row >= 0 && c.row < kGridRows;
}
// The cell number the level maps are indexed by (1..1344).
[[nodiscard]] constexpr int cellNumber(Cell c) noexcept { return c.column + c.row * kGridColumns + 1; }

// The highest colour of a painted brick; codes above it are solid bricks the
// game does not paint (invisible ones).
inline constexpr int kBrickColours = 64;

// What the author paints into a cell: the brick's colour (1..64), how many hits
// it takes, the bonus it releases (0 none, 1..17) and whether it is invisible.
// An invisible brick keeps its colour in its code (colour + 64), so that making
// it visible again gives back the same brick.
struct Brick {
    int colour = 1;
    int hits = 1;
    int bonus = 0;
    bool invisible = false;

    bool operator==(const Brick&) const = default;
    [[nodiscard]] std::uint8_t code() const noexcept {
        return static_cast<std::uint8_t>(invisible ? colour + kBrickColours : colour);
    }
};

// The brick in a cell; nothing for an empty cell. A code above 128 (which the
// editor never writes, but a level file may hold) reads as an invisible brick of
// colour 64.
[[nodiscard]] bool brickAt(const levels::LevelData& level, Cell cell, Brick& brick);

// A rectangle of cells given by two opposite corners, in any order.
struct CellRect {
    Cell from;
    Cell to;

    [[nodiscard]] int left() const noexcept { return from.column < to.column ? from.column : to.column; }
    [[nodiscard]] int right() const noexcept { return from.column < to.column ? to.column : from.column; }
    [[nodiscard]] int top() const noexcept { return from.row < to.row ? from.row : to.row; }
    [[nodiscard]] int bottom() const noexcept { return from.row < to.row ? to.row : from.row; }
};

// What a copied selection holds: its three maps' bytes, row by row.
struct Clip {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> bricks, hits, bonuses;
};

// The edits. Each one changes only the cells it names; cells off the grid are
// left out. A painted invisible brick marks the level as meaning its codes above
// 64, as its source then says.
void paint(levels::LevelSource& level, Cell cell, const Brick& brick);
void erase(levels::LevelSource& level, Cell cell);
void fillRect(levels::LevelSource& level, const CellRect& rect, const Brick& brick);
void eraseRect(levels::LevelSource& level, const CellRect& rect);
// The cells of a straight line from `from` to `to`, both ends included, each
// step to a neighbouring cell (Bresenham's line).
[[nodiscard]] std::vector<Cell> lineCells(Cell from, Cell to);
void line(levels::LevelSource& level, Cell from, Cell to, const Brick& brick);
// Turns the whole level over from left to right: column c goes to 41 - c.
void mirror(levels::LevelSource& level);
// Moves every cell `columns` to the right and `rows` down (negative: left, up).
// Cells moved off the grid are gone; the cells left behind are empty.
void shift(levels::LevelSource& level, int columns, int rows);
[[nodiscard]] Clip copy(const levels::LevelSource& level, const CellRect& rect);
// Puts the clip with its top left corner at `at`, empty cells included, so that
// a pasted selection looks as the copied one did.
void paste(levels::LevelSource& level, const Clip& clip, Cell at);

// The header fields an author sets, with the game's ranges.
enum class HeaderField { Background, PaddleWidth, SpeedClass, Floor };
struct FieldRange {
    int lowest;
    int highest;
};
[[nodiscard]] FieldRange fieldRange(HeaderField field) noexcept;
[[nodiscard]] int headerField(const levels::LevelData& level, HeaderField field) noexcept;
// Sets the field, clamped to its range.
void setHeaderField(levels::LevelData& level, HeaderField field, int value);

}  // namespace vo::editor
