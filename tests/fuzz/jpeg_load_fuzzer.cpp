// Fuzz entry for the JPEG loader: any bytes as a background tile or welcome
// picture file, decoded as the game decodes them, then laid as a tile over the
// playfield's base picture.
//
// Besides "no crash, no sanitizer report", it checks what the game relies on:
// - a file either decodes to an opaque picture of at most 16384 pixels a side,
//   or fails with the loader's own error and leaves the picture it was given
//   unchanged (the last good tile stays in place);
// - any decoded picture, of any size, tiles the 630 x 528 base picture without
//   reading outside itself and without changing the base picture's size.
#include <cstddef>
#include <cstdint>

#include "common/Geometry.h"
#include "display/Background.h"
#include "display/ImageFiles.h"
#include "display/Picture.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using vo::fuzz::check;
namespace dp = vo::display;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vo::fuzz::writeInputFile("back0007.jpg", data, size);
    const dp::Picture before(3, 2, dp::kOpaqueBlack);
    dp::Picture tile = before;
    try {
        dp::loadJpeg(path, tile);
    } catch (const dp::PictureError&) {
        check(tile == before, "a failed decode keeps the picture");
        return 0;
    }
    check(tile.width() <= dp::kMaxPictureSide && tile.height() <= dp::kMaxPictureSide,
          "a decoded picture is at most 16384 a side");
    check(static_cast<std::size_t>(tile.width()) * static_cast<std::size_t>(tile.height()) == tile.pixels().size(),
          "a decoded picture holds width x height pixels");
    for (const dp::TColor32 c : tile.pixels()) check(c >> 24 == 255, "a decoded picture is opaque");

    static dp::Picture base(vo::kPlayfieldWidth, vo::kPlayfieldHeight,
                            dp::kOpaqueBlack);  // one for the run, as in the game
    dp::paintBackground(base, tile);
    check(base.width() == vo::kPlayfieldWidth && base.height() == vo::kPlayfieldHeight,
          "the base picture keeps its size");
    return 0;
}
