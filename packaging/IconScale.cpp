/*
 * Resizes a square picture to another square size in whole numbers throughout, so no
 * floating-point rounding enters the result. Both pictures are laid over one finer grid, and each
 * target pixel sums the source pixels it overlaps, weighted by overlap and alpha. The sums are
 * then divided back into one colour and one alpha.
 */
#include "packaging/IconScale.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "display/ImageFiles.h"

namespace vo::packaging {

display::Picture scaleIcon(const display::Picture& icon, int size) {
    if (icon.empty() || icon.width() != icon.height()) throw std::invalid_argument("the icon must be a square picture");
    if (size < 1 || size > display::kMaxPictureSide) throw std::invalid_argument("icon size out of range");
    const int from = icon.width();
    // Both sides divide a common grid of `fine` cells: a source pixel covers
    // fine/from of them, a target pixel fine/size.
    const std::int64_t fine = std::lcm(std::int64_t{from}, std::int64_t{size});
    // From 32 to 48 the grid is 96 cells a side: a source pixel takes 3 cells and a target pixel
    // 2. Target column 1 spans cells 2 to 4, so it takes one cell each from source columns 0 and
    // 1.
    const std::int64_t perSource = fine / from;
    const std::int64_t perTarget = fine / size;

    display::Picture out(size, size, display::kTransparent, icon.drawMode());
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            const std::int64_t y0 = ty * perTarget, y1 = y0 + perTarget;
            const std::int64_t x0 = tx * perTarget, x1 = x0 + perTarget;
            for (std::int64_t sy = y0 / perSource; sy * perSource < y1; ++sy) {
                const std::int64_t h = std::min(y1, (sy + 1) * perSource) - std::max(y0, sy * perSource);
                for (std::int64_t sx = x0 / perSource; sx * perSource < x1; ++sx) {
                    const std::int64_t w = std::min(x1, (sx + 1) * perSource) - std::max(x0, sx * perSource);
                    const display::TColor32 c = icon.pixel(static_cast<int>(sx), static_cast<int>(sy));
                    const auto weight = static_cast<std::uint64_t>(w * h);
                    const std::uint64_t wa = weight * display::alphaOf(c);
                    a += wa;
                    r += wa * display::redOf(c);
                    g += wa * display::greenOf(c);
                    b += wa * display::blueOf(c);
                }
            }
            const auto area = static_cast<std::uint64_t>(perTarget * perTarget);
            if (a == 0) continue;  // fully transparent stays transparent black
            // Adding half the divisor rounds to the nearest value. The skip above keeps this
            // division away from a == 0.
            const auto channel = [a](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + a / 2) / a); };
            // Alpha is averaged over the whole target area, but colours over the alpha sum: 2
            // opaque red cells of 4 give full red at alpha (510 + 2) / 4 = 128.
            out.setPixel(
                tx, ty,
                display::color32(channel(r), channel(g), channel(b), static_cast<std::uint8_t>((a + area / 2) / area)));
        }
    }
    return out;
}

}  // namespace vo::packaging
