/*
 * Checks the conversion of a picture to a QImage, both as a new image and as a copy into one that
 * already exists. Both tests build the same small picture and pass each result to one helper,
 * which compares format, size and pixels. An empty picture must give a null image either way.
 */
#include "app/PictureImage.h"

#include <gtest/gtest.h>

namespace vo::app {
namespace {

// A 3 x 2 picture whose every pixel differs, alpha included: a swapped width
// and height, a lost row or a dropped alpha shows.
display::Picture sample() {
    display::Picture picture(3, 2);
    // Alpha falls by 30 a pixel, from 255 at (0, 0) to 105 at (2, 1), so no value wraps in its
    // byte.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y,
                             display::color32(static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(90 * y), 7,
                                              static_cast<std::uint8_t>(255 - 30 * (x + 3 * y))));
    return picture;
}

void expectSame(const display::Picture& picture, const QImage& image) {
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), picture.width());
    ASSERT_EQ(image.height(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) EXPECT_EQ(image.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
}

TEST(PictureImage, CopiesEveryPixelAndTheEmptyPictureGivesANullImage) {
    const display::Picture picture = sample();
    expectSame(picture, toQImage(picture));
    EXPECT_TRUE(toQImage(display::Picture()).isNull());
}

TEST(PictureImage, CopyIntoAnImageResizesItOrReusesItsPixels) {
    const display::Picture picture = sample();
    QImage image(10, 10, QImage::Format_RGB32);
    copyPicture(picture, image);
    expectSame(picture, image);

    // The image now has the right size and format, so the next copy must write into the same
    // memory. constBits reads the address without detaching.
    const uchar* pixels = image.constBits();
    display::Picture changed = sample();
    changed.setPixel(2, 1, display::kOpaqueRed);
    copyPicture(changed, image);
    expectSame(changed, image);
    EXPECT_EQ(image.constBits(), pixels);

    copyPicture(display::Picture(), image);
    EXPECT_TRUE(image.isNull());
}

}  // namespace
}  // namespace vo::app
