// Fuzz entry for the PNG reader: any bytes as a PNG file, read as the tools
// and tests read frames and stored pictures.
//
// Besides "no crash, no sanitizer report", it checks that a file either reads
// to a picture of at most 16384 pixels a side holding width x height pixels,
// or fails with the reader's own error.
#include <cstddef>
#include <cstdint>

#include "display/ImageFiles.h"
#include "display/Picture.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace dp = vo::display;
    const std::string path = vo::fuzz::writeInputFile("frame.png", data, size);
    dp::Picture picture;
    try {
        picture = dp::loadPng(path);
    } catch (const dp::PictureError&) {
        return 0;
    }
    vo::fuzz::check(picture.width() <= dp::kMaxPictureSide && picture.height() <= dp::kMaxPictureSide,
                    "a picture read is at most 16384 a side");
    vo::fuzz::check(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) ==
                        picture.pixels().size(),
                    "a picture read holds width x height pixels");
    return 0;
}
