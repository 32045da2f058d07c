/*
 * Copies the program's own pictures into QImage storage that the image itself owns, replacing that
 * storage only when its size or format does not fit.
 */
#include "app/PictureImage.h"

#include <cstring>

namespace vo::app {

void copyPicture(const display::Picture& picture, QImage& image) {
    if (picture.empty()) {
        image = QImage();
        return;
    }
    if (image.width() != picture.width() || image.height() != picture.height() ||
        image.format() != QImage::Format_ARGB32)
        image = QImage(picture.width(), picture.height(), QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(display::TColor32);
    // Each row's address is asked for separately, so neither side's row spacing matters; rowBytes
    // covers only the pixels.
    for (int y = 0; y < picture.height(); ++y) std::memcpy(image.scanLine(y), picture.row(y), rowBytes);
}

QImage toQImage(const display::Picture& picture) {
    QImage image;
    copyPicture(picture, image);
    return image;
}

}  // namespace vo::app
