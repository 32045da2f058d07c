// Recordings: a game played as the window plays it (a timer that fires while
// it runs, inputs at any moment, modal boxes that hold everything up) is
// recorded, then replayed by velmora-sim to the same end and the same score
// file. And recordings that cannot be used are refused with their reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/Errors.h"
#include "game/Game.h"
#include "replay/Recorder.h"
#include "replay/Recording.h"
#include "replay/RecordingFile.h"
#include "replay/RecordingSummary.h"
#include "replay/ReplayRunner.h"
#include "replay/ScoreLinks.h"
#include "replay/StepClock.h"
#include "tests/common/TempFolder.h"
#include "tests/sim/FixtureLevels.h"
#include "tests/sim/RunSim.h"
#include "tools/sim/Simulation.h"

namespace vo::replay {
namespace {

namespace fs = std::filesystem;
using game::Input;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// What the player does at a moment of the run, in milliseconds from its start.
struct Action {
    long long atMs;
    Input input;
};

// The window as far as recording goes: the game timer fires every interval
// while it runs, the player's inputs come at their moments, and a modal box
// holds the game up for a while (the timer's firings meanwhile reach no tick).
// It stamps and records exactly as the window program does.
class WindowLikeRun final : public game::Host {
public:
    WindowLikeRun(const fs::path& dir, std::uint32_t seed, std::optional<std::string> name)
        : game_(*this, dir.string() + "/", seed), name_(std::move(name)) {
        Recorder::Start start;
        start.seed = seed;
        start.levelsCrc = fileCrc((dir / "VO.lev").string());
        start.scoreLines = scoreFileLines((dir / "score.vo2").string());
        recorder_.emplace(start);
        game_.setInputObserver([this](const Input& in) { recorder_->taken(in, clock_.inputStep(now_)); });
        game_.setNameObserver([this](const game::NameAnswered& a) { recorder_->nameAnswered(a); });
    }

    // Plays the actions, then lets the clock run to `endMs`; returns the recording.
    std::string play(const std::vector<Action>& actions, long long endMs) {
        game_.start();
        started_ = true;
        clock_.timerChanged(false, game_.state().timerInterval, now_);
        recorder_->startUpDone(game_.state());
        auto next = actions.begin();
        for (;;) {
            const long long actionAt = next == actions.end() ? endMs : next->atMs;
            if (timerRunning_ && nextFiring_ <= actionAt && nextFiring_ <= endMs) {
                now_ = nextFiring_;
                nextFiring_ += interval_;
                const long long step = clock_.tickChance();
                game_.timerTick();
                const bool playStopped = recorder_->tickDone(step, game_.state());
                if (playStopped || (writeEveryMs > 0 && now_ - lastWriteOut_ >= writeEveryMs)) {
                    text_ += recorder_->takeText();
                    lastWriteOut_ = now_;
                }
                continue;
            }
            if (next == actions.end()) break;
            now_ = std::max(now_, next->atMs);
            game_.handle(next->input);
            ++next;
        }
        text_ += recorder_->takeText();
        return text_;
    }

    const game::Game& game() const { return game_; }
    const EndState& end() const { return recorder_->end(); }
    const std::string& mode() const { return recorder_->mode(); }
    int boxes = 0;
    // Writes out what gathered every so many milliseconds while the game
    // plays, as the window does; 0: only when play stands still.
    long long writeEveryMs = 0;

    void timerChanged(bool enabled, int intervalMs) override {
        if (enabled && !timerRunning_) nextFiring_ = now_ + intervalMs;
        timerRunning_ = enabled;
        interval_ = intervalMs;
        if (started_) clock_.timerChanged(enabled, intervalMs, now_);
    }
    void cursorChanged(bool) override {}
    void confinePointer() override {}
    void releasePointer() override {}
    // The player reads the box for three seconds; the timer's firings meanwhile
    // find the game inside a handler and run no tick.
    void showMessage(const std::string&) override { holdUp(); }
    void showError(const std::string&) override { holdUp(); }
    std::optional<std::string> askName(const std::string&) override { return name_; }
    void openWebSite() override {}
    void refresh() override {}

private:
    void holdUp() {
        ++boxes;
        now_ += 3000;
        while (timerRunning_ && nextFiring_ <= now_) nextFiring_ += interval_;
    }

    game::Game game_;
    std::optional<std::string> name_;
    std::optional<Recorder> recorder_;
    StepClock clock_;
    std::string text_;
    long long now_ = 0;
    bool started_ = false;
    bool timerRunning_ = false;
    int interval_ = 20;
    long long nextFiring_ = 0;
    long long lastWriteOut_ = 0;
};

// Runs a recording in `dir` as velmora-sim --replay does, once the score file is laid.
sim::SimResult replayIn(const fs::path& dir, const Recording& r) {
    sim::SimOptions o;
    o.dir = dir.string();
    o.seed = r.seed;
    o.name = r.name;
    o.events = r.events;
    o.checks = r.checks;
    o.steps = r.end.step;
    return sim::runSimulation(o);
}

class RecordingRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = folder_.path();
        for (const char* d : {"window", "sim"}) {
            fs::create_directories(base_ / d);
            sim::testing::writeFixtureLevels((base_ / d / "VO.lev").string());
        }
    }

    // Plays in the window's folder, replays the recording in the other one
    // (which starts as the window's did), and checks both ends and score files.
    Recording roundTrip(std::uint32_t seed, std::optional<std::string> name, const std::vector<Action>& actions,
                        long long endMs, int* boxes = nullptr) {
        const std::string before = fs::exists(window() / "score.vo2") ? readFile(window() / "score.vo2") : "";
        const bool hadScores = fs::exists(window() / "score.vo2");
        WindowLikeRun run(window(), seed, std::move(name));
        const std::string text = run.play(actions, endMs);
        if (boxes) *boxes = run.boxes;

        const Recording r = readRecording(text);
        EXPECT_EQ(r.end, run.end());
        // The list of recordings reads the same end from the last lines alone,
        // and the mode in play at the end.
        const fs::path file = base_ / "listed.vorec";
        writeFile(file, text);
        const std::optional<RecordingSummary> listed = summarizeRecording(file.string());
        EXPECT_TRUE(listed && listed->end == r.end && listed->levelsCrc == r.levelsCrc);
        EXPECT_TRUE(listed && listed->mode == run.mode() && !listed->mode.empty());
        text_ = text;
        if (hadScores) writeFile(simDir() / "score.vo2", before);
        layRecordedScoreFile((simDir() / "score.vo2").string(), r.scoreLines);
        EXPECT_EQ(fileCrc((simDir() / "VO.lev").string()), r.levelsCrc);
        const sim::SimResult replayed = replayIn(simDir(), r);
        EXPECT_EQ(replayed.end, r.end) << text;
        EXPECT_FALSE(replayed.drift) << "drifts at step " << replayed.drift->step << "\n" << text;
        EXPECT_EQ(readFile(simDir() / "score.vo2"), readFile(window() / "score.vo2"));
        return r;
    }
    int endLines() const {
        int n = 0;
        for (std::size_t at = text_.find("# end "); at != std::string::npos; at = text_.find("# end ", at + 1)) ++n;
        return n;
    }
    fs::path window() const { return base_ / "window"; }
    fs::path simDir() const { return base_ / "sim"; }
    vo::test::TempFolder folder_{"rec"};
    fs::path base_;
    std::string text_;
};

using game::Arrow;
using game::FocusLost;
using game::Mode;
using game::ModeClicked;
using game::MouseButton;
using game::PlayfieldPressed;
using game::PointerMoved;
using game::SpinnerClicked;

PlayfieldPressed left() { return PlayfieldPressed{MouseButton::Left}; }
PlayfieldPressed right() { return PlayfieldPressed{MouseButton::Right}; }

// A Championship game played to its end: the paddle chases the ball for a
// while, a pause, focus lost in the middle of play, lost balls each followed
// by a long wait, and the "GAME OVER" box held open for seconds.
TEST_F(RecordingRoundTrip, ChampionshipToGameOverWithPausesAndLostBalls) {
    std::vector<Action> actions = {{500, ModeClicked{Mode::Championship}}, {700, PointerMoved{300}}, {1300, left()}};
    for (long long t = 1400; t < 9000; t += 37) actions.push_back({t, PointerMoved{static_cast<int>(100 + t % 430)}});
    actions.push_back({4001, right()});
    actions.push_back({4002, PointerMoved{5}});
    actions.push_back({6500, left()});
    actions.push_back({7000, FocusLost{}});
    actions.push_back({7000, PointerMoved{-20000}});
    actions.push_back({8100, PlayfieldPressed{MouseButton::Middle}});
    actions.push_back({9500, PointerMoved{-20000}});
    std::stable_sort(actions.begin(), actions.end(), [](const Action& a, const Action& b) { return a.atMs < b.atMs; });
    // Each lost ball waits; a left click goes on, until the game is over.
    for (long long t = 12000; t < 60000; t += 4000) actions.push_back({t, left()});
    int boxes = 0;
    const Recording r = roundTrip(11, std::string("Ada Lovelace"), actions, 62000, &boxes);
    EXPECT_EQ(boxes, 1) << "the game ends with its box";
    EXPECT_EQ(r.end.lives, 0);
    EXPECT_EQ(r.name, "Ada Lovelace");
    EXPECT_TRUE(fs::exists(simDir() / "score.vo2"));
    EXPECT_NE(readFile(simDir() / "score.vo2").find("Ada Lovelace"), std::string::npos);
}

// Demo mode draws its own levels, at its own interval; a right click pauses
// it and a left click goes on; Free Level and the spinner afterwards.
TEST_F(RecordingRoundTrip, DemoWithItsLevelDrawsAndAPause) {
    const std::vector<Action> actions = {
        {100, ModeClicked{Mode::Demo}},
        {30000, right()},
        {33000, left()},
        {120000, ModeClicked{Mode::FreeLevel}},
        {120500, SpinnerClicked{Arrow::Up}},
        {121000, SpinnerClicked{Arrow::Down}},
    };
    writeFile(
        window() / "score.vo2", "Greta           00000004\r\n" + [] {
            std::string rows;
            for (int i = 0; i < 10; ++i)
                rows += "Row " + std::to_string(i) + "           0000" + std::to_string(9000 - i) + "\r\n";
            return rows;
        }());
    // Nine levels in ten have no bricks: Demo mode leaves them at once for
    // another one that it draws.
    for (const fs::path& dir : {window(), simDir()}) {
        std::string levels = readFile(dir / "VO.lev");
        for (std::size_t level = 1; level <= static_cast<std::size_t>(levels::kLevelCount); ++level) {
            if (level % 10 == 0) continue;
            std::array<std::uint8_t, levels::kRecordSize> empty{};
            levels::LevelData{}.toRecord(empty);
            levels.replace((level - 1) * levels::kRecordSize, levels::kRecordSize,
                           reinterpret_cast<const char*>(empty.data()), empty.size());
        }
        writeFile(dir / "VO.lev", levels);
    }
    const Recording r = roundTrip(20261215, std::nullopt, actions, 122000);
    EXPECT_EQ(r.scoreLines.size(), 11u);
    EXPECT_EQ(r.scoreLines[0], "Greta           00000004");
    EXPECT_EQ(r.name, "Greta") << "Cancel answers with the name offered";
    EXPECT_GE(endLines(), 3) << "Demo's own level changes write the recording out";
    EXPECT_GE(r.end.step, 120000 / 15 - 10) << "a step for every 15 ms of Demo mode, the pause's included";
    EXPECT_LE(r.end.step, 120000 / 15);
    EXPECT_GT(std::count_if(r.events.begin(), r.events.end(),
                            [](const ScriptEvent& e) { return e.kind == EventKind::Right; }),
              0);
}

// Levels cleared in Championship mode (levels without bricks are cleared at
// their first tick): each level change enters the score and writes the
// recording out.
// The recorder checks the game's state every 100 steps; a replay that comes
// to another state says at which step, however it came there.
TEST_F(RecordingRoundTrip, AReplayThatDriftsSaysWhere) {
    const std::vector<Action> actions = {{100, ModeClicked{Mode::Demo}}};
    const Recording r = roundTrip(3, std::string("Kim"), actions, 40000);
    ASSERT_GE(r.checks.size(), 10u);
    for (std::size_t k = 0; k < r.checks.size(); ++k) {
        EXPECT_EQ(r.checks[k].step, static_cast<long long>(k + 1) * kCheckEvery) << "the Demo ticks at every step";
    }
    auto replay = [&](std::vector<ScriptEvent> events, std::vector<StateCheck> checks) {
        fs::remove(simDir() / "score.vo2");
        layRecordedScoreFile((simDir() / "score.vo2").string(), r.scoreLines);
        sim::SimOptions o;
        o.dir = simDir().string();
        o.seed = r.seed;
        o.name = r.name;
        o.events = std::move(events);
        o.checks = std::move(checks);
        o.steps = r.end.step;
        return sim::runSimulation(o).drift;
    };
    // A check written down wrongly is found at its own step.
    std::vector<StateCheck> wrong = r.checks;
    wrong[4].crc ^= 1;
    const auto atCheck = replay(r.events, wrong);
    ASSERT_TRUE(atCheck);
    EXPECT_EQ(atCheck->step, wrong[4].step);
    EXPECT_EQ(atCheck->recorded, wrong[4].crc);
    // An input the recording never had (a pointer move in step 250) is found
    // at the first check after it, not only at the end.
    std::vector<ScriptEvent> events = r.events;
    events.push_back({250, EventKind::Mouse, 17});
    const auto atInput = replay(events, r.checks);
    ASSERT_TRUE(atInput);
    EXPECT_EQ(atInput->step, 300);
    EXPECT_NE(StepRunner::driftText(*atInput).find("step 300"), std::string::npos);
}

TEST_F(RecordingRoundTrip, ChampionshipLevelChanges) {
    std::array<std::uint8_t, levels::kRecordSize> record{};
    levels::LevelData{}.toRecord(record);
    for (const fs::path& dir : {window(), simDir()}) {
        std::ofstream out(dir / "VO.lev", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < levels::kLevelCount; ++i) {
            out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
        }
    }
    std::vector<Action> actions = {{100, ModeClicked{Mode::Championship}}};
    for (long long t = 1000; t <= 5000; t += 1000) {
        actions.push_back({t, PointerMoved{static_cast<int>(t / 10)}});
        actions.push_back({t + 1, left()});
    }
    const Recording r = roundTrip(5, std::string("Kim"), actions, 6000);
    EXPECT_EQ(r.end.level, 6) << "five levels cleared";
    EXPECT_EQ(r.end.score, 5 * 200) << "the two spare lives counted at each level's end";
    EXPECT_EQ(endLines(), 5) << "written out at each level change, and nothing new at the end";
}

// The window writes its recording out as it goes, a piece every couple of
// seconds of play. Such a recording replays to the same end as one written
// only when play stands still; and cut at any byte (a kill in the middle of a
// write, a power cut) it reads as if cut at the line end before, and replays
// to its last whole line without drifting.
TEST_F(RecordingRoundTrip, WrittenAsItGoesAndCutAtAnyByte) {
    std::vector<Action> actions = {{100, ModeClicked{Mode::Demo}}};
    for (long long t = 300; t < 30000; t += 450) actions.push_back({t, PointerMoved{static_cast<int>(t % 600)}});
    actions.push_back({12000, right()});
    actions.push_back({14000, left()});
    const Recording atStops = roundTrip(77, std::string("Kim"), actions, 30000);
    const int stopsEndLines = endLines();

    fs::remove(window() / "score.vo2");
    WindowLikeRun run(window(), 77, std::string("Kim"));
    run.writeEveryMs = kWriteOutEveryMs;
    const std::string asItGoes = run.play(actions, 30000);
    text_ = asItGoes;
    EXPECT_GE(endLines(), stopsEndLines + 10) << "a piece every two seconds of thirty";
    const Recording whole = readRecording(asItGoes);
    EXPECT_FALSE(whole.cutShort());
    EXPECT_EQ(whole.end, atStops.end);
    EXPECT_EQ(whole.checks, atStops.checks);
    ASSERT_EQ(whole.events.size(), atStops.events.size());
    for (std::size_t i = 0; i < whole.events.size(); ++i) {
        EXPECT_EQ(whole.events[i].step, atStops.events[i].step);
        EXPECT_EQ(whole.events[i].kind, atStops.events[i].kind);
        EXPECT_EQ(whole.events[i].value, atStops.events[i].value);
    }

    auto read = [](const std::string& text) -> std::variant<Recording, std::string> {
        try {
            return readRecording(text);
        } catch (const RecordingError& e) {
            return std::string(e.what());
        }
    };
    std::size_t lineEnds = 0;
    for (std::size_t k = 0; k <= asItGoes.size(); ++k) {
        const std::string cut = asItGoes.substr(0, k);
        const std::size_t lastLineEnd = cut.rfind('\n');
        const std::string atLineEnd = lastLineEnd == std::string::npos ? "" : cut.substr(0, lastLineEnd + 1);
        const auto got = read(cut);
        const auto expected = read(atLineEnd);
        if (k == 0) continue;  // an empty file is no recording at all
        ASSERT_EQ(got.index(), expected.index()) << "cut after byte " << k;
        if (const auto* error = std::get_if<std::string>(&got)) {
            EXPECT_NE(error->find("within its header"), std::string::npos) << *error;
            EXPECT_LT(k, asItGoes.find("# end ")) << "only the first piece's header can be cut so";
            continue;
        }
        const Recording& r = std::get<Recording>(got);
        const Recording& e = std::get<Recording>(expected);
        EXPECT_EQ(r.end, e.end) << k;
        EXPECT_EQ(r.checks, e.checks) << k;
        ASSERT_EQ(r.events.size(), e.events.size()) << k;
        EXPECT_EQ(r.cutShort(), cut.size() != atLineEnd.size() || e.cutShort()) << k;
        ASSERT_LE(r.events.size(), whole.events.size());
        for (std::size_t i = 0; i < r.events.size(); ++i) EXPECT_EQ(r.events[i].step, whole.events[i].step);
        EXPECT_LE(r.end.step, whole.end.step);
        // At every few line ends, and the last: replayed up to its last whole
        // line with every check it holds met.
        if (cut.size() != atLineEnd.size() || (lineEnds++ % 8 != 0 && k != asItGoes.size())) continue;
        fs::remove(simDir() / "score.vo2");
        layRecordedScoreFile((simDir() / "score.vo2").string(), r.scoreLines);
        const sim::SimResult replayed = replayIn(simDir(), r);
        EXPECT_FALSE(replayed.drift) << "cut after byte " << k;
        EXPECT_EQ(replayed.end.step, r.end.step);
        if (!r.cutShort()) {
            EXPECT_EQ(replayed.end, r.end) << "cut after byte " << k;
        }
    }
    EXPECT_GE(lineEnds, 80u);
}

// The step clock: steps pass with the timer's firings, and with the clock
// alone while it stands still.
TEST(StepClockTest, CountsChancesForATick) {
    StepClock c;
    c.timerChanged(false, 20, 0);
    EXPECT_EQ(c.inputStep(10), 1);
    EXPECT_EQ(c.inputStep(1000), 51) << "a pause keeps its length";
    c.timerChanged(true, 20, 1005);
    EXPECT_EQ(c.inputStep(5000), 51) << "inputs while it runs wait for the next firing";
    EXPECT_EQ(c.tickChance(), 51) << "the first tick is in the step of the input that started it";
    EXPECT_EQ(c.tickChance(), 52);
    c.timerChanged(false, 20, 2000);
    EXPECT_EQ(c.inputStep(2019), 53);
    EXPECT_EQ(c.inputStep(2040), 55);
    c.timerChanged(false, 15, 2040);
    EXPECT_EQ(c.inputStep(2070), 57) << "at the new interval from its change";
    EXPECT_EQ(c.inputStep(100), 57) << "never back";
}

// Recordings that cannot be used, each refused with its line or reason.
TEST(RecordingReadTest, DamagedCutAndForeignRecordingsAreRefused) {
    const std::string head = "# velmora recording 1\n# seed 5\n# name \"Kim\"\n# levels 123\n";
    const std::string end = "# end {\"step\":10,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4}\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a velmora recording"},
        {"1 left\n", "not a velmora recording"},
        {"\x89PNG\r\n\x1a\n", "not a velmora recording"},
        {"# velmora recording 2\n" + head.substr(22) + end, "line 1: a recording of another version"},
        {head, "no '# end' line"},
        {head + "3 left\n5 mou\n" + end, "recording line 6: unknown event 'mou'"},
        {"# velmora recording 1\n# seed 5\n# na", "cut short at line 3, within its header"},
        {"# velmora rec", "cut short at line 1, within its header"},
        {head + "3 left\n2 left\n" + end, "recording line 6: STEP goes back"},
        {head + "3 mouse 10001\n" + end, "recording line 5"},
        {"# velmora recording 1\n# name \"Kim\"\n# levels 1\n" + end, "no '# seed' line"},
        {"# velmora recording 1\n# seed 1\n# levels 1\n" + end, "no '# name' line"},
        {"# velmora recording 1\n# seed 1\n# name \"\"\n" + end, "no '# levels' line"},
        {head + "# seed 6\n" + end, "line 5: a second '# seed' line"},
        {"# velmora recording 1\n# seed -1\n# name \"\"\n# levels 1\n" + end, "line 2: 'seed' takes a whole number"},
        {"# velmora recording 1\n# seed 4294967296\n# name \"\"\n# levels 1\n" + end, "line 2"},
        {"# velmora recording 1\n# seed 1\n# name Kim\n# levels 1\n" + end, "line 3: the name is not a JSON string"},
        {"# velmora recording 1\n# seed 1\n# name \"K\\u0100\"\n# levels 1\n" + end, "line 3"},
        {"# velmora recording 1\n# seed 1\n# name \"K\\\"\n# levels 1\n" + end, "line 3"},
        {head + "# score \"abc\n" + end, "line 5: the score line is not a JSON string"},
        {head + "3 left\n# score \"x\"\n" + end, "line 6: a header line after the events"},
        {head + "# end {\"step\":10}\n", "line 5: the end line is not"},
        {head + "# end {\"step\":1,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4,\"x\":1}\n",
         "line 5: the end line is not"},
        {head + "# end {\"step\":-1,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4}\n",
         "line 5: the end step is out of range"},
        {head + "2000000001 left\n" + end, "line 5: the step is out of range"},
        {head + "3 left\n2000000001 left\n", "line 6: the step is out of range"},
        {head + "# end {\"step\":99999999999,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4}\n",
         "line 5: the end step is out of range"},
        {head + end + "# end {\"step\":9,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4}\n",
         "line 6: the end step goes back"},
        {head + "# end {\"step\":1,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4294967296}\n",
         "line 5: the end line is not"},
        {head + "# check 100\n" + end, "line 5: the check line is not"},
        {head + "# check 0 5\n" + end, "line 5: the check line is not"},
        {head + "# check 100 4294967296\n" + end, "line 5: the check line is not"},
        {head + "# check 100 -1\n" + end, "line 5: the check line is not"},
        {head + "# check 100 5\n# check 100 6\n" + end, "line 6: the check step does not go forward"},
        {head + "# check 100 5\n# score \"x\"\n" + end, "line 6: a header line after the events"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            (void)readRecording(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what() << "\nfor: " << text;
            // The line a cut came at is handed on as a number too, for the
            // window's own words; no other fault carries one.
            const std::size_t cut = std::string(e.what()).find("cut short at line ");
            const std::size_t line = cut == std::string::npos ? 0 : std::stoul(std::string(e.what()).substr(cut + 18));
            EXPECT_EQ(e.cutShortAtLine(), line) << e.what();
        }
    }
}

// A recording that cannot be shown is refused with the reason the window
// words its box by: unreadable, damaged (with the line a cut came at), or
// recorded with other levels (with both CRCs).
TEST(RecordingReadTest, OpeningARecordingToReplaySaysWhyItCannot) {
    vo::test::TempFolder folder("open");
    const std::string levels = (folder / "VO.lev").string();
    sim::testing::writeFixtureLevels(levels);
    const std::uint32_t crc = fileCrc(levels);
    const std::string head = "# velmora recording 1\n# seed 5\n# name \"Kim\"\n# levels " + std::to_string(crc) + "\n";
    const std::string end = "# end {\"step\":10,\"score\":0,\"level\":1,\"lives\":2,\"bricksLeft\":3,\"brickMap\":4}\n";
    const std::string other =
        "# velmora recording 1\n# seed 5\n# name \"Kim\"\n# levels " + std::to_string(crc + 1) + "\n";
    using Reason = replay::ReplayRefused::Reason;
    const struct {
        const char* what;
        std::optional<std::string> text;  // none: no file at all
        Reason reason;
        std::size_t cutAt;
    } cases[] = {
        {"no file", std::nullopt, Reason::Unreadable, 0},
        {"cut within the header", "# velmora recording 1\n# seed 5\n# na", Reason::Damaged, 3},
        {"the header alone", head, Reason::Damaged, 5},
        {"a damaged line", head + "3 mou\n" + end, Reason::Damaged, 0},
        {"another level file", other + end, Reason::OtherLevels, 0},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / "r.txt").string();
        std::filesystem::remove(path);
        if (c.text) std::ofstream(path, std::ios::binary) << *c.text;
        try {
            (void)replay::openRecording(path, levels);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const replay::ReplayRefused& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.what << ": " << e.what();
            EXPECT_EQ(e.cutShortAtLine, c.cutAt) << c.what << ": " << e.what();
            if (c.reason == Reason::OtherLevels) {
                EXPECT_EQ(e.levelsCrc, crc);
                EXPECT_EQ(e.recordedLevelsCrc, crc + 1);
            }
        }
    }
    // Cut after its first input, it is shown up to its last whole line.
    const std::string path = (folder / "r.txt").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << head + "3 left\n" + end + "12 mou";
    EXPECT_TRUE(replay::openRecording(path, levels).cutShort());
}

TEST(RecordingReadTest, ReadsWhatTheRecorderWrites) {
    const std::vector<std::string> scores = {"Zo\xEB \"the\" \\ best\t00000002", "", "\r"};
    std::string text = headerText(4294967295u, std::string("\x01 Mister\xFF", 9), 77, scores);
    text += "# a comment of someone's\n\n1 mouse -10000\n1 left\n";
    text += checkLine({1, 4294967295u});
    text += endLine({1, 5, 2, 3, 4, 4294967295u});
    text += "7 demo\n";
    text += checkLine({100, 0});
    text += endLine({9, 999999999, 100, 999, -1, 0});
    // A recording edited on another system reads alike.
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& t : {text, crlf}) {
        const Recording r = readRecording(t);
        EXPECT_EQ(r.seed, 4294967295u);
        EXPECT_EQ(r.name, std::string("\x01 Mister\xFF", 9));
        EXPECT_EQ(r.levelsCrc, 77u);
        EXPECT_EQ(r.scoreLines, scores);
        ASSERT_EQ(r.events.size(), 3u);
        EXPECT_EQ(r.events[0].value, -10000);
        EXPECT_EQ(r.events[2].kind, EventKind::Demo);
        EXPECT_EQ(r.end, (EndState{9, 999999999, 100, 999, -1, 0})) << "the last end line counts";
        EXPECT_EQ(r.checks, (std::vector<StateCheck>{{1, 4294967295u}, {100, 0}}));
    }
    EXPECT_EQ(readJsonText("\"\\u00e9\\/\\n\""), std::string("\xE9/\n"));
    EXPECT_FALSE(readJsonText("\"\xC3\xA9\"")) << "bytes beyond 126 only as \\u00XX";
}

// The folder of recordings: named by the start, a second run in the same
// second beside the first, the newest kept, other files left alone.
TEST(RecordingFileTest, NamesTheRunsAndKeepsTheNewest) {
    const vo::test::TempFolder folder("recfile");
    const fs::path dir = folder.path();
    fs::create_directories(dir / "replays");
    writeFile(dir / "replays" / "notes.txt", "mine");
    writeFile(dir / "replays" / "2020-01-01_00-00-00.vorec.bak", "mine too");
    const std::time_t t0 = 1'700'000'000;
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        RecordingFile f(dir.string() + "/", t0 + (i < 3 ? 0 : i), 4);
        f.append("run " + std::to_string(i) + "\n");
        paths.push_back(f.path());
    }
    EXPECT_EQ(fs::path(paths[0]).filename().string(), recordingFileName(t0));
    EXPECT_EQ(fs::path(paths[1]).filename().string(), recordingFileName(t0, 2));
    const std::vector<std::string> kept = recordingsIn((dir / "replays").string());
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept.front(), recordingFileName(t0, 2)) << "the oldest went";
    EXPECT_EQ(readFile(paths[4]), "run 4\n");
    EXPECT_TRUE(fs::exists(dir / "replays" / "notes.txt"));
    EXPECT_TRUE(fs::exists(dir / "replays" / "2020-01-01_00-00-00.vorec.bak"));
    const std::string name = recordingFileName(t0);
    EXPECT_EQ(name.size(), std::string("YYYY-MM-DD_HH-MM-SS.vorec").size());
    // A recording that made a high-score row (of any set) stays beside the newest.
    writeFile(dir / "score-caves.vo2.recordings", scoreLinksText({{900, "Ada", kept[0]}}));
    for (int i = 5; i < 8; ++i) RecordingFile(dir.string() + "/", t0 + i, 4).append("run\n");
    const std::vector<std::string> after = recordingsIn((dir / "replays").string());
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after.front(), kept[0]) << "the linked one stays";
    EXPECT_EQ(after[1], recordingFileName(t0 + 4));
}

// The level file's CRC, read a block at a time, is the CRC of all its bytes:
// across block edges, for an empty file, and for one that is not there.
TEST(RecordingFileTest, LevelFileCrcCoversEveryByte) {
    const vo::test::TempFolder folder("reccrc");
    const fs::path dir = folder.path();
    fs::create_directories(dir);
    std::string bytes;
    for (int i = 0; i < 65536 * 3 + 17; ++i) bytes += static_cast<char>((i * 7919) >> 3);
    for (const std::size_t size : {std::size_t{0}, std::size_t{65536}, bytes.size()}) {
        writeFile(dir / "VO.lev", bytes.substr(0, size));
        EXPECT_EQ(fileCrc((dir / "VO.lev").string()), crcOf(bytes.substr(0, size))) << size << " bytes";
    }
    EXPECT_EQ(fileCrc((dir / "none.lev").string()), crcOf(std::string()));
}

// A recording outlives its file and its folder being removed during the run:
// the next piece makes them again and writes the recording whole. Where the
// folder cannot be made again, the piece fails and names it.
TEST(RecordingFileTest, MakesItsFileAgainWhenRemoved) {
    const vo::test::TempFolder folder("recgone");
    const fs::path dir = folder.path();
    fs::create_directories(dir);
    const std::time_t t0 = 1'700'000'000;
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> remove;
    };
    const Case cases[] = {
        {"the file", [](const std::string& file) { fs::remove(file); }},
        {"the folder", [&dir](const std::string&) { fs::remove_all(dir / "replays"); }},
        {"the file, replaced by a rename",
         [](const std::string& file) {
             writeFile(file + ".new", "not the game's");
             fs::rename(file + ".new", file);
             fs::remove(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFile f(dir.string() + "/", t0);
        f.append("header\n");
        f.append("level 1\n");
        c.remove(f.path());
        f.append("level 2\n");
        EXPECT_EQ(readFile(f.path()), "header\nlevel 1\nlevel 2\n");
        f.append("end\n");
        EXPECT_EQ(readFile(f.path()), "header\nlevel 1\nlevel 2\nend\n");
        EXPECT_EQ(f.remade(), 1);
        fs::remove(f.path());
    }
    RecordingFile f(dir.string() + "/", t0);
    f.append("header\n");
    EXPECT_EQ(f.remade(), 0) << "a file still there is written in place";
    fs::remove_all(dir);
    try {
        f.append("level 1\n");
        ADD_FAILURE() << "the folder's folder is gone: nothing can be made";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.path(), (dir / "replays").string() + "/");
        EXPECT_EQ(e.systemError(), ENOENT);
    }
}

// A replay lays the recorded score file, or keeps an equal one, and refuses
// to run over a player's different scores.
TEST(RecordingFileTest, ReplayNeverWritesOverOtherScores) {
    const fs::path dir = fs::temp_directory_path() / ("vo-recscore-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "score.vo2").string();
    layRecordedScoreFile(path, {});
    EXPECT_FALSE(fs::exists(path)) << "none recorded, none laid";
    layRecordedScoreFile(path, {"a", "b"});
    EXPECT_EQ(readFile(path), "a\r\nb\r\n");
    writeFile(path, "a\nb");
    EXPECT_NO_THROW(layRecordedScoreFile(path, {"a", "b"})) << "the same lines, other line ends";
    EXPECT_EQ(scoreFileLines(path), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(layRecordedScoreFile(path, {"a", "c"}), RecordingError);
    EXPECT_EQ(readFile(path), "a\nb") << "untouched";
    writeFile(path, "");
    EXPECT_EQ(scoreFileLines(path), std::vector<std::string>{""}) << "an empty file is not a missing one";
}

// velmora-sim --replay: a good recording runs to its end and lays the score
// file first; what cannot be used is exit 2 with its reason, and writes nothing.
TEST(SimProgramReplay, RunsGoodRecordingsAndRefusesTheRest) {
    const vo::test::TempFolder folder("simreplay");
    const fs::path dir = folder.path();
    fs::create_directories(dir / "game");
    sim::testing::writeFixtureLevels((dir / "game" / "VO.lev").string());
    const std::uint32_t crc = fileCrc((dir / "game" / "VO.lev").string());
    std::vector<std::string> table(11, "................00000000");
    table[0] = "Ann             00000001";
    // The end that the run reaches, found by running it in a folder of its own.
    fs::create_directories(dir / "copy");
    fs::copy_file(dir / "game" / "VO.lev", dir / "copy" / "VO.lev");
    layRecordedScoreFile((dir / "copy" / "score.vo2").string(), table);
    sim::SimOptions o;
    o.dir = (dir / "copy").string();
    o.seed = 9;
    o.name = "Ann";
    o.events = parseInputScript("1 free\n2 left\n");
    o.steps = 30;
    const EndState end = sim::runSimulation(o).end;
    const std::string good = headerText(9, "Ann", crc, table) + "1 free\n2 left\n" + endLine(end);
    auto recording = [&](const std::string& name, const std::string& text) {
        writeFile(dir / name, text);
        return (dir / name).string();
    };
    auto runSim = [&](const std::string& args, std::string& output) {
        vo::sim::test::SimRunResult run = vo::sim::test::runSimProgram("--dir " + (dir / "game").string() + " " + args);
        output = std::move(run.output);
        return run.status;
    };
    const std::pair<std::string, std::string> refused[] = {
        {"--replay " + recording("foreign.vorec", "1 left\n"), "not a velmora recording"},
        {"--replay " + recording("levels.vorec", headerText(9, "Ann", crc + 1, {}) + endLine({})), "level file"},
        {"--replay " + (dir / "missing.vorec").string(), "cannot read"},
        {"--replay " + recording("good.vorec", good) + " --seed 3", "--seed"},
        {"--replay " + (dir / "good.vorec").string() + " --steps 3", "--steps"},
        {"--replay " + (dir / "good.vorec").string() + " --input x", "--input"},
        {"--replay " + (dir / "good.vorec").string() + " --name x", "--name"},
    };
    std::string output;
    for (const auto& [args, expected] : refused) {
        EXPECT_EQ(runSim(args, output), 2) << args << ": " << output;
        EXPECT_NE(output.find(expected), std::string::npos) << args << ": " << output;
        EXPECT_FALSE(fs::exists(dir / "game" / "score.vo2")) << args;
    }
    // A player's own different scores are never written over.
    writeFile(dir / "game" / "score.vo2", "Bob             00000001\r\n");
    EXPECT_EQ(runSim("--replay " + (dir / "good.vorec").string(), output), 2) << output;
    EXPECT_NE(output.find("never writes over"), std::string::npos) << output;
    EXPECT_EQ(readFile(dir / "game" / "score.vo2"), "Bob             00000001\r\n");

    fs::remove(dir / "game" / "score.vo2");
    EXPECT_EQ(runSim("--replay " + (dir / "good.vorec").string() + " --trace -", output), 0) << output;
    EXPECT_NE(output.find("{\"end\": true, \"step\": 30, \"playerName\": \"Ann\""), std::string::npos) << output;
    EXPECT_EQ(output.find("ends otherwise"), std::string::npos) << output;
    EXPECT_EQ(readFile(dir / "game" / "score.vo2"), readFile(dir / "copy" / "score.vo2"));

    // A recording cut short replays to its last whole line and says where it was cut.
    fs::remove(dir / "game" / "score.vo2");
    EXPECT_EQ(
        runSim("--replay " + recording("cut.vorec", headerText(9, "Ann", crc, table) + "1 free\n2 le") + " --trace -",
               output),
        0)
        << output;
    EXPECT_NE(output.find("cut short at line 17"), std::string::npos) << output;
    EXPECT_NE(output.find("{\"end\": true, \"step\": 1,"), std::string::npos) << output;
    EXPECT_EQ(output.find("ends otherwise"), std::string::npos) << output;

    // A replay that does not reach the recorded end says so.
    fs::remove(dir / "game" / "score.vo2");
    const std::string drifted = headerText(9, "Ann", crc, table) + endLine({0, 5, 1, 2, 0, 0});
    EXPECT_EQ(runSim("--replay " + recording("drift.vorec", drifted), output), 0) << output;
    EXPECT_NE(output.find("the replay ends otherwise than the recording"), std::string::npos) << output;

    // A check that differs ends the run with exit 1, naming the step.
    fs::remove(dir / "game" / "score.vo2");
    const std::string checked =
        headerText(9, "Ann", crc, table) + "1 free\n2 left\n" + checkLine({20, 12345}) + endLine(end);
    EXPECT_EQ(runSim("--replay " + recording("checked.vorec", checked), output), 1) << output;
    EXPECT_NE(output.find("drifts from the recording at step 20"), std::string::npos) << output;
}

}  // namespace
}  // namespace vo::replay
