#pragma once

#include <cstddef>
#include <vector>

#include "display/Color.h"
#include "display/Rect.h"

namespace vo::display {

// How a picture is laid over what lies below it. Enum values are CamelCase
// everywhere else; these two keep the names the game has always used for
// its draw modes.
enum class DrawMode { Opaque, Blend };

// A 32-bit picture: width x height pixels, row after row from the top.
// pixel() and setPixel() do no range check: the callers keep the bounds, as the
// brick, background and floor painting do by their geometry. pixelChecked() is
// the checked variant for tests and debug code.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, TColor32 fill = kTransparent, DrawMode mode = DrawMode::Opaque);

    // New size; every pixel becomes `fill`. The draw mode is kept.
    void setSize(int width, int height, TColor32 fill = kTransparent);
    void fill(TColor32 color) noexcept;
    // Takes `pixels` (width x height of them, row after row) as the picture's
    // own; the draw mode is kept.
    void adoptPixels(int width, int height, std::vector<TColor32>&& pixels);

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] bool empty() const noexcept { return width_ == 0 || height_ == 0; }
    [[nodiscard]] DrawMode drawMode() const noexcept { return mode_; }
    void setDrawMode(DrawMode mode) noexcept { mode_ = mode; }

    [[nodiscard]] TColor32 pixel(int x, int y) const noexcept {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    void setPixel(int x, int y, TColor32 c) noexcept {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
    }
    // Throws std::out_of_range outside the picture.
    [[nodiscard]] TColor32 pixelChecked(int x, int y) const;
    void setPixelChecked(int x, int y, TColor32 c);

    [[nodiscard]] TColor32* row(int y) noexcept {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    [[nodiscard]] const TColor32* row(int y) const noexcept {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    [[nodiscard]] TColor32* data() noexcept { return pixels_.data(); }
    [[nodiscard]] const TColor32* data() const noexcept { return pixels_.data(); }
    [[nodiscard]] const std::vector<TColor32>& pixels() const noexcept { return pixels_; }

    bool operator==(const Picture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    DrawMode mode_ = DrawMode::Opaque;
    std::vector<TColor32> pixels_;
};

}  // namespace vo::display
