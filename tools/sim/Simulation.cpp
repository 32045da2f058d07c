/*
 * Runs the game without a window and writes down what happens as JSON Lines and PNG files.
 * runSimulation builds the game on a SimHost, starts it, and lets a StepRunner carry it through
 * the steps. Trace lines come from two sides: the host writes messages and errors when the game
 * raises them, and the loop writes the state after a step. Both take their step number from one
 * counter, which the host holds by reference.
 */
#include "tools/sim/Simulation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "assets/StoredPictures.h"
#include "display/Compositor.h"
#include "display/ImageFiles.h"
#include "game/Game.h"

namespace vo::sim {

namespace {

using game::Game;

// The trace is built with nlohmann's ordered JSON; numbers and texts take the
// game's own forms, so they are written as raw tokens through these wrappers.
class Line {
public:
    // Escapes the key but takes the value as it stands, so a caller must pass finished JSON: a
    // number, true, null, a quoted text or a list.
    void add(const std::string& key, const std::string& rawValue) {
        if (!body_.empty()) body_ += ", ";
        body_ += nlohmann::json(key).dump();
        body_ += ": ";
        body_ += rawValue;
    }
    [[nodiscard]] std::string text() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string rawBool(bool b) { return b ? "true" : "false"; }
std::string rawInt(long long v) { return std::to_string(v); }

// "[a, b, c]": the numbers appended one by one to one string.
std::string rawList(std::initializer_list<std::string> items) {
    // The opening bracket is already in `out`, so a size above 1 means that an item has been
    // written and a comma is due.
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ", ";
        out += item;
    }
    out += ']';
    return out;
}

std::string rawRect(const display::FloatRect& r) {
    return rawList({jsonNumber(r.left), jsonNumber(r.top), jsonNumber(r.right), jsonNumber(r.bottom)});
}

std::uint32_t crcOf(const levels::CellMap& map) { return replay::crcOf(map.bytes.data(), map.bytes.size()); }

// Stands in for the window: it answers the game's calls by recording them or by doing nothing. It
// keeps references to the options and the step counter, so both must outlive it.
class SimHost final : public game::Host {
public:
    SimHost(const SimOptions& options, const long long& step) : options_(options), step_(step) {}

    void timerChanged(bool, int) override {}
    void cursorChanged(bool hidden) override { cursorHidden_ = hidden; }
    void confinePointer() override {}
    void releasePointer() override {}
    void showMessage(const std::string& text) override { writeEvent("message", text); }
    void showError(const std::string& text) override { writeEvent("error", text); }
    std::optional<std::string> askName(const std::string& prefill) override {
        // The answer is always a value: the configured name, or else the prefilled text, as if OK
        // were pressed at once.
        return options_.name ? *options_.name : prefill;
    }
    void openWebSite() override {}
    void refresh() override {}
    void cuesHappened(const game::CueList& cues) override {
        // Cues have a stream of their own, apart from the trace, and either can be wanted without
        // the other.
        if (options_.cues == nullptr) return;
        for (const game::CueAt& c : cues) {
            Line line;
            line.add("step", rawInt(step_));
            line.add("cue", nlohmann::json(std::string(game::cueName(c.cue))).dump());
            line.add("x", jsonNumber(c.x));
            *options_.cues << line.text() << '\n';
        }
    }

    // Whether the playfield cursor is the hidden one, as the game last set it.
    [[nodiscard]] bool cursorHidden() const noexcept { return cursorHidden_; }

private:
    void writeEvent(const char* key, const std::string& text) {
        if (options_.trace == nullptr) return;
        Line line;
        line.add("step", rawInt(step_));
        line.add(key, jsonText(text));
        *options_.trace << line.text() << '\n';
    }

    const SimOptions& options_;
    const long long& step_;
    bool cursorHidden_ = false;
};

// Writes the state after one step as a single line. Counters and flags come from the game state,
// while the places of paddle and balls and the banner's visibility come from the presenter.
void writeTickLine(std::ostream& out, long long step, const Game& g, const SimHost& host) {
    const game::GameState& s = g.state();
    const game::Presenter& shown = g.presenter();
    Line line;
    line.add("step", rawInt(step));
    line.add("tick", rawInt(s.tickCount));
    line.add("level", rawInt(s.levelDisplay.value()));
    line.add("score", rawInt(s.scoreDisplay.value()));
    line.add("lives", rawInt(s.livesDisplay.value()));
    line.add("bricksLeft", rawInt(s.bricksLeft));
    line.add("ballsInPlay", rawInt(s.ballsInPlay));
    line.add("brickBonus", rawInt(s.brickBonus));
    line.add("bannerTicks", rawInt(s.bannerTicks));
    line.add("bannerVisible", rawBool(shown.bannerShown()));
    line.add("floorActive", rawBool(s.floorActive));
    line.add("floorTicks", rawInt(s.floorTicks));
    line.add("paddleWidth", rawInt(s.paddleWidth));
    const std::optional<display::FloatRect> paddle = shown.paddlePlace();
    // The key is written even when no paddle is shown, with null as its value, so the lines keep
    // the same set of keys.
    line.add("paddle", paddle ? rawRect(*paddle) : "null");
    line.add("timer", rawBool(s.timerEnabled));
    line.add("cursorHidden", rawBool(host.cursorHidden()));
    line.add("demo", rawBool(s.demoMode));
    // A checksum stands for each whole map, which keeps the line short while a changed brick still
    // shows up as a different number.
    line.add("brickMap", rawInt(crcOf(s.level.brickMap)));
    line.add("hitMap", rawInt(crcOf(s.level.hitMap)));
    std::string balls = "[";
    for (int slot = 1; slot <= game::kBallSlots; ++slot) {
        const std::optional<display::FloatRect> place = shown.ballPlace(slot);
        // A ball is listed only if it is both active and has a place on show. Its slot number goes
        // first in its list because skipped slots leave gaps.
        if (!s.balls.ballActive[slot] || !place) continue;
        const display::FloatRect& r = *place;
        if (balls.size() > 1) balls += ", ";
        balls += rawList({rawInt(slot), rawInt(s.balls.ballKind[slot]), jsonNumber(r.left), jsonNumber(r.top),
                          jsonNumber(r.right), jsonNumber(r.bottom), jsonNumber(s.balls.ballDirX[slot]),
                          jsonNumber(s.balls.ballDirY[slot]), jsonNumber(s.balls.ballStepX[slot]),
                          jsonNumber(s.balls.ballStepY[slot]), rawInt(s.balls.ballSpeedClass[slot]),
                          rawInt(s.balls.ballAngle[slot])});
    }
    balls += "]";
    line.add("balls", balls);
    out << line.text() << '\n';
}

void writeEndLine(std::ostream& out, long long steps, const Game& g) {
    const scores::HighScores& table = g.state().highScores;
    Line line;
    line.add("end", "true");
    line.add("step", rawInt(steps));
    line.add("playerName", jsonText(table.playerName()));
    line.add("bestLevel", rawInt(table.bestLevel()));
    std::string rows = "[";
    for (const std::string& row : table.scoreLines()) {
        if (rows.size() > 1) rows += ", ";
        rows += jsonText(row);
    }
    rows += "]";
    line.add("scores", rows);
    out << line.text() << '\n';
}

void writeFrames(const SimOptions& options, long long step, const Game& g) {
    const auto it = options.frames.find(step);
    if (it == options.frames.end()) return;
    // The playfield is composed once, then saved under each name asked for at this step. Steps
    // without a request return before this work.
    const display::Picture frame = display::composeReference(g.playfield());
    for (const std::string& file : it->second) display::savePngRgb(file, frame);
}

void writePictures(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (int k = 0; k < assets::kStoredPictureCount; ++k) {
        char name[32];
        // The number is padded to two digits, so picture 7 becomes "/picture07.png" and the files
        // sort in order.
        std::snprintf(name, sizeof name, "/picture%02d.png", k);
        display::savePngRgba(dir + name, assets::storedPicture(k));
    }
    display::savePngRgba(dir + "/tile.png", assets::defaultTile());
}

}  // namespace

std::string jsonNumber(float value) {
    // A whole value is written without a fraction: 3.0 gives "3", while 0.1f goes on to to_chars
    // and gives "0.1". The bound keeps the cast within the range of long long.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : "null";
}

SimResult runSimulation(const SimOptions& options) {
    if (options.picturesDir) writePictures(*options.picturesDir);
    std::string dir = options.dir.empty() ? std::string("./") : options.dir;
    // back() needs a text that is not empty, which the line above ensures.
    if (dir.back() != '/') dir += '/';

    // Declared ahead of the host, which refers to it, and used as the loop counter below, so
    // whatever the host writes carries the step under way.
    long long step = 0;
    SimHost host(options, step);
    Game g(host, dir, options.seed);
    if (!options.scoreDir.empty()) {
        g.setScoreFolder(options.scoreDir.back() == '/' ? options.scoreDir : options.scoreDir + '/');
    }
    // The score folder and the level set are chosen before start().
    if (!options.levelFile.empty()) g.playLevelSet(options.levelFile, options.scoreFileName);
    g.start();
    // Step 0 is the state straight after start-up, before any scripted event.
    writeFrames(options, 0, g);

    replay::StepRunner runner(options.events, options.checks);
    // Kept apart from `step`, which ends one past the last step run: after 3 full steps `step` is
    // 4 and this is 3.
    long long stepsRun = 0;
    for (step = 1; step <= options.steps; ++step) {
        // Asked between steps, so a stop request lets the current step finish together with its
        // trace line and frames.
        if (options.stop != nullptr && *options.stop != 0) break;
        // runStep must stay on the left of the &&: with the two swapped, a run without a trace
        // would not play any step. Its result decides whether the step gets a trace line.
        if (runner.runStep(g, step) && options.trace) writeTickLine(*options.trace, step, g, host);
        writeFrames(options, step, g);
        stepsRun = step;
    }
    // Reached after a stop as well, so a shortened trace still closes with its end line, numbered
    // by the last step that ran.
    if (options.trace) writeEndLine(*options.trace, stepsRun, g);
    return {replay::endStateOf(g.state(), stepsRun), runner.drift(), stepsRun};
}

}  // namespace vo::sim
