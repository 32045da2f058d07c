#include "display/Layer.h"

#include <cmath>

namespace vo::display {

int roundHalfEven(double v) noexcept {
    // nearbyint rounds with the current mode, which is round-to-nearest-even.
    return static_cast<int>(std::nearbyint(v));
}

IntRect destinationRect(const FloatRect& location) noexcept {
    return {roundHalfEven(location.left), roundHalfEven(location.top),
            roundHalfEven(location.right), roundHalfEven(location.bottom)};
}

}  // namespace vo::display
