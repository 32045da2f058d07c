/*
 * Edits a level's brick grid in place: three parallel byte maps for brick code, hits and bonus
 * share one cell number and are written together. Painting passes through the put() that takes a
 * Brick, which clamps the values and drops cells off the grid; erasing, shifting and pasting write
 * raw bytes through the other put(), which keeps codes a Brick cannot express. Painting or pasting
 * can switch solidInvisible on, and nothing here switches it off. No history is kept here: undo
 * comes from running an edit as an EditSession change.
 */
#include "editor/model/Editing.h"

#include <algorithm>
#include <cstdlib>

#include "levels/Bonus.h"

namespace vo::editor {

using levels::LevelData;
using levels::LevelSource;

// The cell must be on the grid. For an empty cell `brick` is left untouched, so its fields
// describe the cell only after a true result.
bool brickAt(const LevelData& level, Cell cell, Brick& brick) {
    const int n = cellNumber(cell);
    const int code = level.brickMap[n];
    if (code == 0) return false;
    brick.invisible = code > kBrickColours;
    // Code 70 reads as invisible colour 6; code 200 would give 136 and is held at 64.
    brick.colour = brick.invisible ? std::min(code - kBrickColours, kBrickColours) : code;
    brick.hits = std::max<int>(level.hitMap[n], 1);
    brick.bonus = level.bonusMap[n];
    return true;
}

namespace {

void put(LevelSource& level, int n, std::uint8_t brick, std::uint8_t hits, std::uint8_t bonus) {
    level.data.brickMap[n] = brick;
    level.data.hitMap[n] = hits;
    level.data.bonusMap[n] = bonus;
}

std::uint8_t clampByte(int value, int lowest) { return static_cast<std::uint8_t>(std::clamp(value, lowest, 255)); }

void put(LevelSource& level, Cell cell, const Brick& brick) {
    if (!onGrid(cell)) return;
    // With the colour held to 1..64 the code ends up in 1..128, so a painted brick never gets the
    // empty code 0 and fits a byte.
    const int colour = std::clamp(brick.colour, 1, kBrickColours);
    const Brick b{colour, brick.hits, brick.bonus, brick.invisible};
    put(level, cellNumber(cell), b.code(), clampByte(brick.hits, 1),
        static_cast<std::uint8_t>(std::clamp(brick.bonus, 0, levels::kBonusKinds)));
    if (brick.invisible) level.solidInvisible = true;
}

}  // namespace

void paint(LevelSource& level, Cell cell, const Brick& brick) { put(level, cell, brick); }

void erase(LevelSource& level, Cell cell) {
    if (onGrid(cell)) put(level, cellNumber(cell), 0, 0, 0);
}

void fillRect(LevelSource& level, const CellRect& rect, const Brick& brick) {
    for (int row = rect.top(); row <= rect.bottom(); ++row)
        for (int column = rect.left(); column <= rect.right(); ++column) put(level, Cell{column, row}, brick);
}

void eraseRect(LevelSource& level, const CellRect& rect) {
    for (int row = rect.top(); row <= rect.bottom(); ++row)
        for (int column = rect.left(); column <= rect.right(); ++column) erase(level, Cell{column, row});
}

std::vector<Cell> lineCells(Cell from, Cell to) {
    std::vector<Cell> cells;
    const int dx = std::abs(to.column - from.column);
    const int dy = -std::abs(to.row - from.row);
    const int sx = from.column < to.column ? 1 : -1;
    const int sy = from.row < to.row ? 1 : -1;
    // dy is negative, so the error weighs the two directions against each other. From (0,0) to
    // (3,1) it starts at 3 - 1 = 2, and the cells are (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    Cell at = from;
    for (;;) {
        cells.push_back(at);
        if (at == to) break;
        // Both tests use the error from before either step. When both hold the line moves
        // diagonally, as from (1,0) in that example, where `twice` is 2.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.row += sy;
        }
    }
    return cells;
}

void line(LevelSource& level, Cell from, Cell to, const Brick& brick) {
    for (const Cell cell : lineCells(from, to)) put(level, cell, brick);
}

void mirror(LevelSource& level) {
    LevelData& d = level.data;
    // Half the columns are enough: going over all of them would swap every pair back.
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns / 2; ++column) {
            const int a = cellNumber({column, row});
            const int b = cellNumber({kGridColumns - 1 - column, row});
            std::swap(d.brickMap[a], d.brickMap[b]);
            std::swap(d.hitMap[a], d.hitMap[b]);
            std::swap(d.bonusMap[a], d.bonusMap[b]);
        }
}

void shift(LevelSource& level, int columns, int rows) {
    // The loop overwrites cells that later ones still take from, so it reads a copy: moving right
    // by 1, column 5 takes what column 4 held before.
    const LevelData before = level.data;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column) {
            const Cell from{column - columns, row - rows};
            const int n = cellNumber({column, row});
            if (onGrid(from)) {
                const int m = cellNumber(from);
                put(level, n, before.brickMap[m], before.hitMap[m], before.bonusMap[m]);
            } else {
                put(level, n, 0, 0, 0);
            }
        }
}

Clip copy(const LevelSource& level, const CellRect& rect) {
    Clip clip;
    // Columns -2..3 are cut to 0..3, so the clip is 4 wide and starts at the first cell on the
    // grid. A rectangle wholly outside gives an empty clip, with which paste() does nothing.
    const int left = std::max(rect.left(), 0), right = std::min(rect.right(), kGridColumns - 1);
    const int top = std::max(rect.top(), 0), bottom = std::min(rect.bottom(), kGridRows - 1);
    if (left > right || top > bottom) return clip;
    clip.columns = right - left + 1;
    clip.rows = bottom - top + 1;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const int n = cellNumber({column, row});
            clip.bricks.push_back(level.data.brickMap[n]);
            clip.hits.push_back(level.data.hitMap[n]);
            clip.bonuses.push_back(level.data.bonusMap[n]);
        }
    return clip;
}

void paste(LevelSource& level, const Clip& clip, Cell at) {
    for (int row = 0; row < clip.rows; ++row)
        for (int column = 0; column < clip.columns; ++column) {
            const Cell cell{at.column + column, at.row + row};
            if (!onGrid(cell)) continue;
            // Counted by the clip's own width, in the order copy() filled it, so cells skipped at
            // the grid's edge do not displace the rest.
            const auto i = static_cast<std::size_t>(row * clip.columns + column);
            put(level, cellNumber(cell), clip.bricks[i], clip.hits[i], clip.bonuses[i]);
            // The raw put() does not set this mark as painting does.
            if (clip.bricks[i] > kBrickColours) level.solidInvisible = true;
        }
}

namespace {

// A field without a case of its own ends at the floor byte, so a new HeaderField needs a case both
// here and in fieldRange().
int headerByte(HeaderField field) noexcept {
    switch (field) {
        case HeaderField::Background:
            return levels::kHeaderBackground;
        case HeaderField::PaddleWidth:
            return levels::kHeaderPaddleWidth;
        case HeaderField::SpeedClass:
            return levels::kHeaderSpeedClass;
        case HeaderField::Floor:
            break;
    }
    return levels::kHeaderFloor;
}

}  // namespace

// The ranges the game reads: 64 background tiles, paddle codes up to 36
// (wider codes give the narrowest paddle), the three speed classes, and a
// floor of up to 255 x 100 ticks.
FieldRange fieldRange(HeaderField field) noexcept {
    switch (field) {
        case HeaderField::Background:
            return {0, 63};
        case HeaderField::PaddleWidth:
            return {0, 36};
        case HeaderField::SpeedClass:
            return {3, 5};
        case HeaderField::Floor:
            break;
    }
    return {0, 255};
}

// The stored byte comes back as it is, not clamped to fieldRange().
int headerField(const LevelData& level, HeaderField field) noexcept { return level.levelHeader[headerByte(field)]; }

void setHeaderField(LevelData& level, HeaderField field, int value) {
    const FieldRange range = fieldRange(field);
    // A speed class of 7 is stored as 5. The ranges all lie within 0..255, so the cast loses
    // nothing.
    level.levelHeader[headerByte(field)] = static_cast<std::uint8_t>(std::clamp(value, range.lowest, range.highest));
}

}  // namespace vo::editor
