#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // Grows every time the picture is replaced or its pixels are written through
    // Playfield. Every version number is handed out once in the whole program,
    // so equal numbers mean equal pictures; lets the compositor keep work
    // prepared per picture.
    [[nodiscard]] std::uint64_t pictureVersion() const noexcept { return pictureVersion_; }
    // The picture pixels written since `version` (a version this layer had), or
    // nothing when that is no longer known: the picture was replaced since, or
    // the version is too old or not this layer's.
    [[nodiscard]] std::optional<IntRect> pixelChangesSince(std::uint64_t version) const;

private:
    friend class Playfield;
    struct PixelWrite {
        std::uint64_t version;
        IntRect pictureRect;
    };
    static constexpr std::size_t kMaxPixelWrites = 64;
    void notePictureReplaced();
    void notePixelWrite(const IntRect& pictureRect);

    Picture picture_;
    FloatRect location_{0, 0, 64, 64};
    bool visible_ = true;
    std::uint64_t pictureVersion_ = 0;
    // The writes since version historyStart_, oldest first.
    std::uint64_t historyStart_ = 0;
    std::vector<PixelWrite> pixelWrites_;
};

// Round to the nearest whole number, halves to the even neighbour (310.5 -> 310,
// 311.5 -> 312), as the playfield rounds a layer's location. Inline: composing
// rounds every shown layer's four edges for every frame.
[[nodiscard]] inline int roundHalfEven(double v) noexcept {
    // Far beyond the playfield every value is as good as the bound, and the
    // conversion to int stays defined.
    constexpr double kFar = 1.0e9;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (v > kFar) return static_cast<int>(kFar);
    // Adding 1.5 * 2^52 leaves no bits for a fraction, so the addition itself
    // rounds v to a whole number, to nearest with ties to even (the default
    // rounding of every floating-point operation); the same as nearbyint, but
    // without a call.
    constexpr double kRounder = 6755399441055744.0;  // 1.5 * 2^52
    return static_cast<int>((v + kRounder) - kRounder);
}

// The playfield pixels a location covers: each edge rounded half-even; right and
// bottom exclusive. Not clipped to the playfield.
[[nodiscard]] inline IntRect destinationRect(const FloatRect& location) noexcept {
#if defined(__SSE2__)
    // All four edges at once, with no branch: composing and every layer move
    // ask for it. Each float is first held within the same bounds as
    // roundHalfEven (max gives its second operand for a NaN, so a NaN becomes
    // the lower bound, as there), then converted with the current rounding, to
    // nearest with ties to even. A float rounds to the same whole number as
    // the double it converts to exactly, so the result is roundHalfEven's.
    static_assert(sizeof(FloatRect) == 4 * sizeof(float) && sizeof(IntRect) == 4 * sizeof(int));
    float edges[4];
    std::memcpy(edges, &location, sizeof edges);
    __m128 v = _mm_max_ps(_mm_loadu_ps(edges), _mm_set1_ps(-1.0e9f));
    v = _mm_min_ps(v, _mm_set1_ps(1.0e9f));
    int rounded[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rounded), _mm_cvtps_epi32(v));
    return {rounded[0], rounded[1], rounded[2], rounded[3]};
#else
    return {roundHalfEven(location.left), roundHalfEven(location.top), roundHalfEven(location.right),
            roundHalfEven(location.bottom)};
#endif
}

}  // namespace vo::display
