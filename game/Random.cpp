/*
 * Takes the time elapsed in the current UTC day as the seed: 00:00:01.500 gives 1500.
 */
#include "game/Random.h"

#include <chrono>

namespace vo::game {

std::uint32_t Random::seedFromTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

}  // namespace vo::game
