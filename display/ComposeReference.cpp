/*
 * Composes a complete frame from a playfield: the base picture goes down first, then each visible
 * layer in index order, stretched to its rounded rectangle by picking one source pixel for each
 * frame pixel. No state is kept between calls and the playfield is only read, its damage record
 * included.
 */
#include <algorithm>

#include "common/Geometry.h"
#include "display/Compositor.h"
#include "display/Resampling.h"

namespace vo::display {

namespace {

// F over B by F's own alpha, one channel at a time.
TColor32 blendPlain(TColor32 f, TColor32 b) {
    const int a = alphaOf(f);
    if (a == 0) return b;
    // Needed for exactness, as the weight below is a / 256: at a = 255, white over black would
    // come out as 254.
    if (a == 255) return f;
    const auto channel = [a](int fc, int bc) {
        // The sum cannot go negative, since 256 * bc outweighs bc * a, so adding 128 rounds to
        // nearest. With fc = 200, bc = 100, a = 128 it is 38528 / 256 = 150.
        return static_cast<std::uint8_t>(((fc - bc) * a + 256 * bc + 128) / 256);
    };
    return color32(channel(redOf(f), redOf(b)), channel(greenOf(f), greenOf(b)), channel(blueOf(f), blueOf(b)),
                   alphaOf(b));
}

}  // namespace

// Pixel by pixel, straight from the composing rules, with nothing prepared.
Picture composeReference(const Playfield& playfield) {
    constexpr int kW = kPlayfieldWidth;
    constexpr int kH = kPlayfieldHeight;
    // Where the base picture does not reach, the control's black shows.
    Picture frame(kW, kH, kOpaqueBlack);
    const Picture& base = playfield.base();
    for (int y = 0; y < std::min(base.height(), kH); ++y) {
        for (int x = 0; x < std::min(base.width(), kW); ++x) frame.setPixel(x, y, base.pixel(x, y));
    }

    for (int i = 0; i < playfield.layerCount(); ++i) {
        const Layer& layer = playfield.layer(i);
        const Picture& picture = layer.picture();
        if (!layer.visible() || picture.empty()) continue;
        const FloatRect& at = layer.location();
        // Each edge is rounded by itself, so the drawn size can differ from the layer's fractional
        // size.
        const IntRect dest{roundHalfEven(at.left), roundHalfEven(at.top), roundHalfEven(at.right),
                           roundHalfEven(at.bottom)};
        if (dest.empty()) continue;
        const IntRect visible = dest.intersected(Playfield::kBounds);
        for (int y = visible.top; y < visible.bottom; ++y) {
            // Measured from the unclipped rectangle, so clipping does not shift the picture: with
            // dest.top at -5, frame row 0 shows destination row 5.
            const int sy = nearestSourceIndex(y - dest.top, picture.height(), dest.height());
            for (int x = visible.left; x < visible.right; ++x) {
                const int sx = nearestSourceIndex(x - dest.left, picture.width(), dest.width());
                const TColor32 f = picture.pixel(sx, sy);
                // Read back from the frame, so a layer blends over everything drawn below it.
                const TColor32 b = frame.pixel(x, y);
                // Opaque mode stores the source pixel as it is, even one whose alpha is 0.
                frame.setPixel(x, y, picture.drawMode() == DrawMode::Opaque ? f : blendPlain(f, b));
            }
        }
    }
    return frame;
}

}  // namespace vo::display
