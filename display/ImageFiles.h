#pragma once

#include <stdexcept>
#include <string>

#include "display/Picture.h"

namespace vo::display {

// A picture file that cannot be read, decoded or written. The text names the
// problem the way the decoder reported it.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures wider or higher than this are refused before anything large is allocated.
inline constexpr int kMaxPictureSide = 16384;

// Decodes a JPEG file: the picture takes its size and pixels, alpha 255
// everywhere; the draw mode of `into` is kept.
void loadJpeg(const std::string& path, Picture& into);
// Encodes the picture's red, green and blue as a JPEG file.
void saveJpeg(const std::string& path, const Picture& picture, int quality = 90);

// 8-bit RGB PNG (alpha dropped), for composed frames.
void savePngRgb(const std::string& path, const Picture& picture);
// 8-bit RGBA PNG, each channel exactly as held (not premultiplied).
void savePngRgba(const std::string& path, const Picture& picture);
// Reads an 8-bit RGB or RGBA PNG (alpha 255 where the file has none).
[[nodiscard]] Picture loadPng(const std::string& path);

}  // namespace vo::display
