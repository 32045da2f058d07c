/*
 * Drives whole runs of the game through its handlers and timer ticks, and checks the game state,
 * the picture, the files and what the host was told. Most tests let the fixture write the level
 * file and start the game, then set the state by hand just before the tick under test, so one tick
 * shows one rule. Start-up has to come first, as the state and playfield belong to the game it
 * creates. Random draws are made predictable by seeding the generator with the state that leads to
 * the wanted one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/Game.h"
#include "tests/game/GameFixture.h"

namespace vo::game {
namespace {

using testing::GameFixture;

// Binary mode keeps the "\r\n" line ends as they are on disk, so the byte offsets and sizes in the
// tests hold. A file that can't be opened gives an empty string, which then fails the comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The generator state that steps to `target` (134775813 * 3645876429 = 1 mod 2^32).
std::uint32_t stateBefore(std::uint32_t target) { return (target - 1u) * 3645876429u; }

// The state whose next draw is 0 for any n.
std::uint32_t stateBeforeZero() { return stateBefore(0); }

// Checks the arithmetic the demo tests rest on. A step multiplies by 134775813 and adds 1; for
// target 0 the helper gives 649090867, whose product is -1 mod 2^32, and adding 1 makes 0.
TEST(RandomTest, ZeroStepHelperIsRight) {
    Random r;
    r.seed(stateBeforeZero());
    EXPECT_EQ(r.next(43), 0u);
    EXPECT_EQ(r.state(), 0u);
}

// The start helper writes the level file first, so of the game's files just the score file is
// missing here.
TEST_F(GameFixture, FirstStartInAnEmptyFolder) {
    Game& g = start();
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(host_.nameQuestions, 1);
    ASSERT_EQ(host_.prefills.size(), 1u);
    EXPECT_EQ(host_.prefills[0], "");
    const std::string file = readFile(scoreFile());
    EXPECT_EQ(file.substr(0, 26), "Mister X        00000001\r\n");
    // One line for the player and ten for the scores, each 16 characters of name, 8 digits and the
    // two line-end bytes, which makes 26.
    EXPECT_EQ(file.size(), 11u * 26u);
    const GameState& s = g.state();
    const display::Playfield& pf = g.playfield();
    EXPECT_FALSE(s.timerEnabled);
    EXPECT_EQ(s.timerInterval, 20);
    EXPECT_EQ(s.levelDisplay.value(), 1);
    EXPECT_EQ(s.livesDisplay.value(), 2);
    EXPECT_EQ(s.modeLights, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(s.spinnerVisible);
    EXPECT_EQ(pf.layerCount(), 35);
    EXPECT_EQ(s.bricksLeft, 1);
    EXPECT_EQ(s.ballsInPlay, 1);
    EXPECT_TRUE(s.balls.ballActive[1]);
    EXPECT_FALSE(s.balls.ballActive[2]);
    EXPECT_EQ(s.balls.ballSpeedClass[1], 4);
    // The start-up rectangle spans 48, from 291 to 339. Once the game places the paddle itself,
    // the later tests expect right = left + 47 for the same paddle width.
    EXPECT_EQ(pf.layer(kPaddleLayer).location(), (display::FloatRect{291, 504, 339, 523}));
    for (int row = 0; row < scores::kRows; ++row) EXPECT_EQ(s.highScoreShown(row), 0);
    EXPECT_EQ(s.highScores.panel()[0].name, "................");
    // Activation again (a dialog closed, another program left) runs nothing.
    game_->start();
    EXPECT_EQ(host_.nameQuestions, 1);
}

TEST_F(GameFixture, CancelKeepsTheStoredName) {
    {
        // The inner block closes the stream, so the whole file is on disk before the game reads
        // it. The digits after the player's name are the best level, 7 here.
        std::ofstream out(scoreFile(), std::ios::binary);
        out << "Anna            00000007\r\n";
        for (int i = 0; i < 10; ++i) out << "Bob             00000100\r\n";
    }
    // An empty optional stands for a cancelled name box; the stored name was offered as the
    // prefill and must still be in the file afterwards.
    host_.nameAnswer = std::nullopt;
    start();
    EXPECT_EQ(host_.prefills[0], "Anna");
    EXPECT_EQ(readFile(scoreFile()).substr(0, 24), "Anna            00000007");
    EXPECT_EQ(state().highScores.bestLevel(), 7);
}

TEST_F(GameFixture, DamagedScoreFileIsKeptAsideAndTheGamePlaysOn) {
    const std::string damaged = "Anna            00000003\r\nBob             00000100\r\nbad line\r\n";
    {
        std::ofstream out(scoreFile(), std::ios::binary);
        out << damaged;
    }
    start();
    ASSERT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(host_.errors[0], "'' is not a valid integer value.");
    // The copy must match byte for byte, because the score file itself is written anew during the
    // same start.
    EXPECT_EQ(readFile(scoreFile() + ".bak"), damaged);
    EXPECT_EQ(host_.nameQuestions, 1);
    // Rows are 26 bytes apart. The one at offset 26 was read before the bad line and is kept; the
    // bad one at offset 52 becomes an empty entry of dots and zeros.
    const std::string file = readFile(scoreFile());
    EXPECT_EQ(file.substr(26, 26), "Bob             00000100\r\n");
    EXPECT_EQ(file.substr(52, 26), "................00000000\r\n");
    EXPECT_EQ(state().bricksLeft, 1);  // the level is set up
}

TEST_F(GameFixture, MissingLevelFileIsReportedAndNothingBreaks) {
    // Builds the game directly, since the fixture's start helper would write the level file that
    // has to be absent.
    game_.emplace(host_, dir_.string() + "/", 1);
    game_->start();
    ASSERT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(host_.errors[0], "File not found.");
    EXPECT_EQ(playfield().layerCount(), 35);
    EXPECT_EQ(playfield().updateCount(), 0);  // no bracket left open
    // Play must survive having no level. The press, the ten ticks and the mode click may add just
    // one more error between them, so a tick that reported the missing file each time would fail
    // the count.
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    for (int i = 0; i < 10; ++i) game_->timerTick();
    game_->handle(game::ModeClicked{game::Mode::Championship});
    EXPECT_EQ(host_.errors.size(), 2u);
}

TEST_F(GameFixture, PauseAndPlay) {
    start();
    // Play hasn't begun yet, so this right press must leave the timer off and the pointer free.
    // The middle button then starts play, and the second right press undoes all three effects:
    // timer, confinement and hidden cursor.
    game_->handle(game::PlayfieldPressed{MouseButton::Right});
    EXPECT_FALSE(host_.timerEnabled);
    EXPECT_FALSE(host_.confined);
    game_->handle(game::PlayfieldPressed{MouseButton::Middle});
    EXPECT_TRUE(host_.timerEnabled);
    EXPECT_TRUE(host_.confined);
    EXPECT_TRUE(host_.cursorHidden);
    game_->handle(game::PlayfieldPressed{MouseButton::Right});
    EXPECT_FALSE(host_.timerEnabled);
    EXPECT_FALSE(host_.cursorHidden);
    EXPECT_FALSE(host_.confined);
}

// The game tells its host when play pauses and goes on, and when a level is
// set up: the player's pause, a game ended by a mode button and a level
// chosen are pauses; a lost life and a cleared level stop the timer inside a
// tick and are not (what they sound goes on).
TEST_F(GameFixture, TellsTheHostWhenPlayPausesOrResumesAndALevelIsSetUp) {
    start();
    // Drops what start-up said, so the indexes given to saidSince count from here. Each index is
    // the number of entries already checked.
    host_.hostSaid.clear();
    const auto saidSince = [this](std::size_t from) {
        return std::vector<std::string>(host_.hostSaid.begin() + static_cast<std::ptrdiff_t>(from),
                                        host_.hostSaid.end());
    };
    using Said = std::vector<std::string>;
    // Play isn't running at this point, so setting up a level must not also say "paused".
    game_->handle(game::ModeClicked{Mode::FreeLevel});
    EXPECT_EQ(host_.hostSaid, (Said{"level set up"}));
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    EXPECT_EQ(saidSince(1), (Said{"resumed"}));
    game_->handle(game::FocusLost{});
    game_->handle(game::PlayfieldPressed{MouseButton::Right});  // already paused: nothing more
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    EXPECT_EQ(saidSince(2), (Said{"paused", "resumed"}));
    // A new game in the middle of one: play stops, a level is set up.
    game_->handle(game::ModeClicked{Mode::Championship});
    // The order counts: the new level is announced before the pause.
    EXPECT_EQ(saidSince(4), (Said{"level set up", "paused"}));
    // A lost life in play: the timer stops, but play was not paused.
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    const std::size_t before = host_.hostSaid.size();
    // The ball is low in the field and moving down by 8, and the mouse is far to the left so that
    // the paddle can't catch it.
    putBall(1, 400, 520);
    state().balls.ballDirY[1] = 1;
    state().balls.ballStepY[1] = 8;
    state().mouseX = -1000;
    game_->timerTick();
    ASSERT_FALSE(state().timerEnabled);
    ASSERT_EQ(state().livesDisplay.value(), kStartingLives - 1);
    EXPECT_EQ(saidSince(before), Said{});
}

TEST_F(GameFixture, TimeBonusAndTickCountLimit) {
    start();
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    struct Case {
        std::int32_t tickBefore;
        std::int64_t level;
        std::int32_t bonus;
    };
    // The expected values fit 20 + level - tick / 2000 in whole numbers, held at 5 or more, with
    // the tick counted up first. So 1998 becomes 1999 and gives 21, 1999 becomes 2000 and gives
    // 20, and 31999 becomes 32000 and gives 21 - 16 = 5. The last case starts at the highest tick
    // count, which must not be passed.
    const Case cases[] = {{0, 1, 21},    {1998, 1, 21},     {1999, 1, 20},      {31999, 1, 5},
                          {0, 100, 120}, {111111110, 1, 5}, {111111111, 100, 5}};
    for (const Case& c : cases) {
        state().tickCount = c.tickBefore;
        state().levelDisplay.set(c.level);
        // Put back before each tick, so that no case ends with a lost ball or a hit brick.
        putBall(1, 300, 100);
        state().balls.ballDirY[1] = 1;
        game_->timerTick();
        EXPECT_EQ(state().brickBonus, c.bonus) << c.tickBefore;
        EXPECT_LE(state().tickCount, 111111111);
    }
}

TEST_F(GameFixture, DemoPaddle) {
    start();
    // Sets the demo flags directly instead of clicking the mode button, which would draw a random
    // level.
    state().demoMode = true;
    state().timerEnabled = true;
    state().paddleWidth = 48;
    struct Case {
        std::int32_t tickBefore;  // the tick adds one first
        float ballLeft;
        float paddleLeft;  // expected
    };
    // span 30, half 15: tick 20 gives wobble 5, 15 gives 15, 16 gives 1.
    const Case cases[] = {{19, 300, 281}, {14, 300, 291}, {15, 300, 277}};
    // The wobble fits the tick modulo 30, less 15 when it is above 15: 20 gives 5, 15 stays 15 and
    // 16 gives 1. With the ball at 300 the paddle's left edge is 276 plus that, hence 281, 291 and
    // 277.
    for (const Case& c : cases) {
        state().tickCount = c.tickBefore;
        // A top of 430 is below the 420 mark, and one step up by 1 keeps it there, so the paddle
        // follows this ball.
        putBall(1, c.ballLeft, 430);
        state().balls.ballDirY[1] = -1;
        state().balls.ballStepY[1] = 1;
        game_->timerTick();
        EXPECT_EQ(playfield().layer(kPaddleLayer).location(),
                  (display::FloatRect{c.paddleLeft, 504, c.paddleLeft + 47, 523}));
    }
    // No ball below 420: the paddle stays.
    const auto before = playfield().layer(kPaddleLayer).location();
    putBall(1, 100, 300);
    game_->timerTick();
    EXPECT_EQ(playfield().layer(kPaddleLayer).location(), before);
}

TEST_F(GameFixture, WidePaddleInDemoMovesOnlyWhenTheBallIsNearItsEnds) {
    start();
    state().demoMode = true;
    state().timerEnabled = true;
    state().paddleWidth = 96;
    // The paddle spans 200 to 295. Ball lefts of 214 and 281 are 14 away from an end and leave it
    // still; 213 and 282 are 13 away and move it.
    for (const auto& [ballLeft, moves] : {std::pair{214.0f, false}, {281.0f, false}, {213.0f, true}, {282.0f, true}}) {
        // Reset each round, or a paddle moved by one case would shift the ends for the next.
        state().paddle = {200, 504, 295, 523};
        putBall(1, ballLeft, 430);
        state().balls.ballDirY[1] = -1;
        game_->timerTick();
        EXPECT_EQ(playfield().layer(kPaddleLayer).location().left != 200, moves) << ballLeft;
    }
}

TEST_F(GameFixture, LevelEndsSixteenTicksAfterTheLastBrickWithSpareLivesCounted) {
    start();
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    state().scoreDisplay.set(1000);
    // The brick is taken out by hand along with the count, so no brick points mix into the score
    // checked below.
    state().level.brickMap[1] = 0;
    state().bricksLeft = 0;
    putBall(1, 300, 200);
    game_->timerTick();  // the clearing tick
    EXPECT_EQ(state().levelDisplay.value(), 2);
    EXPECT_EQ(state().bannerTicks, 19);
    EXPECT_FALSE(state().playing);
    int ticks = 0;
    // The limit of 100 makes a level that doesn't end fail the count below instead of hanging the
    // test.
    while (state().timerEnabled && ticks < 100) {
        game_->timerTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(state().bannerTicks, 3);
    // The two lives a new game starts with add 200 to the 1000 set above.
    EXPECT_EQ(state().scoreDisplay.value(), 1200);
    EXPECT_EQ(state().highScores.bestLevel(), 2);
    // The digits follow the 16-character name, so the score starts at offset 16.
    EXPECT_EQ(state().highScores.scoreLines()[0].substr(16, 8), "00001200");
    EXPECT_EQ(state().bricksLeft, 1);
    EXPECT_EQ(playfield().layer(kPaddleLayer).location(), (display::FloatRect{270, 504, 317, 523}));
    EXPECT_FALSE(host_.confined);
}

TEST_F(GameFixture, ClearingLevel100Congratulates) {
    start();
    state().levelDisplay.set(100);
    // Changing the display alone loads nothing; the level has to be drawn for its bricks and
    // settings to take effect.
    tekenLevel();
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    state().level.brickMap[1] = 0;
    state().bricksLeft = 0;
    game_->timerTick();
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0], "Congratulations from the Brumfeld team!!!\rYou are wonderfull !!! :-)");
    EXPECT_EQ(state().levelDisplay.value(), 100);
    // The same 16 ticks as after any cleared level: the banner count goes from 19 down to 3 before
    // the level is set up again.
    for (int i = 0; i < 16; ++i) game_->timerTick();
    EXPECT_EQ(state().highScores.bestLevel(), 100);
    EXPECT_EQ(state().bricksLeft, 1);  // level 100 again
}

TEST_F(GameFixture, DemoModeDrawsItsLevels) {
    start();
    state().random.seed(stateBeforeZero());
    game_->handle(game::ModeClicked{game::Mode::Demo});
    EXPECT_EQ(state().levelDisplay.value(), 100);  // a draw of 0 gives level 100
    EXPECT_TRUE(state().demoMode);
    EXPECT_TRUE(host_.timerEnabled);
    EXPECT_EQ(host_.interval, 15);
    EXPECT_FALSE(state().spinnerVisible);
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{false, false, true}));
    // A cleared level in Demo mode goes on at once; a draw of 0 gives level 44.
    state().level.brickMap[1] = 0;
    state().bricksLeft = 0;
    putBall(1, 300, 200);
    // The tick draws once for ball 1's turn, then once for the level.
    state().random.seed(stateBefore(stateBeforeZero()));
    // The first draw takes the generator to stateBeforeZero() and the second to 0, so the level
    // draw is 0. A draw added to or removed from the tick changes the level expected here.
    game_->timerTick();
    EXPECT_TRUE(state().timerEnabled);
    EXPECT_EQ(state().levelDisplay.value(), 44);
}

TEST_F(GameFixture, SpinnerStaysWithinOneAndTheBestLevel) {
    start();
    game_->handle(game::SpinnerClicked{game::Arrow::Up});  // best level 1
    EXPECT_EQ(state().levelDisplay.value(), 1);
    game_->handle(game::SpinnerClicked{game::Arrow::Down});
    EXPECT_EQ(state().levelDisplay.value(), 1);
    state().scoreDisplay.set(77);
    state().livesDisplay.set(5);
    // The best level is the spinner's upper limit, so three clicks up from level 1 go to 2, then
    // 3, then stay at 3. Score and lives must not change on the way.
    state().highScores.enterScore(0, 3);  // best level 3
    game_->handle(game::SpinnerClicked{game::Arrow::Up});
    game_->handle(game::SpinnerClicked{game::Arrow::Up});
    game_->handle(game::SpinnerClicked{game::Arrow::Up});
    EXPECT_EQ(state().levelDisplay.value(), 3);
    EXPECT_EQ(state().scoreDisplay.value(), 77);
    EXPECT_EQ(state().livesDisplay.value(), 5);
    // Hidden in Championship: clicks cannot reach it.
    game_->handle(game::ModeClicked{game::Mode::Championship});
    game_->handle(game::SpinnerClicked{game::Arrow::Up});
    EXPECT_EQ(state().levelDisplay.value(), 1);
    EXPECT_FALSE(state().spinnerVisible);
    EXPECT_EQ(state().modeLights, (std::array<bool, 3>{true, false, false}));
}

TEST_F(GameFixture, LevelHeaderSettings) {
    struct Case {
        std::uint8_t paddleCode;
        std::uint8_t speed;
        std::uint8_t floor;
        std::uint8_t background;
        int width;
        int speedAfter;
        int floorTicks;
    };
    // Paddle widths fit 48 + 16 * code: code 2 gives 80 and 36 gives 624, while 37 and 255 fall
    // back to 48. Speeds 3 and 5 are kept, but 0, 6 and 255 become 4. The floor byte counts
    // hundreds of ticks, so 3 gives 300.
    const Case cases[] = {{0, 3, 0, 0, 48, 3, 0},
                          {36, 5, 3, 63, 624, 5, 300},
                          {37, 0, 255, 64, 48, 4, 25500},
                          {255, 255, 1, 255, 48, 4, 100},
                          {2, 6, 0, 7, 80, 4, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The headers are changed before start(), which writes these levels to the file the game
        // reads.
        auto& h = levels_[i].levelHeader;
        h[1] = cases[i].paddleCode;
        h[3] = cases[i].speed;
        h[5] = cases[i].floor;
        h[0] = cases[i].background;
    }
    start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        state().levelDisplay.set(static_cast<std::int64_t>(i) + 1);
        tekenLevel();
        EXPECT_EQ(state().paddleWidth, cases[i].width);
        EXPECT_EQ(state().balls.ballSpeedClass[1], cases[i].speedAfter);
        // The corrected speed is also written back to the loaded header, not just given to the
        // ball.
        EXPECT_EQ(state().level.levelHeader[3], cases[i].speedAfter);
        EXPECT_EQ(state().floorTicks, cases[i].floorTicks);
        EXPECT_EQ(state().floorActive, cases[i].floorTicks > 0);
        EXPECT_EQ(state().level.levelHeader[0], cases[i].background > 63 ? 0 : cases[i].background);
        EXPECT_EQ(playfield().base().pixel(629, 527),
                  cases[i].floorTicks > 0 ? display::kOpaqueRed : display::kOpaqueBlack);
    }
}

// In Demo mode the tick that removes the last brick also sets up the next
// level. A floor bonus on that brick lights the floor line, and the new level's
// background darkens it again when the new level has no floor.
TEST_F(GameFixture, FloorBonusOnTheLastBrickOfADemoLevelEndsWithTheLevel) {
    for (auto& level : levels_) level.bonusMap[1] = 12;
    start();
    game_->handle(game::ModeClicked{game::Mode::Demo});
    ASSERT_TRUE(state().demoMode);
    putBall(1, 0, 16);  // moving up, the probe above meets cell 1
    state().balls.ballDirY[1] = -1;
    state().balls.ballDirX[1] = 1;
    state().balls.ballStepY[1] = 5;
    state().balls.ballKind[1] = NormalBall;
    game_->timerTick();
    EXPECT_EQ(state().bricksLeft, 1) << "the next level is set up in the same tick";
    EXPECT_FALSE(state().floorActive);
    // Both ends and the middle are probed, so a line only partly darkened is caught.
    for (int x : {0, 315, 629}) EXPECT_EQ(playfield().base().pixel(x, 527), display::kOpaqueBlack) << x;
    // The floor bonus in play lights the line.
    state().balls.ballActive[1] = true;
    putBall(1, 0, 16);
    state().balls.ballDirY[1] = -1;
    // Enough bricks remain that this hit can't clear the level, which would set up the next one
    // and darken the line again.
    state().bricksLeft = 30;
    state().level.brickMap[2] = 1;
    state().level.bonusMap[2] = 12;
    putBall(1, 15, 16);
    game_->timerTick();
    EXPECT_TRUE(state().floorActive);
    EXPECT_EQ(playfield().base().pixel(629, 527), display::kOpaqueRed);
}

TEST_F(GameFixture, LevelWithOnlyUnpaintedBricksIsClearedAtTheFirstTick) {
    levels_[0].brickMap[1] = 0;
    // A brick of code 70 isn't counted in bricksLeft, so the level starts with nothing left to
    // clear even though its map isn't empty.
    levels_[0].brickMap[2] = 70;
    start();
    EXPECT_EQ(state().bricksLeft, 0);
    game_->handle(game::PlayfieldPressed{MouseButton::Left});
    game_->timerTick();
    EXPECT_EQ(state().levelDisplay.value(), 2);
}

// A host whose message box lets timer events through, as a modal box does.
class NestedLoopHost final : public Host {
public:
    void timerChanged(bool, int) override {}
    void cursorChanged(bool) override {}
    void confinePointer() override {}
    void releasePointer() override {}
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        // Calls back into the tick that is still waiting for this message to return, so the game
        // has to notice that it is already busy.
        for (int i = 0; i < 5; ++i) game->timerTick();
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> askName(const std::string&) override { return std::string("Kim"); }
    void openWebSite() override {}
    void refresh() override {}
    // Not owned. It is set after the game is built, because the game needs its host first, and it
    // must be set before any message is shown.
    Game* game = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

TEST_F(GameFixture, TicksDuringAModalMessageAreDropped) {
    levels_[99].brickMap[1] = 0;  // level 100 has no brick left to clear
    writeLevels();
    // Declared before the game, so it is destroyed after it and the game's reference to it stays
    // valid.
    NestedLoopHost host;
    Game g(host, dir_.string() + "/", 7);
    host.game = &g;
    g.start();
    g.stateForTesting().levelDisplay.set(100);
    g.runRuleForTesting([](Rules& r) { drawLevel(r); });
    g.handle(game::PlayfieldPressed{MouseButton::Left});
    g.timerTick();  // clears level 100: the congratulation holds the game
    ASSERT_EQ(host.messages.size(), 1u);
    // Just the outer tick counts. Had the five nested ones run, the count would be 6, and the
    // banner would have dropped below 19.
    EXPECT_EQ(g.state().tickCount, 1);
    EXPECT_EQ(g.state().bannerTicks, 19);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace vo::game
