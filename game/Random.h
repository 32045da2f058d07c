#pragma once

#include <cstdint>

namespace vo::game {

// The game's one random generator. Every random choice of the rules is one draw
// from it, in a fixed order, so the same seed and the same input give the same
// game. Nothing drawn for looks may come from here.
class Random {
public:
    void seed(std::uint32_t s) noexcept { state_ = s; }
    [[nodiscard]] std::uint32_t state() const noexcept { return state_; }

    // A whole number from 0 to n - 1: s := s * 134775813 + 1 (mod 2^32), result
    // (s * n) div 2^32.
    std::uint32_t next(std::uint32_t n) noexcept {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
    }

    // The seed the game takes from the clock: milliseconds since midnight, UTC.
    [[nodiscard]] static std::uint32_t seedFromTimeOfDay();

private:
    std::uint32_t state_ = 0;
};

}  // namespace vo::game
