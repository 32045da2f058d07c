// The recovery copy: what it keeps reads back the same, and anything but a
// whole, well-formed copy is refused with a reason rather than half applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/Editing.h"
#include "editor/model/RecoveryCopy.h"
#include "levels/source/LevelSet.h"

namespace vo::editor {
namespace {

// Checks the text that keeps a set's changed levels: writeRecovery makes it, readRecovery turns it
// back into levels given the size of the set, and applyRecovery puts them into the set. The text
// is a format line, then for each level a line with its number and length, followed by that much
// source. Levels carry an index from 0 in memory but count from 1 in the text, so index 2 is
// written as "level 3". The tests share two changed levels, one with a heading and one without.
std::vector<RecoveredLevel> twoChanged() {
    const auto all = levels::readSourceDir(VELMORA_TEST_SOURCES_DIR);
    RecoveredLevel a{2, "Level 3: the castle", all[2].source};
    paint(a.source, {0, 31}, Brick{40, 7, 3, false});
    RecoveredLevel b{99, "", all[99].source};
    paint(b.source, {41, 0}, Brick{12, 1, 0, true});  // an invisible brick marks the level as meaning them
    return {a, b};
}

TEST(RecoveryCopy, WhatIsWrittenReadsBackTheSame) {
    const std::vector<RecoveredLevel> kept = twoChanged();
    const std::vector<RecoveredLevel> read = readRecovery(writeRecovery(kept), 100);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], kept[0]);
    // This level was kept with an empty heading, so only its source is compared.
    EXPECT_EQ(read[1].source, kept[1].source);
    EXPECT_TRUE(read[1].source.solidInvisible);
    // A copy of no levels is valid, unlike the empty text refused below.
    EXPECT_TRUE(readRecovery(writeRecovery({}), 100).empty());
}

TEST(RecoveryCopy, ACopyThatIsNotWholeOrWellFormedIsRefused) {
    const std::string good = writeRecovery(twoChanged());
    const std::string first = "velmora-editor recovery 1\n";
    // The block of level 3 alone, from after the format line up to the line of level 100, for the
    // cases that reorder or repeat it.
    const std::string level3 = good.substr(first.size(), good.find("level 100 ") - first.size());
    const struct {
        const char* what;
        std::string text;
        int levelCount;
    } cases[] = {
        {"another file", "# Level 1\nbackground = 1\n", 100},
        {"an empty file", "", 100},
        {"a level the set lacks", good, 99},
        {"level 0", first + "level 0 5\nhello", 100},
        {"levels out of order", first + good.substr(good.find("level 100 ")) + level3, 100},
        {"the same level twice", first + level3 + level3, 100},
        {"a length beyond the end", first + "level 3 99999\n# Level 3\n", 100},
        {"a length that is no number", first + "level 3 12x\n", 100},
        {"a line cut off", first + "level 3", 100},
        {"a damaged source", first + "level 3 10\nbricks = ?", 100},
    };
    // The damaged source is exactly the 10 characters its line announces, so it is refused for its
    // content and not its length.
    for (const auto& c : cases) EXPECT_THROW((void)readRecovery(c.text, c.levelCount), RecoveryError) << c.what;
}

TEST(RecoveryCopy, ACopyCutAnywhereIsRefusedOrReadsItsWholeLevelsOnly) {
    const std::vector<RecoveredLevel> kept = twoChanged();
    const std::string good = writeRecovery(kept);
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        try {
            const std::vector<RecoveredLevel> read = readRecovery(good.substr(0, cut), 100);
            // The cut stays short of the full size, so level 100 is never whole and level 3 is the
            // most that can be read.
            ASSERT_LE(read.size(), 1u) << "cut at " << cut;
            if (!read.empty()) {
                EXPECT_EQ(read[0], kept[0]) << "cut at " << cut;
            }
        } catch (const RecoveryError&) {
        }
    }
}

TEST(RecoveryCopy, ItIsKeptBesideTheSetsLevelFileAndAppliedInPlace) {
    LevelSet folder;
    folder.levelFile = "/home/ann/.local/share/velmora/levels/VO.lev";
    EXPECT_EQ(recoveryPath(folder), "/home/ann/.local/share/velmora/levels/VO.recovery");
    LevelSet file;
    file.levelFile = "/home/ann/castles.lev";
    EXPECT_EQ(recoveryPath(file), "/home/ann/castles.recovery");

    const std::vector<RecoveredLevel> kept = twoChanged();
    std::vector<levels::LevelSource> set(100);
    std::vector<std::string> headings(100, "old");
    // Both lists need an entry for the highest index kept, here 99; levels outside the copy keep
    // their source and heading.
    applyRecovery(kept, set, headings);
    EXPECT_EQ(set[2], kept[0].source);
    EXPECT_EQ(set[99], kept[1].source);
    EXPECT_EQ(set[3], levels::LevelSource{});
    EXPECT_EQ(headings[2], "Level 3: the castle");
    EXPECT_EQ(headings[99], "Level 100");  // kept without a heading: the default one
    EXPECT_EQ(headings[0], "old");
}

}  // namespace
}  // namespace vo::editor
