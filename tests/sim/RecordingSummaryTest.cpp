// The list of recordings reads each one's first and last lines: the level
// file's CRC, the last end line and the mode in play there, for recordings as
// the window writes them, older ones, cut ones and files that are none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/RecordingSummary.h"
#include "replay/ScoreLinks.h"

namespace vo::replay {
namespace {

namespace fs = std::filesystem;

class RecordingSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vo-summary-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) const {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
        return p.string();
    }
    fs::path dir_;
};

std::string header(std::uint32_t crc) { return headerText(7, "Kim", crc, {"Kim             00000002", ""}); }

// `count` pointer moves from step `from` on: some kilobytes of play.
std::string moves(long long from, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(from + i) + " mouse " + std::to_string(100 + i % 400) + "\n";
    return text;
}

TEST_F(RecordingSummaryTest, ReadsTheLastEndLineAndTheModeInPlayThere) {
    const EndState first{40, 120, 1, 2, 90, 5};
    const EndState last{90000, 4120, 44, 0, 0, 0};
    // The mode event lies far before the last lines: the mode line says it.
    const std::string written = header(9) + "6 championship\n" + moves(7, 5000) + modeLine("championship") +
                                endLine(first) + moves(6000, 5000) + modeLine("championship") + endLine(last);
    ASSERT_GT(written.size(), kSummaryHeadBytes + kSummaryTailBytes) << "the middle is never read";
    std::string crlf;
    for (const char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    struct Case {
        const char* what;
        std::string text;
        std::optional<EndState> end;
        std::string mode;
    };
    const std::vector<Case> cases = {
        {"as the window writes it", written, last, "championship"},
        {"with CR LF line ends", crlf, last, "championship"},
        {"an older one: the last mode event among the last lines",
         header(9) + "6 demo\n" + moves(7, 20) + endLine(last), last, "demo"},
        {"an older one whose mode event is out of reach", header(9) + "6 free\n" + moves(7, 5000) + endLine(last), last,
         ""},
        {"mode changed after the mode line",
         header(9) + modeLine("free") + endLine(first) + "50 demo\n" + endLine(last), last, "demo"},
        {"cut short: events after the last end line, the last one cut",
         header(9) + "6 free\n" + modeLine("free") + endLine(first) + moves(50, 30) + "90 mou", first, "free"},
        {"cut in its end line", header(9) + modeLine("demo") + endLine(first) + "# end {\"step\":9", first, "demo"},
        {"cut before its first end line", header(9) + "6 free\n" + moves(7, 10), std::nullopt, ""},
        {"a damaged end line is no end", header(9) + modeLine("free") + "# end {\"step\":x}\n", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<RecordingSummary> s = summarizeRecording(write("2026-01-01_10-00-00.vorec", c.text));
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->levelsCrc, 9u) << c.what;
        EXPECT_EQ(s->end, c.end) << c.what;
        EXPECT_EQ(s->mode, c.mode) << c.what;
        EXPECT_EQ(s->fileName, "2026-01-01_10-00-00.vorec") << c.what;
    }
    // Whatever the summary reads, the whole recording reads the same.
    EXPECT_EQ(readRecording(written).end, last);
}

TEST_F(RecordingSummaryTest, LengthIsTheEndStepAtTheModesInterval) {
    RecordingSummary s;
    EXPECT_EQ(s.lengthMs(), 0);
    s.end = EndState{3000, 0, 1, 2, 0, 0};
    s.mode = "championship";
    EXPECT_EQ(s.lengthMs(), 60000);
    s.mode = "demo";
    EXPECT_EQ(s.lengthMs(), 45000);
}

TEST_F(RecordingSummaryTest, NoSummaryForWhatIsNoRecording) {
    EXPECT_FALSE(summarizeRecording((dir_ / "missing.vorec").string()));
    EXPECT_FALSE(summarizeRecording(dir_.string())) << "a folder";
    EXPECT_FALSE(summarizeRecording(write("a.vorec", ""))) << "empty";
    EXPECT_FALSE(summarizeRecording(write("b.vorec", "# velmora recording 2\n# levels 9\n# end {}\n")));
    EXPECT_FALSE(summarizeRecording(write("c.vorec", "# velmora recording 1\n# seed 1\n# levels nine\n")));
    EXPECT_FALSE(summarizeRecording(write("d.vorec", std::string(20000, 'x'))));
}

// A thousand recordings, half of them of another level set, beside files that
// are none of the game's: the set's half, newest first, each with its end.
TEST_F(RecordingSummaryTest, AThousandRecordingsListed) {
    const std::string body = moves(1, 300);  // some 4 KB of play each
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t crc = i % 2 == 0 ? 111 : 222;
        const EndState end{300 + i, 10LL * i, 1 + i % 100, 2, 0, 0};
        write(recordingFileName(1'700'000'000 + i * 61),
              header(crc) + "1 championship\n" + body + modeLine(i % 3 == 0 ? "demo" : "championship") + endLine(end));
    }
    write("notes.txt", "mine");
    write("2026-13-99.vorec", header(111) + endLine({}));
    const std::vector<RecordingSummary> listed = recordingsOfLevels(dir_.string(), 111);
    ASSERT_EQ(listed.size(), 500u);
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const int i = 998 - 2 * static_cast<int>(k);  // newest first
        EXPECT_EQ(listed[k].fileName, recordingFileName(1'700'000'000 + i * 61));
        ASSERT_TRUE(listed[k].end);
        EXPECT_EQ(listed[k].end->score, 10LL * i);
        EXPECT_EQ(listed[k].mode, i % 3 == 0 ? "demo" : "championship");
    }
    EXPECT_EQ(recordingsOfLevels(dir_.string() + "/", 222).size(), 500u);
    EXPECT_TRUE(recordingsOfLevels(dir_.string(), 333).empty());
    EXPECT_TRUE(recordingsOfLevels((dir_ / "none").string(), 111).empty());
}

}  // namespace
}  // namespace vo::replay

namespace vo::replay {
namespace {

// The links beside a score file: a new row is the run's recording's, a row
// that stays keeps its link, a row that left the table takes its link along.
TEST(ScoreLinksTest, NewRowsLinkTheRunsRecordingAndOldRowsKeepTheirs) {
    const std::vector<ScoreRow> before = {{"Ada", 900}, {"Kim", 500}, {"", 0}};
    const std::vector<ScoreLink> links = {{900, "Ada", "a.vorec"}, {500, "Kim", "k.vorec"}, {1, "Gone", "g.vorec"}};
    const std::vector<ScoreRow> now = {{"Ada", 900}, {"Zoe", 700}, {"Kim", 500}};
    const std::vector<ScoreLink> after = linksAfter(links, before, now, "z.vorec");
    EXPECT_EQ(after,
              (std::vector<ScoreLink>{{900, "Ada", "a.vorec"}, {700, "Zoe", "z.vorec"}, {500, "Kim", "k.vorec"}}));
    EXPECT_EQ(recordingOfRow(after, {"Zoe", 700}), "z.vorec");
    EXPECT_EQ(recordingOfRow(after, {"Zoe", 701}), "");
    EXPECT_TRUE(linksAfter(links, before, now, "").size() == 2) << "a run without a recording links no new row";
    // The same name and score twice: the second is the new one.
    const std::vector<ScoreLink> twice = linksAfter(after, now, {{"Ada", 900}, {"Ada", 900}, {"Zoe", 700}}, "b.vorec");
    EXPECT_EQ(twice.size(), 3u);
    EXPECT_EQ(recordingOfRow(twice, {"Ada", 900}), "b.vorec") << "the newest link of a row counts";
}

TEST(ScoreLinksTest, TheFileReadsBackAndSkipsWhatItCannotRead) {
    const std::vector<ScoreLink> links = {{4120, "Ada \"A\" \xE9", "2026-12-18_01-45-00.vorec"}, {0, "", "x.vorec"}};
    EXPECT_EQ(readScoreLinks(scoreLinksText(links)), links);
    const std::string text =
        scoreLinksText(links) + "12 \"Kim\" ../up.vorec\nnonsense\n-5 \"Lee\" l.vorec\r\n5 Lee l.vorec\n";
    const std::vector<ScoreLink> read = readScoreLinks(text);
    ASSERT_EQ(read.size(), 3u) << "a file with a folder and a line that is no link are skipped";
    EXPECT_EQ(read[2], (ScoreLink{-5, "Lee", "l.vorec"}));
    EXPECT_EQ(scoreLinksPath("/d/score-castles.vo2"), "/d/score-castles.vo2.recordings");
}

}  // namespace
}  // namespace vo::replay
