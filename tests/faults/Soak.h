#pragma once

// The soak: Demo games, step after step, with the game's invariants checked
// after every step and the memory of the process watched. A step is what
// velmora-sim calls a step: the clicks of the step, then one tick if the timer
// runs, then the playfield composed as the window composes it.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/faults/FaultFolder.h"

namespace vo::faults {

struct SoakOptions {
    std::string dir;  // a game folder with VO.lev, trailing '/'
    long long steps = 50'000;
    std::uint32_t seed = 20261215;
    long long gameSteps = 10'000;  // a new Demo game this often (or at game over)
    long long memoryMarkStep = 10'000;
};

struct SoakReport {
    long long steps = 0;
    long long ticks = 0;
    long long levelSetUps = 0;
    long long gamesOver = 0;
    long long gamesStarted = 0;
    int mostBallsInPlay = 0;
    std::set<int> levelsPlayed;
    std::vector<std::string> violations;  // the first few broken invariants
    long long violationCount = 0;
    long maxRssAtMarkKb = 0;  // peak RSS when the mark step was reached
    long maxRssAtEndKb = 0;
    long rssAtMarkKb = 0;  // VmRSS at the mark and at the end
    long rssAtEndKb = 0;
    double seconds = 0;
    std::vector<std::string> errors;  // error boxes (none expected)
};

inline long peakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline long currentRssKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

class SoakRun {
public:
    explicit SoakRun(const SoakOptions& options) : options_(options), game_(host_, options.dir, options.seed) {}

    SoakReport run() {
        const auto begin = std::chrono::steady_clock::now();
        game_.start();
        afterStep("start-up");
        for (long long step = 1; step <= options_.steps; ++step) {
            step_ = step;
            const game::GameState& s = game_.state();
            if (step == 1 || step % options_.gameSteps == 0 || !s.timerEnabled) {
                if (!s.timerEnabled && step > 1) ++report_.gamesOver;
                startDemoGame();
                afterStep("demo click");
            }
            if (s.timerEnabled) {
                game_.timerTick();
                ++report_.ticks;
            }
            afterStep("tick");
            if (step == options_.memoryMarkStep) {
                report_.maxRssAtMarkKb = peakRssKb();
                report_.rssAtMarkKb = currentRssKb();
            }
        }
        report_.steps = options_.steps;
        report_.maxRssAtEndKb = peakRssKb();
        report_.rssAtEndKb = currentRssKb();
        report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        report_.errors = host_.errors;
        return report_;
    }

private:
    // The Demo button draws the first level of the game from the random
    // generator; the generator is set so that the games go through levels 1 to
    // 100 in turn. The levels after the first are the game's own draws.
    void startDemoGame() {
        const auto level = static_cast<std::uint32_t>(report_.gamesStarted % 100 + 1);
        const std::uint64_t draw = level == 100 ? 0 : level;                      // Random(100); 0 is level 100
        const auto next = static_cast<std::uint32_t>(((draw << 32) + 99) / 100);  // smallest state giving it
        game_.stateForTesting().random.seed((next - 1u) * 3645876429u);           // the state before it
        game_.handle(game::ModeClicked{game::Mode::Demo});
        ++report_.gamesStarted;
        if (game_.state().levelDisplay.value() != level)
            fail("demo click", "the Demo game did not start on level " + std::to_string(level));
    }

    void fail(const std::string& what, const std::string& why) {
        ++report_.violationCount;
        if (report_.violations.size() < 20) {
            report_.violations.push_back("step " + std::to_string(step_) + " (" + what + "): " + why);
        }
    }

    template <typename T>
    void expectWithin(const char* what, const char* name, T value, T low, T high) {
        if (value < low || value > high) {
            std::ostringstream why;
            why << name << " = " << value << " outside " << low << ".." << high;
            fail(what, why.str());
        }
    }

    void afterStep(const char* what) {
        game_.composeChanges();
        const game::GameState& s = game_.state();
        const display::Playfield& pf = game_.playfield();
        if (pf.updateCount() != 0) fail(what, "an update bracket is left open");

        // A fresh level set-up: bricks counted are the codes 1..64.
        const auto& map = s.level.brickMap.bytes;
        const auto nonZero = std::count_if(map.begin(), map.end(), [](std::uint8_t c) { return c != 0; });
        if (s.tickCount == 0 && s.levelReady) {
            ++report_.levelSetUps;
            report_.levelsPlayed.insert(static_cast<int>(s.levelDisplay.value()));
            const auto painted =
                std::count_if(map.begin(), map.end(), [](std::uint8_t c) { return c >= 1 && c <= 64; });
            if (s.bricksLeft != painted) fail(what, "bricksLeft after set-up is not the count of codes 1..64");
            unpaintedAtSetUp_ = painted != nonZero;
        }
        // Between set-ups every removal is counted and a recount counts every
        // brick, so bricksLeft is the bricks on the map unless the level held
        // unpainted bricks (codes above 64), which the set-up did not count.
        if (s.bricksLeft < 0 || s.bricksLeft > nonZero) {
            fail(what, "bricksLeft " + std::to_string(s.bricksLeft) + " with " + std::to_string(nonZero) +
                           " bricks on the map");
        } else if (!unpaintedAtSetUp_ && s.bricksLeft != nonZero) {
            fail(what, "bricksLeft " + std::to_string(s.bricksLeft) + " but " + std::to_string(nonZero) +
                           " bricks on the map");
        }

        int active = 0;
        for (int slot = 1; slot <= game::kBallSlots; ++slot) {
            const display::Layer& layer = pf.layer(game::ballLayer(slot));
            const bool on = s.balls.ballActive[static_cast<std::size_t>(slot)];
            if (layer.visible() != on)
                fail(what, "slot " + std::to_string(slot) + (on ? " active but hidden" : " inactive but visible"));
            if (!on) continue;
            ++active;
            const display::FloatRect r = layer.location();
            const float w = r.right - r.left;
            const float h = r.bottom - r.top;
            const bool replacement = w == 15.0f && h == 11.0f && r.left == 316.0f && r.top == 492.0f;
            if (!((w == 11.0f && h == 11.0f) || replacement))
                fail(what, "ball " + std::to_string(slot) + " is not 11 x 11");
            // A move is at most one step beyond a wall, and a ball below the
            // floor line is lost in the same turn.
            if (r.left < -16.0f || r.right > 646.0f || r.top < -16.0f || r.bottom > 544.0f) {
                std::ostringstream why;
                why << "ball " << slot << " out of the walls' reach at " << r.left << "," << r.top;
                fail(what, why.str());
            }
            const std::size_t i = static_cast<std::size_t>(slot);
            expectWithin(what, "ballKind", s.balls.ballKind[i], 1, 6);
            expectWithin(what, "ballSpeedClass", s.balls.ballSpeedClass[i], 3, 5);
            expectWithin(what, "ballAngle", s.balls.ballAngle[i], 1, 9);
            if (std::fabs(s.balls.ballDirX[i]) != 1.0f || std::fabs(s.balls.ballDirY[i]) != 1.0f) {
                fail(what, "ball " + std::to_string(slot) + " direction is not +-1");
            }
        }
        report_.mostBallsInPlay = std::max(report_.mostBallsInPlay, active);
        if (s.levelReady && active != s.ballsInPlay) {
            fail(what,
                 "ballsInPlay " + std::to_string(s.ballsInPlay) + " but " + std::to_string(active) + " active slots");
        }
        expectWithin<std::int64_t>(what, "levelDisplay", s.levelDisplay.value(), 1, 100);
        expectWithin<std::int64_t>(what, "scoreDisplay", s.scoreDisplay.value(), 0, 999'999'999);
        expectWithin<std::int64_t>(what, "livesDisplay", s.livesDisplay.value(), 0, 999);
        for (int row = 0; row < scores::kRows; ++row)
            expectWithin<std::int64_t>(what, "high score", s.highScoreShown(row), 0, 9'999'999);
        expectWithin(what, "paddleWidth", s.paddleWidth, 48, 624);
        if ((s.paddleWidth - 48) % 16 != 0) fail(what, "paddleWidth not 48 + 16 k");
        expectWithin(what, "bannerTicks", s.bannerTicks, 0, 40);
        expectWithin(what, "floorTicks", s.floorTicks, 0, 25'500);
        expectWithin(what, "tickCount", s.tickCount, 0, 111'111'111);
        if (s.tickCount > 0) expectWithin(what, "brickBonus", s.brickBonus, 5, 120);
    }

    SoakOptions options_;
    FaultHost host_;
    game::Game game_;
    SoakReport report_;
    long long step_ = 0;
    bool unpaintedAtSetUp_ = true;
};

inline void printSoakReport(const SoakReport& r, std::FILE* out) {
    std::fprintf(out,
                 "soak: %lld steps, %lld ticks in %.1f s; %lld Demo games (%lld to game over), %lld level set-ups, "
                 "%zu of 100 levels played, up to %d balls at once\n"
                 "soak: peak RSS %ld KiB at the mark, %ld KiB at the end (VmRSS %ld -> %ld KiB)\n"
                 "soak: %lld broken invariants, %zu error boxes\n",
                 r.steps, r.ticks, r.seconds, r.gamesStarted, r.gamesOver, r.levelSetUps, r.levelsPlayed.size(),
                 r.mostBallsInPlay, r.maxRssAtMarkKb, r.maxRssAtEndKb, r.rssAtMarkKb, r.rssAtEndKb, r.violationCount,
                 r.errors.size());
    for (const auto& v : r.violations) std::fprintf(out, "  %s\n", v.c_str());
    for (std::size_t i = 0; i < r.errors.size() && i < 5; ++i)
        std::fprintf(out, "  error box: %s\n", r.errors[i].c_str());
}

}  // namespace vo::faults
