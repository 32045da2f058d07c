#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vo::game {

// What the player can hear happen in the game. The rules say it as they go;
// nothing in the rules reads it back. The sound player turns each into a
// sound, velmora-sim --cues writes them down by name.
enum class Cue : std::uint8_t {
    Wall,            // a ball bounced off a wall or the ceiling
    Paddle,          // a ball bounced off the paddle
    BrickHit,        // a ball hit a brick that only weakened
    BrickBroken,     // a brick was removed
    InvisibleFound,  // a ball found an invisible brick
    BonusWider,      // a bonus: the paddle grows
    BonusNarrower,   // a bonus: the paddle shrinks
    BonusLife,       // a bonus: an extra life
    BonusBall,       // a bonus: an extra ball of some kind
    BonusFaster,     // a bonus: the balls go faster
    BonusSlower,     // a bonus: the balls go slower
    BonusFloor,      // a bonus: the safety floor
    BonusKind,       // a bonus: balls turned into another kind
    BallReleased,    // a new ball leaves the paddle
    BallLost,        // a ball fell past the paddle
    LifeLost,        // the last ball fell: a life is gone
    ExtraLife,       // the EXTRA LIFE banner comes up
    LevelCleared,    // the last brick of a level is gone
    GameOver,        // the GAME OVER box
    Congratulation,  // the last level cleared
};

inline constexpr int kCueKinds = static_cast<int>(Cue::Congratulation) + 1;

// Each cue's name, as velmora-sim writes it.
inline constexpr std::array<std::string_view, kCueKinds> kCueNames{
    "wall",       "paddle",     "brick-hit",    "brick-broken",  "invisible-found", "bonus-wider",    "bonus-narrower",
    "bonus-life", "bonus-ball", "bonus-faster", "bonus-slower",  "bonus-floor",     "bonus-kind",     "ball-released",
    "ball-lost",  "life-lost",  "extra-life",   "level-cleared", "game-over",       "congratulation",
};

[[nodiscard]] constexpr std::string_view cueName(Cue cue) noexcept { return kCueNames[static_cast<std::size_t>(cue)]; }

[[nodiscard]] constexpr std::optional<Cue> cueNamed(std::string_view name) noexcept {
    for (int k = 0; k < kCueKinds; ++k) {
        if (kCueNames[static_cast<std::size_t>(k)] == name) return static_cast<Cue>(k);
    }
    return std::nullopt;
}

// One cue where it happened: x is the playfield x (0 at its left edge, 630
// its width), so that the sound can stand left or right.
struct CueAt {
    Cue cue = Cue::Wall;
    float x = 0;
    bool operator==(const CueAt&) const = default;
};

using CueList = std::vector<CueAt>;

}  // namespace vo::game
