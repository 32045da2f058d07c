// The editing model: each edit changes exactly the cells it names, and the
// history gives back every level as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/model/EditSession.h"
#include "editor/model/Editing.h"

namespace vo::editor {
namespace {

using levels::LevelSource;

// A level drawn as text, one string a row from the top, '.' empty and a digit
// or letter a brick of that colour; rows not given are empty.
LevelSource levelOf(const std::vector<std::string>& rows) {
    // Rows may differ in length, since each one is walked to its own end. Every brick drawn here
    // is visible and has one hit and no bonus, so a test that needs other values paints over the
    // drawing afterwards.
    LevelSource level;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++column) {
            const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (c == '.') continue;
            // '7' gives colour 7 and 'c' gives 12. Anything below 'a' is read as a digit, so
            // drawings must use lower-case letters.
            const int colour = c >= 'a' ? c - 'a' + 10 : c - '0';
            paint(level, {column, row}, Brick{colour, 1, 0, false});
        }
    return level;
}

// The bricks of the top rows as text, the inverse of levelOf.
std::vector<std::string> rowsOf(const LevelSource& level, int rows, int columns = kGridColumns) {
    // Only brickMap is read, so hits and bonuses need checks of their own. Bricks beyond the given
    // rows and columns do not show in the result.
    std::vector<std::string> out;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column) {
            const int code = level.data.brickMap[cellNumber({column, row})];
            // Code 12 comes back as 'c'. The letters end at code 35 and the codes of invisible
            // bricks start at 65, so the text is readable for visible bricks of colours up to 35.
            line += code == 0 ? '.' : code < 10 ? static_cast<char>('0' + code) : static_cast<char>('a' + code - 10);
        }
        out.push_back(line);
    }
    return out;
}

// Cells are numbered from 1, so column 41 and row 31, the last cell, has the number kCellCount
// itself. A map that is one entry short, or a numbering from 0, would show here.
TEST(BrickEditing, PaintSetsAllThreeMapsAndEraseClearsThem) {
    LevelSource level;
    paint(level, {41, 31}, Brick{64, 7, 3, false});
    const int n = cellNumber({41, 31});
    EXPECT_EQ(n, kCellCount);
    EXPECT_EQ(level.data.brickMap[n], 64);
    EXPECT_EQ(level.data.hitMap[n], 7);
    EXPECT_EQ(level.data.bonusMap[n], 3);
    erase(level, {41, 31});
    // The whole level is compared, not just the one cell, so erase may leave no trace in any other
    // field either.
    EXPECT_EQ(level, LevelSource{});
}

// Invisibility is part of the brick's code: colour 5 is stored as 5 + 64 = 69, and brickAt splits
// that into the colour and the flag again. brickAt is given level.data alone, so it has to work
// without solidInvisible, which sits beside the data in LevelSource.
TEST(BrickEditing, InvisibleBrickKeepsItsColourAndMarksTheLevel) {
    LevelSource level;
    paint(level, {0, 0}, Brick{5, 1, 0, true});
    EXPECT_EQ(level.data.brickMap[1], 69);
    EXPECT_TRUE(level.solidInvisible);
    Brick back;
    ASSERT_TRUE(brickAt(level.data, {0, 0}, back));
    EXPECT_EQ(back, (Brick{5, 1, 0, true}));
    // For an empty cell brickAt returns false, so a caller must look at the result before using
    // the brick.
    EXPECT_FALSE(brickAt(level.data, {1, 0}, back));
}

// The ranges are 1 to 64 for the colour, 1 to 255 for hits and 0 to 17 for the bonus. The first
// two cases go past the lower and the upper ends. The third holds the highest colour made
// invisible, 64 + 64 = 128, with values that must pass unchanged.
TEST(BrickEditing, OutOfRangeValuesAreClampedAndCellsOffTheGridLeftOut) {
    struct Case {
        Brick given;
        int code, hits, bonus;
    } cases[] = {
        {{0, 0, -1, false}, 1, 1, 0},
        {{99, 300, 18, false}, 64, 255, 17},
        {{64, 2, 17, true}, 128, 2, 17},
    };
    for (const Case& c : cases) {
        LevelSource level;
        paint(level, {3, 4}, c.given);
        const int n = cellNumber({3, 4});
        EXPECT_EQ(level.data.brickMap[n], c.code);
        EXPECT_EQ(level.data.hitMap[n], c.hits);
        EXPECT_EQ(level.data.bonusMap[n], c.bonus);
    }
    LevelSource level;
    // These cells lie one step outside each of the four edges of the 42 by 32 grid. They must be
    // ignored, not clamped as the brick's values are, or a brick would turn up on the border.
    for (const Cell off : {Cell{-1, 0}, Cell{42, 0}, Cell{0, -1}, Cell{0, 32}}) paint(level, off, Brick{});
    EXPECT_EQ(level, LevelSource{});
}

TEST(BrickEditing, FillRectangleTakesCornersInAnyOrderAndClipsToTheGrid) {
    LevelSource a, b;
    fillRect(a, {{1, 0}, {3, 1}}, Brick{2});
    fillRect(b, {{3, 1}, {1, 0}}, Brick{2});
    EXPECT_EQ(a, b);
    EXPECT_EQ(rowsOf(a, 3, 5), (std::vector<std::string>{".222.", ".222.", "....."}));
    LevelSource edge;
    // Clipping leaves columns 40 and 41 and rows 30 and 31 of this rectangle, hence the four
    // bricks counted below.
    fillRect(edge, {{40, 30}, {50, 40}}, Brick{1});
    int bricks = 0;
    // The loop runs from 1 up to and including kCellCount because of the numbering; stopping one
    // earlier would miss the corner cell {41, 31}.
    for (int n = 1; n <= kCellCount; ++n) bricks += edge.data.brickMap[n] != 0;
    EXPECT_EQ(bricks, 4);
    eraseRect(edge, {{0, 0}, {41, 31}});
    EXPECT_EQ(edge.data, levels::LevelData{});
}

// The longer of the two distances sets the number of cells. From {10, 3} to {2, 7} it is 8 columns
// against 4 rows, so 8 + 1 = 9 cells. A line that ends where it starts is one cell, not none.
TEST(BrickEditing, LineStepsToNeighbouringCellsFromEndToEnd) {
    struct Case {
        Cell from, to;
        std::size_t cells;
    } cases[] = {
        {{0, 0}, {0, 0}, 1}, {{0, 0}, {5, 0}, 6},    {{5, 0}, {0, 0}, 6},
        {{0, 0}, {4, 4}, 5}, {{0, 0}, {41, 31}, 42}, {{10, 3}, {2, 7}, 9},
    };
    for (const Case& c : cases) {
        const std::vector<Cell> cells = lineCells(c.from, c.to);
        // A wrong count ends the test here, because front and back must not be called on an empty
        // vector.
        ASSERT_EQ(cells.size(), c.cells);
        EXPECT_EQ(cells.front(), c.from);
        EXPECT_EQ(cells.back(), c.to);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(std::abs(cells[i].column - cells[i - 1].column), 1);
            EXPECT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
        }
    }
    LevelSource level;
    // Five columns climb two rows, so columns 1 and 3 fall halfway between two rows. The drawing
    // expected below puts them in the row nearer the line's end: column 1 in row 1 and column 3 in
    // row 0.
    line(level, {0, 2}, {4, 0}, Brick{7});
    EXPECT_EQ(rowsOf(level, 3, 5), (std::vector<std::string>{"...77", ".77..", "7...."}));
}

// Column c goes to column 41 - c and rows stay as they are. The brick at {1, 1} is painted again
// with 5 hits and bonus 9, because the hits and bonuses from levelOf are the same everywhere and
// could not show whether those maps turned too. It lands at {40, 1}.
TEST(BrickEditing, MirrorTurnsHitsAndBonusesOverWithTheirBricks) {
    LevelSource level = levelOf({"12", ".3"});
    paint(level, {1, 1}, Brick{3, 5, 9, false});
    mirror(level);
    const int right = kGridColumns - 1;
    EXPECT_EQ(level.data.brickMap[cellNumber({right, 0})], 1);
    EXPECT_EQ(level.data.brickMap[cellNumber({right - 1, 0})], 2);
    EXPECT_EQ(level.data.hitMap[cellNumber({right - 1, 1})], 5);
    EXPECT_EQ(level.data.bonusMap[cellNumber({right - 1, 1})], 9);
    EXPECT_EQ(level.data.brickMap[cellNumber({0, 0})], 0);
    LevelSource twice = level;
    mirror(twice);
    mirror(twice);
    EXPECT_EQ(twice, level);
}

// Positive numbers move right and down. A shift of -1 column drops the 1 and the 3, which stand in
// column 0, and leaves "2..." over ".4..". Nothing comes back in on the other side.
TEST(BrickEditing, ShiftMovesEveryCellAndDropsWhatLeavesTheGrid) {
    const LevelSource level = levelOf({"12.", "3.4"});
    struct Case {
        int columns, rows;
        std::vector<std::string> top;
    } cases[] = {
        {1, 0, {".12.", ".3.4", "...."}},  {0, 1, {"....", "12..", "3.4."}}, {-1, 0, {"2...", ".4..", "...."}},
        {0, -1, {"3.4.", "....", "...."}}, {0, 0, {"12..", "3.4.", "...."}},
    };
    for (const Case& c : cases) {
        LevelSource moved = level;
        shift(moved, c.columns, c.rows);
        EXPECT_EQ(rowsOf(moved, 3, 4), c.top) << c.columns << "," << c.rows;
    }
    LevelSource gone = level;
    // A shift by the full width is the smallest that must empty the grid whatever the level holds.
    shift(gone, kGridColumns, 0);
    EXPECT_EQ(gone.data, levels::LevelData{});
}

// The copied corners are given in reverse, and the clip is "12" over "3.". Pasted with its upper
// left cell at {1, 1}, its empty cell falls on {2, 2} and clears the 9 there, which turns "9999"
// into "93.9".
TEST(BrickEditing, PasteStampsTheCopiedCellsEmptyOnesIncluded) {
    LevelSource level = levelOf({"12", "3."});
    paint(level, {1, 0}, Brick{2, 4, 11, false});
    const Clip clip = copy(level, {{1, 1}, {0, 0}});
    EXPECT_EQ(clip.columns, 2);
    EXPECT_EQ(clip.rows, 2);
    LevelSource target = levelOf({"", "", "9999"});
    paste(target, clip, {1, 1});
    EXPECT_EQ(rowsOf(target, 3, 4), (std::vector<std::string>{"....", ".12.", "93.9"}));
    EXPECT_EQ(target.data.hitMap[cellNumber({2, 1})], 4);
    EXPECT_EQ(target.data.bonusMap[cellNumber({2, 1})], 11);
    // Pasted near the edge, the part past it is left out.
    LevelSource edge;
    // Of the four copied cells just the upper left one, colour 1, still lies on the grid, in its
    // last cell.
    paste(edge, clip, {41, 31});
    EXPECT_EQ(edge.data.brickMap[kCellCount], 1);
}

// Values past either end are clamped, not refused: a speed class of 6 is stored as 5 and one of 2
// as 3. Each field is also set on a fresh level, where every other header byte must still be 0.
TEST(HeaderFields, EachFieldHasTheGameRangeAndItsOwnByte) {
    struct Case {
        HeaderField field;
        int byte, lowest, highest;
    } cases[] = {
        {HeaderField::Background, levels::kHeaderBackground, 0, 63},
        {HeaderField::PaddleWidth, levels::kHeaderPaddleWidth, 0, 36},
        {HeaderField::SpeedClass, levels::kHeaderSpeedClass, 3, 5},
        {HeaderField::Floor, levels::kHeaderFloor, 0, 255},
    };
    for (const Case& c : cases) {
        levels::LevelData level;
        setHeaderField(level, c.field, c.highest + 1);
        EXPECT_EQ(level.levelHeader[c.byte], c.highest);
        setHeaderField(level, c.field, c.lowest - 1);
        EXPECT_EQ(level.levelHeader[c.byte], c.lowest);
        EXPECT_EQ(headerField(level, c.field), c.lowest);
        levels::LevelData only;
        setHeaderField(only, c.field, c.highest);
        for (int i = 0; i < levels::kHeaderSize; ++i)
            if (i != c.byte) {
                EXPECT_EQ(only.levelHeader[i], 0) << "byte " << i;
            }
    }
}

// --- the history ---

std::vector<LevelSource> twoLevels() { return {levelOf({"1"}), levelOf({".2"})}; }

// seen[k] holds the levels after k edits, so undoing edit i must bring back seen[i - 1]. Edits go
// to levels 0 and 1 in turn, and undo returns the index of the level it changed: undoing the sixth
// edit gives (6 - 1) % 2 = 1. With nothing left to undo or redo the result is -1.
TEST(EditHistory, UndoAndRedoWalkBackAndForthOverEveryKindOfEdit) {
    EditSession session(twoLevels());
    const std::vector<LevelSource> start = session.levels();
    std::vector<std::vector<LevelSource>> seen{start};
    const std::vector<EditSession::Change> edits = {
        [](LevelSource& l) {
            paint(l, {5, 5}, Brick{9});
        },
        [](LevelSource& l) {
            fillRect(l, {{0, 0}, {3, 3}}, Brick{4, 2, 1, false});
        },
        [](LevelSource& l) { mirror(l); },
        [](LevelSource& l) { shift(l, 2, 1); },
        [](LevelSource& l) { setHeaderField(l.data, HeaderField::Floor, 20); },
        [](LevelSource& l) {
            line(l, {0, 31}, {41, 0}, Brick{3, 1, 0, true});
        },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // An edit that changed nothing would return false and leave no step, and the count of
        // undos below would no longer match seen.
        ASSERT_TRUE(session.edit(static_cast<int>(i % 2), edits[i]));
        seen.push_back(session.levels());
    }
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        EXPECT_EQ(session.undo(), static_cast<int>((i - 1) % 2));
        EXPECT_EQ(session.levels(), seen[i - 1]) << "after undoing edit " << i;
    }
    EXPECT_EQ(session.undo(), -1);
    EXPECT_FALSE(session.modified());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        session.redo();
        EXPECT_EQ(session.levels(), seen[i]);
    }
    EXPECT_EQ(session.redo(), -1);
}

// Level 0 already has a plain brick of colour 1 at {0, 0}, so painting Brick{1} there gives an
// equal level and edit returns false. The redo steps are dropped by a real edit even when it is
// made on another level than the one undone.
TEST(EditHistory, AnEditThatChangesNothingIsNotKeptAndANewEditEndsRedo) {
    EditSession session(twoLevels());
    EXPECT_FALSE(session.edit(0, [](LevelSource& l) { paint(l, {0, 0}, Brick{1}); }));
    EXPECT_FALSE(session.canUndo());
    ASSERT_TRUE(session.edit(0, [](LevelSource& l) { erase(l, {0, 0}); }));
    session.undo();
    ASSERT_TRUE(session.canRedo());
    ASSERT_TRUE(session.edit(1, [](LevelSource& l) { erase(l, {1, 0}); }));
    EXPECT_FALSE(session.canRedo());
}

// Between beginStroke and endStroke the edits collect into a single step for the level named at
// the start, so one undo takes back all ten bricks.
TEST(EditHistory, AStrokeIsOneStep) {
    EditSession session(twoLevels());
    session.beginStroke(0);
    for (int column = 0; column < 10; ++column)
        session.strokeEdit([column](LevelSource& l) { paint(l, {column, 3}, Brick{6}); });
    session.endStroke();
    EXPECT_TRUE(session.levelModified(0));
    session.undo();
    EXPECT_EQ(session.levels(), twoLevels());
    EXPECT_FALSE(session.canUndo());
    // A stroke that painted nothing new leaves no step.
    session.beginStroke(0);
    // The first stroke has just been undone and can be redone. A stroke without effect must not
    // count as a new edit, or it would throw that redo away.
    session.strokeEdit([](LevelSource& l) { paint(l, {0, 0}, Brick{1}); });
    session.endStroke();
    EXPECT_TRUE(session.canRedo());
    // Undo in the middle of a stroke ends it first and undoes all of it.
    session.beginStroke(1);
    session.strokeEdit([](LevelSource& l) { erase(l, {1, 0}); });
    EXPECT_EQ(session.undo(), 1);
    EXPECT_EQ(session.levels(), twoLevels());
}

// The comparison is with the levels as they were at markSaved. After saving, an undo therefore
// makes level 1 modified although the history is back at its start, and the redo makes it equal to
// the saved one again.
TEST(EditHistory, ModifiedFollowsTheSavedLevelsNotTheNumberOfEdits) {
    EditSession session(twoLevels());
    session.edit(1, [](LevelSource& l) { paint(l, {9, 9}, Brick{9}); });
    EXPECT_EQ(session.modifiedLevels(), std::vector<int>{1});
    session.markSaved();
    EXPECT_FALSE(session.modified());
    session.undo();
    EXPECT_TRUE(session.levelModified(1));
    session.redo();
    EXPECT_FALSE(session.modified());
}

// --- the set's own changes ---

std::vector<LevelSource> fourLevels() { return {levelOf({"1"}), levelOf({".2"}), levelOf({"..3"}), levelOf({"...4"})}; }

// The number of levels stays at four: an insertion pushes the last level out and a deletion adds
// the given blank one at the end. Headings move with their levels and those that name a number are
// renumbered. After inserting at 1, "my own" moves on unchanged, while "Level 3" moves to the
// fourth place and becomes "Level 4".
TEST(EditHistory, InsertingAndDeletingKeepTheSetsSizeAndUndoGivesItBack) {
    EditSession session(fourLevels(), {"Level 1: start", "my own", "Level 3", ""});
    // An empty heading is filled in from its place in the set.
    EXPECT_EQ(session.headings()[3], "Level 4");
    const LevelSource blank = levelOf({});
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<LevelSource> levels;
        std::vector<std::string> headings;
    };
    const std::vector<LevelSource> f = fourLevels();
    const std::vector<Case> cases = {
        {"insert at 1: the last drops off",
         [&] { session.insertLevel(1, blank); },
         {f[0], blank, f[1], f[2]},
         {"Level 1: start", "Level 2", "my own", "Level 4"}},
        {"insert at 3",
         [&] { session.insertLevel(3, blank); },
         {f[0], f[1], f[2], blank},
         {"Level 1: start", "my own", "Level 3", "Level 4"}},
        {"delete 0: an empty level comes last",
         [&] { session.deleteLevel(0, blank); },
         {f[1], f[2], f[3], blank},
         {"my own", "Level 2", "Level 3", "Level 4"}},
        {"delete the last",
         [&] { session.deleteLevel(3, blank); },
         {f[0], f[1], f[2], blank},
         {"Level 1: start", "my own", "Level 3", "Level 4"}},
    };
    // All cases work on the same session, so each has to end with an undo that gives the next one
    // the original four levels.
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(session.levels(), c.levels) << c.what;
        EXPECT_EQ(session.headings(), c.headings) << c.what;
        EXPECT_TRUE(session.modified()) << c.what;
        EXPECT_GE(session.undo(), 0) << c.what;
        EXPECT_EQ(session.levels(), f) << c.what;
        EXPECT_FALSE(session.modified()) << c.what;
        session.redo();
        EXPECT_EQ(session.levels(), c.levels) << c.what;
        session.undo();
    }
}

// The level painted at index 2 moves to index 1 when level 0 is deleted, so it is erased there.
// Going back, undo returns 1 for the erasure, 0 for the deletion and 2 for the painting, each
// index being the one valid at the time of its step.
TEST(EditHistory, SetChangesAndLevelEditsShareOneHistory) {
    EditSession session(fourLevels());
    ASSERT_TRUE(session.edit(2, [](LevelSource& l) { paint(l, {9, 9}, Brick{9}); }));
    const std::vector<LevelSource> painted = session.levels();
    session.deleteLevel(0, levelOf({}));
    // A moved level counts as changed in its new place and in its old one.
    EXPECT_EQ(session.modifiedLevels(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(session.edit(1, [](LevelSource& l) { erase(l, {9, 9}); }));
    EXPECT_EQ(session.undo(), 1);
    EXPECT_EQ(session.undo(), 0);
    EXPECT_EQ(session.levels(), painted);
    EXPECT_EQ(session.undo(), 2);
    EXPECT_EQ(session.levels(), fourLevels());
    // Replacing the set with itself is no step.
    EXPECT_FALSE(session.replaceLevels(fourLevels(), session.headings(), 0));
    EXPECT_TRUE(session.canRedo());
}

// The index counts from 0 and the heading from 1, so index 10 gives "Level 11". The digits right
// after a leading "Level " are replaced and the rest is kept, as "Level 7b" becoming "Level 1b"
// shows. A number elsewhere in the heading is left alone.
TEST(EditHistory, HeadingsThatNameTheirNumberAreRenumbered) {
    const struct {
        const char* heading;
        int index;
        const char* renumbered;
    } cases[] = {
        {"Level 12", 10, "Level 11"},
        {"Level 12: the castle", 12, "Level 13: the castle"},
        {"Level 7b", 0, "Level 1b"},
        {"Level one", 4, "Level one"},
        {"The castle (level 12)", 4, "The castle (level 12)"},
        {"", 4, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(renumberedHeading(c.heading, c.index), c.renumbered) << c.heading;
}

}  // namespace
}  // namespace vo::editor
