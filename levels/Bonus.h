#pragma once

#include <cstdint>

namespace vo::levels {

// The bonus a brick gives when it is removed: the codes of the bonus map. The
// game applies them; the level sources name them.
enum class Bonus : std::uint8_t {
    None = 0,
    PaddleGrows = 1,
    PaddleShrinks = 2,
    ExtraLife = 3,
    ExtraBall = 4,  // 4..9: a new ball of kind code - 3
    ExtraPiercing = 5,
    ExtraCrusher = 6,
    ExtraSideways = 7,
    ExtraWandering = 8,
    ExtraPiercingSideways = 9,
    Faster = 10,
    Slower = 11,
    Floor = 12,
    NormalToPiercing = 13,  // 13..16: every normal ball becomes kind code - 11
    NormalToCrusher = 14,
    NormalToSideways = 15,
    NormalToWandering = 16,
    WanderingToNormal = 17,
};

// The highest bonus code; codes above it (and 0) give nothing.
inline constexpr int kBonusKinds = 17;

}  // namespace vo::levels
