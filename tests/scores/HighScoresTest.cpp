#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Errors.h"
#include "scores/HighScores.h"
#include "tests/scores/ScoreFolder.h"

namespace vo::scores {
namespace {

using test::crlfFile;
using test::scoreRow;

// A table loaded from a file whose rows score 1000, 900, ..., 100.
class HighScoresTest : public test::ScoreFolder {
protected:
    void SetUp() override {
        ScoreFolder::SetUp();
        for (int k = 0; k < kRows; ++k) {
            rows_[static_cast<std::size_t>(k)] = scoreRow("Row" + std::to_string(k + 1), 1000 - 100 * k);
        }
    }
    HighScores load(const std::string& playerLine, const std::array<std::string, kRows>& rows) {
        std::string text = playerLine + "\r\n";
        for (const auto& r : rows) text += r + "\r\n";
        writeBytes(text);
        HighScores table;
        table.load(path_);
        EXPECT_TRUE(table.loadedCompletely());
        return table;
    }
    HighScores loadRows() { return load(scoreRow("Player", 5), rows_); }

    std::array<std::string, kRows> rows_;
};

TEST(HighScoresName, AnswerRules) {
    struct Case {
        std::string stored;
        std::optional<std::string> typed;
        std::string expected;
    };
    const Case cases[] = {
        {"", std::string(""), "Mister X"},                              // OK on the empty field of a new file
        {"", std::nullopt, "Mister X"},                                 // Cancel with no stored name
        {"Anna", std::nullopt, "Anna"},                                 // Cancel keeps the stored name
        {"Anna", std::string("Bert"), "Bert"},                          // OK replaces it
        {"Anna", std::string(""), "Mister X"},                          // OK on an emptied field
        {"", std::string("   "), "   "},                                // spaces only is not empty
        {"", std::string("  Lead"), "  Lead"},                          // blanks kept as typed
        {"", std::string("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOP"},  // cut to 16
        {"", std::string("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP"},
        {"", std::string(255, 'z'), std::string(16, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored '" + c.stored + "' typed '" + c.typed.value_or("<cancel>") + "'");
        HighScores table;
        if (!c.stored.empty()) table.answerName(c.stored);
        table.answerName(c.typed);
        EXPECT_EQ(table.playerName(), c.expected);
    }
}

TEST_F(HighScoresTest, PlayerLineFormsAndClamping) {
    const std::pair<std::string, std::string> cases[] = {
        {"00000000", "00000000"},  // best level 0 reads and writes back as 0
        {"00000042", "00000042"},
        {"     999", "00000999"},
        {"    $3E8", "00001000"},
    };
    for (const auto& [field, expected] : cases) {
        SCOPED_TRACE(field);
        HighScores table = load("Player          " + field, rows_);
        EXPECT_EQ(table.playerLine(), "Player          " + expected);
    }
    // Hand-edited levels outside 0..99,999,999 are written so that they read back.
    HighScores negative = load("Neg             -0000005", rows_);
    EXPECT_EQ(negative.bestLevel(), -5);
    EXPECT_EQ(negative.playerLine(), "Neg             00000000");
    HighScores huge = load("Big             $7FFFFFF", rows_);
    EXPECT_EQ(huge.bestLevel(), 0x7FFFFFF);
    EXPECT_EQ(huge.playerLine(), "Big             99999999");
    EXPECT_EQ(strToInt(huge.playerLine().substr(16)), 99'999'999);

    // The name part: padded to 16, or cut to 16; blanks typed in front are kept.
    HighScores table = loadRows();
    table.answerName(std::string("  Lead"));
    EXPECT_EQ(table.playerLine(), "  Lead          00000005");
    table.answerName(std::string("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(table.playerLine(), "ABCDEFGHIJKLMNOP00000005");
    EXPECT_EQ(table.playerLine().size(), 24u);
}

TEST_F(HighScoresTest, EqualScoreGoesAboveTheStoredOne) {
    HighScores table = loadRows();
    table.answerName(std::string("New"));
    EXPECT_EQ(table.enterScore(700, 3), 4);  // row 4 holds 700
    const auto& lines = table.scoreLines();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(k)], rows_[static_cast<std::size_t>(k)]);
    EXPECT_EQ(lines[3], "New             00000700");
    for (int k = 4; k < kRows; ++k) {
        EXPECT_EQ(lines[static_cast<std::size_t>(k)], rows_[static_cast<std::size_t>(k - 1)]) << k;
    }
    // The old row 10 is gone; bestLevel is never lowered.
    EXPECT_EQ(table.bestLevel(), 5);
    // The panel follows only when refreshed.
    EXPECT_EQ(table.panel()[3], (PanelRow{"Row4", 700}));
    table.refreshPanel();
    EXPECT_EQ(table.panel()[3], (PanelRow{"New", 700}));
    EXPECT_EQ(table.panel()[4], (PanelRow{"Row4", 700}));
    EXPECT_EQ(table.panel()[9], (PanelRow{"Row9", 200}));
}

TEST_F(HighScoresTest, RanksAtTheEnds) {
    {
        HighScores table = loadRows();
        table.answerName(std::string("Top"));
        EXPECT_EQ(table.enterScore(5000, 9), 1);
        EXPECT_EQ(table.scoreLines()[0], "Top             00005000");
        EXPECT_EQ(table.scoreLines()[1], rows_[0]);
        EXPECT_EQ(table.bestLevel(), 9);
    }
    {
        HighScores table = loadRows();
        table.answerName(std::string("Last"));
        EXPECT_EQ(table.enterScore(100, 1), 10);
        EXPECT_EQ(table.scoreLines()[9], "Last            00000100");
        EXPECT_EQ(table.scoreLines()[8], rows_[8]);
    }
    {
        // Below every row: nothing enters, but bestLevel still rises.
        HighScores table = loadRows();
        table.answerName(std::string("Low"));
        EXPECT_EQ(table.enterScore(99, 8), 11);
        for (int k = 0; k < kRows; ++k)
            EXPECT_EQ(table.scoreLines()[static_cast<std::size_t>(k)], rows_[static_cast<std::size_t>(k)]);
        EXPECT_EQ(table.bestLevel(), 8);
    }
    {
        // In the default table every row holds 0: even a score of 0 enters first.
        HighScores::createDefaultFile(path_);
        HighScores table;
        table.load(path_);
        table.answerName(std::nullopt);
        EXPECT_EQ(table.enterScore(0, 1), 1);
        EXPECT_EQ(table.scoreLines()[0], "Mister X        00000000");
        EXPECT_EQ(table.scoreLines()[1], "................00000000");
        EXPECT_EQ(table.bestLevel(), 1);
    }
}

TEST_F(HighScoresTest, UnsortedTableKeepsItsOrder) {
    rows_[0] = scoreRow("Small", 10);
    HighScores table = loadRows();
    table.answerName(std::string("Mid"));
    // The search stops at the first row the score reaches: row 1 here.
    EXPECT_EQ(table.enterScore(500, 1), 1);
    EXPECT_EQ(table.scoreLines()[1], scoreRow("Small", 10));
    EXPECT_EQ(table.scoreLines()[2], rows_[1]);
}

TEST_F(HighScoresTest, ScoresBeyondEightDigitsEnterAsTheLargest) {
    rows_[0] = scoreRow("Max", 99'999'999);
    rows_[1] = scoreRow("Big", 12'345'678);
    for (std::int64_t score : {std::int64_t{99'999'999}, std::int64_t{100'000'000}, std::int64_t{999'999'999}}) {
        SCOPED_TRACE(score);
        HighScores table = loadRows();
        table.answerName(std::string("Champion"));
        // Ranked as 99,999,999: equal to row 1, so above it.
        EXPECT_EQ(table.enterScore(score, 100), 1);
        EXPECT_EQ(table.scoreLines()[0], "Champion        99999999");
        EXPECT_EQ(table.scoreLines()[1], scoreRow("Max", 99'999'999));
        EXPECT_EQ(table.bestLevel(), 100);
        table.refreshPanel();
        EXPECT_EQ(table.panel()[0].value, 99'999'999);
    }
    // Just below the largest: ranked against the full value.
    HighScores table = loadRows();
    EXPECT_EQ(table.enterScore(99'999'998, 1), 2);
    EXPECT_EQ(table.scoreLines()[1].substr(16), "99999998");
}

TEST_F(HighScoresTest, BadRowInTheRankSearchChangesNothing) {
    // Only a table loaded in part can hold a row without a number: the load
    // stopped at row 3 and left it and the later rows empty.
    std::string text = crlfFile({scoreRow("Player", 5), rows_[0], rows_[1], "Broken          12x45678"});
    writeBytes(text);
    HighScores table;
    EXPECT_THROW(table.load(path_), ConvertError);
    const auto before = table.scoreLines();
    try {
        (void)table.enterScore(500, 50);
        ADD_FAILURE() << "entered a score past a bad row";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(table.scoreLines(), before);
    EXPECT_EQ(table.bestLevel(), 5);
}

TEST_F(HighScoresTest, LongRowsKeepTheirTailAndShowOnlyColumns1To24) {
    rows_[1] = scoreRow("Long", 900) + "  extra text after the score";
    rows_[2] = scoreRow("Huge", 12'345'678);  // above the 7-digit display; the row keeps 8
    HighScores table = load(scoreRow("Player", 5), rows_);
    EXPECT_EQ(table.scoreLines()[1], rows_[1]);
    EXPECT_EQ(table.panel()[1], (PanelRow{"Long", 900}));
    EXPECT_EQ(table.panel()[2], (PanelRow{"Huge", 12'345'678}));
    table.write(path_);
    const std::string written = readBytes();
    EXPECT_NE(written.find("\r\n" + rows_[1] + "\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nHuge            12345678\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vo::scores
