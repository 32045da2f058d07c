#pragma once

#include <cstdint>

#include "display/Picture.h"
#include "display/Rect.h"

namespace vo::display {

// A bitmap layer of the playfield: its own picture, a float location and a
// visible flag. Layers are changed only through Playfield, which records what
// each change uncovers so that composing can redo just those rectangles.
class Layer {
public:
    [[nodiscard]] const Picture& picture() const noexcept { return picture_; }
    [[nodiscard]] const FloatRect& location() const noexcept { return location_; }
    [[nodiscard]] bool visible() const noexcept { return visible_; }
    // Grows by one every time the picture is replaced or its pixels are written
    // through Playfield; lets the compositor keep work prepared per picture.
    [[nodiscard]] std::uint64_t pictureVersion() const noexcept { return pictureVersion_; }

private:
    friend class Playfield;
    Picture picture_;
    FloatRect location_{0, 0, 64, 64};
    bool visible_ = true;
    std::uint64_t pictureVersion_ = 0;
};

// Round to the nearest whole number, halves to the even neighbour (310.5 -> 310,
// 311.5 -> 312), as the playfield rounds a layer's location.
[[nodiscard]] int roundHalfEven(double v) noexcept;

// The playfield pixels a location covers: each edge rounded half-even; right and
// bottom exclusive. Not clipped to the playfield.
[[nodiscard]] IntRect destinationRect(const FloatRect& location) noexcept;

}  // namespace vo::display
