// Damaged score files: what the player is told, that the game plays on, and
// that nothing of the file is lost (a damaged file is kept as score.vo2.bak,
// byte for byte, before the game writes a new one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/HighScores.h"
#include "tests/faults/FaultFolder.h"

namespace vo::faults {
namespace {

const std::string kCrLf = "\r\n";

std::string row(const std::string& name, const std::string& number) {
    std::string line = name;
    line.resize(16, ' ');
    return line + number;
}

// A good file: player "Anso", best level 7, rows Row0..Row9 with falling scores.
std::vector<std::string> goodLines() {
    std::vector<std::string> lines{row("Anso", "00000007")};
    for (int k = 0; k < 10; ++k)
        lines.push_back(row("Row" + std::to_string(k), "0000" + std::to_string(9000 - k * 100)));
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string out;
    for (const auto& l : lines) out += l + end;
    return out;
}

class ScoreFileFault : public FaultFolder {
protected:
    void startWith(const std::string& content) {
        writeLevels();
        writeFile(scorePath(), content);
        start();
    }
    // The damaged file is kept aside whole and the new file still holds every
    // row that was read before the damage.
    void expectKeptAside(const std::string& damaged, int rowsBefore) {
        EXPECT_EQ(readFile(scorePath().string() + ".bak"), damaged);
        EXPECT_EQ(host_.messages, std::vector<std::string>{"The damaged score file was kept as score.vo2.bak."});
        const std::string now = readFile(scorePath());
        const std::vector<std::string> good = goodLines();
        for (int k = 1; k <= rowsBefore; ++k) {
            EXPECT_EQ(now.substr(static_cast<std::size_t>(k) * 26, 26), good[static_cast<std::size_t>(k)] + kCrLf)
                << "row " << k;
        }
    }
};

TEST_F(ScoreFileFault, FewerThanElevenLines) {
    for (const int lines : {0, 1, 5, 10}) {
        SCOPED_TRACE(lines);
        host_ = FaultHost{};
        std::vector<std::string> some = goodLines();
        some.resize(static_cast<std::size_t>(lines));
        const std::string damaged = joined(some, kCrLf);
        fs::remove(scorePath().string() + ".bak");
        startWith(damaged);
        ASSERT_EQ(host_.errors, std::vector<std::string>{"'' is not a valid integer value."});
        EXPECT_EQ(host_.nameQuestions, 1);
        expectKeptAside(damaged, lines > 1 ? lines - 1 : 0);
        expectPlayable();
        game_.reset();
    }
}

TEST_F(ScoreFileFault, LineFeedLineEndsReadAsCrLf) {
    const std::string lf = joined(goodLines(), "\n");
    startWith(lf);
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(state().highScores.bestLevel(), 7);
    EXPECT_EQ(state().highScores.panel()[9].name, "Row9");
    // Written back with CR LF and the same values; nothing set aside.
    std::vector<std::string> expected = goodLines();
    expected[0] = row("Kim", "00000007");
    EXPECT_EQ(readFile(scorePath()), joined(expected, kCrLf));
    EXPECT_FALSE(fs::exists(scorePath().string() + ".bak"));
    EXPECT_TRUE(host_.messages.empty());
    expectPlayable();
}

TEST_F(ScoreFileFault, BadNumberInEachField) {
    for (int field = 0; field < 11; ++field) {
        SCOPED_TRACE(field);
        for (const char* badText : {"12a45678", "        ", "0000001 ", "$0000FFG", "-"}) {
            const std::string bad = badText;
            host_ = FaultHost{};
            std::vector<std::string> lines = goodLines();
            lines[static_cast<std::size_t>(field)] = lines[static_cast<std::size_t>(field)].substr(0, 16) + bad;
            const std::string damaged = joined(lines, kCrLf);
            fs::remove(scorePath().string() + ".bak");
            startWith(damaged);
            ASSERT_EQ(host_.errors, std::vector<std::string>{"'" + bad + "' is not a valid integer value."});
            EXPECT_EQ(host_.nameQuestions, 1);
            expectKeptAside(damaged, field == 0 ? 0 : field - 1);
            EXPECT_EQ(state().bricksLeft > 0, true) << "level 1 is set up";
            EXPECT_EQ(playfield().updateCount(), 0);
            game_.reset();
        }
    }
    host_ = FaultHost{};
    start();
    expectPlayable();
}

TEST_F(ScoreFileFault, LinesOfTenThousandCharacters) {
    // Extra characters after column 24 belong to the row and are written back.
    std::vector<std::string> lines = goodLines();
    const std::string tail(10'000 - 24, 'z');
    lines[3] += tail;
    lines[10] += tail;
    startWith(joined(lines, kCrLf));
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(state().highScores.panel()[2].value, 8800);
    const std::string now = readFile(scorePath());
    EXPECT_NE(now.find(lines[3] + kCrLf), std::string::npos);
    EXPECT_NE(now.find(lines[10] + kCrLf), std::string::npos);
    expectPlayable();
    game_.reset();

    // A 10,000-character name runs into the number field: a conversion error
    // naming columns 17..24, the file kept aside.
    host_ = FaultHost{};
    lines = goodLines();
    lines[4] = std::string(10'000, 'N');
    const std::string damaged = joined(lines, kCrLf);
    startWith(damaged);
    EXPECT_EQ(host_.errors, std::vector<std::string>{"'NNNNNNNN' is not a valid integer value."});
    expectKeptAside(damaged, 3);
    expectPlayable();
}

TEST_F(ScoreFileFault, BytesZeroAnd255) {
    // In a name they are kept as characters of the row.
    std::vector<std::string> lines = goodLines();
    lines[2] = std::string("A\0B\xff", 4) + lines[2].substr(4);
    startWith(joined(lines, kCrLf));
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(state().highScores.panel()[1].name, std::string("A\0B\xff", 4));
    EXPECT_NE(readFile(scorePath()).find(lines[2] + kCrLf), std::string::npos);
    game_.reset();

    // In a number field they make it a bad number.
    for (const std::string& bad : {std::string("0000\0"
                                               "123",
                                               8),
                                   std::string("0000\xff"
                                               "123",
                                               8)}) {
        host_ = FaultHost{};
        lines = goodLines();
        lines[6] = lines[6].substr(0, 16) + bad;
        const std::string damaged = joined(lines, kCrLf);
        fs::remove(scorePath().string() + ".bak");
        startWith(damaged);
        // The error box shows the text up to a byte 0, as any C string ends there.
        std::string shown = "'";
        shown += bad.find('\0') == std::string::npos ? bad + "' is not a valid integer value."
                                                     : bad.substr(0, bad.find('\0')) + ".";
        EXPECT_EQ(host_.errors, std::vector<std::string>{shown});
        expectKeptAside(damaged, 5);
        expectPlayable();
        game_.reset();
    }
}

// Each damage is kept under a name of its own: a second one never writes over
// the first copy, which may be the player's only one, and the message names
// the copy made this time.
TEST_F(ScoreFileFault, EveryDamageIsKeptUnderItsOwnName) {
    std::vector<std::string> damages;
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> lines = goodLines();
        lines[static_cast<std::size_t>(k)] =
            lines[static_cast<std::size_t>(k)].substr(0, 16) + "damage#" + std::to_string(k);
        damages.push_back(joined(lines, kCrLf));
    }
    const std::string copies[] = {"score.vo2.bak", "score.vo2.2.bak", "score.vo2.3.bak"};
    for (std::size_t k = 0; k < damages.size(); ++k) {
        SCOPED_TRACE(copies[k]);
        host_ = FaultHost{};
        startWith(damages[k]);
        EXPECT_EQ(host_.messages, std::vector<std::string>{"The damaged score file was kept as " + copies[k] + "."});
        for (std::size_t earlier = 0; earlier <= k; ++earlier) {
            EXPECT_EQ(readFile(dir_ / copies[earlier]), damages[earlier]) << copies[earlier];
        }
        EXPECT_FALSE(fs::exists(dir_ / ("score.vo2." + std::to_string(k + 2) + ".bak")));
        expectPlayable();
        game_.reset();
    }
}

// A damaged file that cannot be kept aside (score.vo2.bak is a folder) must
// not be written over: the rows after the damage would be lost.
TEST_F(ScoreFileFault, DamagedFileThatCannotBeKeptAsideIsNotOverwritten) {
    std::vector<std::string> lines = goodLines();
    lines[2] = lines[2].substr(0, 16) + "broken!!";
    const std::string damaged = joined(lines, kCrLf);
    fs::create_directories(scorePath().string() + ".bak");
    startWith(damaged);
    ASSERT_GE(host_.errors.size(), 2u);
    EXPECT_EQ(host_.errors[0], "'broken!!' is not a valid integer value.");
    EXPECT_EQ(host_.errors[1], "File access denied.");
    EXPECT_TRUE(host_.messages.empty()) << "told of a copy that was never made";
    EXPECT_EQ(readFile(scorePath()), damaged);
    expectPlayable();
    EXPECT_EQ(readFile(scorePath()), damaged);
}

}  // namespace
}  // namespace vo::faults
