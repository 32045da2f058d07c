/*
 * Sizes, fills and range-checks a picture's pixels, keeping their count equal to width times
 * height, which the unchecked pixel() and row() rely on.
 */
#include "display/Picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace vo::display {

Picture::Picture(int width, int height, TColor32 fill, DrawMode mode) : mode_(mode) { setSize(width, height, fill); }

void Picture::setSize(int width, int height, TColor32 fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative picture size");
    width_ = width;
    height_ = height;
    // Each side is widened before multiplying, so the product is not formed in int. Old pixels are
    // overwritten even when the size stays the same.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Picture::adoptPixels(int width, int height, std::vector<TColor32>&& pixels) {
    // The sign tests are needed beside the count: as unsigned values, -2 and -3 multiply to 6 and
    // would match six pixels.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("picture size does not match its pixels");
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    // This may move the pixels to a smaller block, so pointers into the vector taken earlier must
    // not be kept.
    pixels_.shrink_to_fit();
}

void Picture::fill(TColor32 color) noexcept { std::fill(pixels_.begin(), pixels_.end(), color); }

TColor32 Picture::pixelChecked(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the picture");
    }
    return pixel(x, y);
}

void Picture::setPixelChecked(int x, int y, TColor32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the picture");
    }
    setPixel(x, y, c);
}

}  // namespace vo::display
