/*
 * Checks how the score file's bytes become a HighScores table and go back to disk: one player
 * line, then ten rows, each with a name in columns 1 to 16 and a number in columns 17 to 24. Tests
 * write raw bytes to path_, load them, and compare the raw lines, the trimmed panel rows and the
 * rewritten file. A bad number stops a load midway and leaves a partial table, which must be
 * completed before it can be written. A file that cannot be read at all leaves the table as it
 * was.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "common/Errors.h"
#include "scores/HighScores.h"
#include "tests/scores/ScoreFolder.h"

namespace vo::scores {
namespace {

using test::crlfFile;
using test::scoreRow;

using ScoreFileTest = test::ScoreFolder;

// What a row without a score looks like: sixteen dots as the name and eight zeros. Both the
// default file and the filling of a partial table use it.
const std::string kDefaultRow = "................00000000";

// Builds rows of 26 bytes, 24 characters plus CR LF, so callers can cut whole rows by multiples of
// 26: substr(0, 9 * 26) keeps nine rows, substr(26) drops the first. Scores fall by 10 a row, so
// the default start of 1000 gives 1000, 990 and so on down to 910.
std::string tenGoodRows(int firstScore = 1000) {
    std::string text;
    for (int k = 0; k < kRows; ++k) text += scoreRow("Row" + std::to_string(k + 1), firstScore - 10 * k) + "\r\n";
    return text;
}

// Loads and expects a conversion error with the given field.
void loadExpectingBadField(HighScores& table, const std::string& path, const std::string& field) {
    try {
        table.load(path);
        // A non-fatal failure: the caller's later checks still run and show what the table holds.
        ADD_FAILURE() << "the load went through";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + field + "' is not a valid integer value");
    }
}

TEST_F(ScoreFileTest, DefaultFileBytesAndTable) {
    std::string expected = "                00000001\r\n";
    for (int k = 0; k < 10; ++k) expected += "................00000000\r\n";
    EXPECT_EQ(HighScores::defaultFileContent(), expected);
    // Eleven lines of 24 characters plus CR LF, 286 bytes; this guards the hand-typed literal
    // above.
    EXPECT_EQ(expected.size(), 11u * 26u);

    HighScores::createDefaultFile(path_);
    EXPECT_EQ(readBytes(), expected);
    EXPECT_EQ(folderEntries(), (std::set<std::string>{kScoreFileName}));

    HighScores table;
    table.load(path_);
    EXPECT_TRUE(table.loadedCompletely());
    EXPECT_EQ(table.rowsLoaded(), 10);
    EXPECT_EQ(table.playerName(), "");
    EXPECT_EQ(table.bestLevel(), 1);
    for (int k = 0; k < kRows; ++k) {
        EXPECT_EQ(table.scoreLines()[static_cast<std::size_t>(k)], kDefaultRow);
        EXPECT_EQ(table.panel()[static_cast<std::size_t>(k)], (PanelRow{"................", 0}));
    }
    // Start-up: the name question on the empty field, then the write.
    table.answerName(std::string());
    table.write(path_);
    EXPECT_EQ(readBytes().substr(0, 26), "Mister X        00000001\r\n");
    // Answering the name question changes the player line alone; the ten rows behind its 26 bytes
    // stay the same.
    EXPECT_EQ(readBytes().substr(26), expected.substr(26));
}

TEST_F(ScoreFileTest, InitialPanelRows) {
    const HighScores table;
    for (const PanelRow& r : table.panel()) EXPECT_EQ(r, (PanelRow{"Anso Brumfeld", 0}));
}

// The number field takes leading blanks, a plus sign and hexadecimal after a dollar sign: $0000028
// is 2 * 16 + 8 = 40. Trimming the name removes blanks and control characters such as tab and \x01
// at both ends, but not \xA0.
TEST_F(ScoreFileTest, LoadsNamesAndNumbersAndWritesThemBack) {
    const std::string rows[kRows] = {
        "  Lead spaces   00123456",  // name shown without its blanks
        "\tTab\x01           00000100",
        "Ren\xE9\xA0           00000090",  // single-byte letters above 127 stay
        "Exactly16Chars!!00000080",          "................00000070", "Max             99999999",
        "Plus            +0000050",          "Hex             $0000028", "Blank lead          0030",
        "Tail            00000010 and more",
    };
    std::string text = "   Hanna Kolar  00000042\r\n";
    for (const auto& r : rows) {
        // Guards the test data: a row typed too short would shift its number out of columns 17 to
        // 24 and fail for the wrong reason.
        ASSERT_GE(r.size(), 24u) << r;
        text += r + "\r\n";
    }
    writeBytes(text);

    HighScores table;
    table.load(path_);
    ASSERT_TRUE(table.loadedCompletely());
    EXPECT_EQ(table.playerName(), "Hanna Kolar");
    EXPECT_EQ(table.bestLevel(), 42);
    const PanelRow expected[kRows] = {
        {"Lead spaces", 123456}, {"Tab", 100}, {"Ren\xE9\xA0", 90}, {"Exactly16Chars!!", 80}, {"................", 70},
        {"Max", 99'999'999},     {"Plus", 50}, {"Hex", 40},         {"Blank lead", 30},       {"Tail", 10},
    };
    for (int k = 0; k < kRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(table.panel()[i], expected[i]) << "row " << k + 1;
        EXPECT_EQ(table.scoreLines()[i], rows[i]) << "row " << k + 1;
    }

    // Rows go back exactly as read; the player line is rebuilt from memory.
    table.write(path_);
    // The name was trimmed on loading, so its three leading blanks are gone and it is padded to 16
    // again. The rows start at byte 26 of both texts.
    EXPECT_EQ(readBytes(), "Hanna Kolar     00000042\r\n" + text.substr(26));
}

TEST_F(ScoreFileTest, LineFeedOnlyAndMixedLineEnds) {
    std::string text = scoreRow("Lf", 7) + "\n";
    for (int k = 0; k < kRows; ++k)
        text += scoreRow(std::string("R").append(std::to_string(k)), 90 - k) + (k % 2 ? "\n" : "\r\n");
    writeBytes(text);
    HighScores table;
    table.load(path_);
    ASSERT_TRUE(table.loadedCompletely());
    EXPECT_EQ(table.playerName(), "Lf");
    EXPECT_EQ(table.bestLevel(), 7);
    EXPECT_EQ(table.scoreLines()[9], scoreRow("R9", 81));
    table.write(path_);
    const std::string written = readBytes();
    EXPECT_EQ(written.size(), 11u * 26u);  // written back with CR LF everywhere
    // Line ends sit at bytes 24, 50, 76 and so on, since each line here is 24 characters long.
    for (std::size_t i = 24; i < written.size(); i += 26) EXPECT_EQ(written.substr(i, 2), "\r\n");

    // The last line may end the file without a line end, or with a lone CR.
    writeBytes(scoreRow("NoEnd", 3) + "\r\n" + tenGoodRows().substr(0, 9 * 26) + scoreRow("Last", 1) + "\r");
    table.load(path_);
    EXPECT_TRUE(table.loadedCompletely());
    EXPECT_EQ(table.scoreLines()[9], scoreRow("Last", 1));
}

TEST_F(ScoreFileTest, CarriageReturnInsideALineIsPartOfIt) {
    // Only a CR right before the line feed belongs to the line end.
    writeBytes(crlfFile({scoreRow("P", 1)}) + "Mid\rCR          00000005\r\r\n" + tenGoodRows().substr(26));
    HighScores table;
    table.load(path_);
    ASSERT_TRUE(table.loadedCompletely());
    // The row ended in CR CR LF: the last CR went with the line feed, the one before it stays as
    // column 25, outside the number field.
    EXPECT_EQ(table.scoreLines()[0], "Mid\rCR          00000005\r");
    EXPECT_EQ(table.panel()[0], (PanelRow{"Mid\rCR", 5}));
}

TEST_F(ScoreFileTest, EveryByteAndVeryLongLines) {
    std::string name(16, ' ');
    std::string text;
    // The player line holds every byte from 0 to 255 after its fields (no LF).
    std::string tail;
    for (int b = 0; b < 256; ++b) {
        // A line feed would end the player line early and push the remaining bytes into row 1.
        if (b != '\n') tail += static_cast<char>(b);
    }
    tail += 'x';  // so the line does not end in CR
    text += "\x7F\x80\xFF" + std::string(13, '\x01') + "00000003" + tail + "\r\n";
    const std::string longRow = scoreRow("Long", 500) + std::string(10'000, '\xFE');
    for (int k = 0; k < kRows; ++k) text += longRow + "\r\n";
    writeBytes(text);

    HighScores table;
    table.load(path_);
    ASSERT_TRUE(table.loadedCompletely());
    // The thirteen \x01 bytes that fill the name field are trimmed as padding; \x7F and the bytes
    // above it are not.
    EXPECT_EQ(table.playerName(), "\x7F\x80\xFF");
    EXPECT_EQ(table.bestLevel(), 3);
    EXPECT_EQ(table.scoreLines()[5], longRow);
    EXPECT_EQ(table.panel()[5], (PanelRow{"Long", 500}));
    table.write(path_);
    // The player line shrinks to its two fields, 26 bytes with the line end, and loses its tail.
    // The rows keep theirs: 24 + 10,000 characters plus CR LF, ten times.
    EXPECT_EQ(readBytes().size(), 26u + 10u * (longRow.size() + 2));
}

TEST_F(ScoreFileTest, TenLineFileStopsAtLine11) {
    // One player line and nine rows: row 10 is missing and reads as an empty line, whose empty
    // number field raises the error.
    writeBytes(crlfFile({scoreRow("Ten", 4)}) + tenGoodRows().substr(0, 9 * 26));
    HighScores table;
    loadExpectingBadField(table, path_, "");
    EXPECT_FALSE(table.loadedCompletely());
    EXPECT_EQ(table.rowsLoaded(), 9);
    EXPECT_EQ(table.playerName(), "Ten");
    EXPECT_EQ(table.bestLevel(), 4);
    EXPECT_EQ(table.scoreLines()[8], scoreRow("Row9", 920));
    EXPECT_EQ(table.scoreLines()[9], "");
    // The missing line's name (empty) is shown; the value keeps what it was.
    EXPECT_EQ(table.panel()[9], (PanelRow{"", 0}));
}

TEST_F(ScoreFileTest, BadRowInTheMiddle) {
    // A first load fills the panel, so that "keeps its previous value" shows.
    writeBytes(crlfFile({scoreRow("P", 2)}) + tenGoodRows(5000));
    HighScores table;
    table.load(path_);

    // Player line, four rows and six more make the full eleven lines, so the load can only stop at
    // the bad number in row 3, not at a missing line.
    writeBytes(crlfFile({scoreRow("Q", 3), scoreRow("A", 300), scoreRow("B", 200), "Bad Row         12 45678",
                         scoreRow("C", 100)}) +
               tenGoodRows().substr(0, 6 * 26));
    loadExpectingBadField(table, path_, "12 45678");
    EXPECT_FALSE(table.loadedCompletely());
    EXPECT_EQ(table.rowsLoaded(), 2);
    EXPECT_EQ(table.playerName(), "Q");
    EXPECT_EQ(table.panel()[0], (PanelRow{"A", 300}));
    EXPECT_EQ(table.panel()[1], (PanelRow{"B", 200}));
    EXPECT_EQ(table.panel()[2], (PanelRow{"Bad Row", 4980}));  // name shown, value kept
    EXPECT_EQ(table.panel()[3], (PanelRow{"Row4", 4970}));     // untouched
    EXPECT_EQ(table.scoreLines()[1], scoreRow("B", 200));
    // The raw lines from the bad row on are emptied, although the first load had filled them; old
    // rows cannot pass for part of the new file. The panel, in contrast, still shows the old
    // values.
    for (std::size_t k = 2; k < 10; ++k) EXPECT_EQ(table.scoreLines()[k], "") << k;

    // The panel refresh stops at the same row, the rows before it refreshed.
    EXPECT_THROW(table.refreshPanel(), ConvertError);
}

TEST_F(ScoreFileTest, ShortLinesAndBadPlayerLine) {
    // A line shorter than 17 characters has an empty number field.
    writeBytes(crlfFile({scoreRow("P", 2), "Short name"}) + tenGoodRows());
    HighScores table;
    loadExpectingBadField(table, path_, "");
    // The count covers rows converted in full; a row whose name was taken but whose number failed
    // is not counted.
    EXPECT_EQ(table.rowsLoaded(), 0);
    EXPECT_EQ(table.panel()[0].name, "Short name");

    // A bad player line stops before any row: the name is taken, the level kept.
    writeBytes(crlfFile({"Who             level 9 "}) + tenGoodRows());
    HighScores fresh;
    loadExpectingBadField(fresh, path_, "level 9 ");
    EXPECT_EQ(fresh.playerName(), "Who");
    // The level is still the 1 of a new table, as the number after the name could not be
    // converted.
    EXPECT_EQ(fresh.bestLevel(), 1);
    EXPECT_EQ(fresh.rowsLoaded(), 0);
    EXPECT_FALSE(fresh.loadedCompletely());

    // An empty file stops at line 1.
    writeBytes("");
    loadExpectingBadField(fresh, path_, "");
}

// Walks the recovery in the order it needs: failed load, backup, filling up, name answer, write.
// The bad field is 00O1, with a letter O among the digits.
TEST_F(ScoreFileTest, PartialTableIsNeverWrittenAndCanBeRecovered) {
    const std::string damaged =
        crlfFile({scoreRow("Keeper", 12), scoreRow("A", 300), scoreRow("B", 200), "Torn            00O1"}) + "garbage";
    writeBytes(damaged);
    HighScores table;
    EXPECT_THROW(table.load(path_), ConvertError);
    ASSERT_FALSE(table.loadedCompletely());

    // Refused before the disk is touched: the damaged file keeps its bytes and no temporary file
    // appears. Otherwise the player's remaining rows would be lost.
    EXPECT_THROW(table.write(path_), std::logic_error);
    EXPECT_EQ(readBytes(), damaged);
    EXPECT_EQ(folderEntries(), (std::set<std::string>{kScoreFileName}));

    // Copies rather than renames, so the damaged file is still in place until the write below
    // replaces it.
    table.keepDamagedFileAside(path_);
    EXPECT_EQ(readBytes(path_ + ".bak"), damaged);
    EXPECT_EQ(readBytes(), damaged);

    // Keeps the two rows that loaded and puts default rows in place of rows 3 to 10, in the lines
    // and the panel alike. Only then does the table count as complete and may be written.
    table.completeWithDefaultRows();
    EXPECT_TRUE(table.loadedCompletely());
    EXPECT_EQ(table.rowsLoaded(), 10);
    EXPECT_EQ(table.scoreLines()[1], scoreRow("B", 200));
    EXPECT_EQ(table.scoreLines()[2], kDefaultRow);
    EXPECT_EQ(table.scoreLines()[9], kDefaultRow);
    EXPECT_EQ(table.panel()[1], (PanelRow{"B", 200}));
    EXPECT_EQ(table.panel()[2], (PanelRow{"................", 0}));

    // No answer keeps the stored name, so the player stays Keeper after the rewrite.
    table.answerName(std::nullopt);
    table.write(path_);
    HighScores again;
    again.load(path_);
    EXPECT_TRUE(again.loadedCompletely());
    EXPECT_EQ(again.playerName(), "Keeper");
    EXPECT_EQ(again.bestLevel(), 12);
    EXPECT_EQ(again.scoreLines(), table.scoreLines());
    // The backup is left alone by the rewrite.
    EXPECT_EQ(readBytes(path_ + ".bak"), damaged);
}

TEST_F(ScoreFileTest, KeepingAsideAMissingFileFailsAndWritesNothing) {
    HighScores table;
    try {
        table.keepDamagedFileAside(path_);
        ADD_FAILURE() << "copied a missing file";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
    }
    // The failed copy must not leave an empty .bak behind.
    EXPECT_TRUE(folderEntries().empty());
}

TEST_F(ScoreFileTest, FileErrorsOfTheLoad) {
    HighScores table;
    try {
        table.load(path_);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
        EXPECT_STREQ(e.what(), "File not found");
    }
    // Nothing in memory changes on a file error.
    EXPECT_TRUE(table.loadedCompletely());
    // Unlike a bad number, which leaves a partial table, a file that cannot be opened keeps the
    // state of the new table: complete, with best level 1.
    EXPECT_EQ(table.bestLevel(), 1);

    std::filesystem::create_directory(path_);  // a folder where the file should be
    try {
        table.load(path_);
        ADD_FAILURE() << "loaded a folder";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), kFileAccessDenied);
        EXPECT_STREQ(e.what(), "File access denied");
    }
    // Clears the path, so that the next case can write an ordinary file there.
    std::filesystem::remove(path_);

    // Root reads a file whatever its permission bits say, so the load would succeed and the case
    // would prove nothing.
    if (::geteuid() != 0) {
        writeBytes(HighScores::defaultFileContent());
        std::filesystem::permissions(path_, std::filesystem::perms::none);
        try {
            table.load(path_);
            ADD_FAILURE() << "loaded an unreadable file";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.code(), kFileAccessDenied);
        }
    }
}

}  // namespace
}  // namespace vo::scores
