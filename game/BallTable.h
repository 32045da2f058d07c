#pragma once

#include <array>
#include <cstdint>

#include "display/Rect.h"

namespace vo::game {

inline constexpr int kBallSlots = 32;

// The six ball kinds. A plain enum: the ball table keeps kinds as the
// numbers 1..6, as recordings and traces show them.
enum BallKind : std::int32_t {
    NormalBall = 1,
    PiercingBall = 2,
    CrusherBall = 3,
    SidewaysBall = 4,
    WanderingBall = 5,
    PiercingSidewaysBall = 6,
};

// The 32 ball slots as parallel arrays indexed by slot number 1..32 (element 0
// is unused). A ball's rectangle is single-precision playfield pixels, 11 x 11
// as the rules move it; the playfield shows it as it stands.
struct BallTable {
    template <typename T>
    using PerSlot = std::array<T, kBallSlots + 1>;

    PerSlot<bool> ballActive{};
    PerSlot<std::int32_t> ballKind{};
    PerSlot<display::FloatRect> ballRect{};
    PerSlot<float> ballDirX{};  // +1 right, -1 left
    PerSlot<float> ballDirY{};  // -1 up, +1 down
    PerSlot<float> ballStepX{};
    PerSlot<float> ballStepY{};
    PerSlot<std::int32_t> ballSpeedClass{};  // 3..5
    PerSlot<std::int32_t> ballAngle{};       // 1..9, 1 steepest
};

struct StepPair {
    float x;
    float y;
};

// The step pair of `stepTable` for a speed class (below 4: class 3 rows, 4:
// class 4, above 4: class 5) at column `angle` 1..9.
[[nodiscard]] StepPair stepLookup(std::int32_t speedClass, std::int32_t angle) noexcept;

}  // namespace vo::game
