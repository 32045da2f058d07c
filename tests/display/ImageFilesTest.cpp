/*
 * Checks saving and loading of JPEG and PNG pictures through real files in a temporary folder. The
 * tests share one fixture, which makes a predictable gradient picture, reads and writes raw bytes,
 * and can forge the size stated in a JPEG header. Round trips compare pixels after a save and a
 * load, with a tolerance for JPEG and exactly for PNG. The failure tests damage or forge a file
 * and go through one helper that checks both the message and that the target picture is untouched.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/ImageFiles.h"
#include "tests/common/TempFolder.h"

namespace vo::display {
namespace {

namespace fs = std::filesystem;

class ImageFiles : public ::testing::Test {
protected:
    vo::test::TempFolder folder_{"image-files"};
    fs::path dir;
    void SetUp() override { dir = folder_.path(); }
    std::string path(const char* name) const { return (dir / name).string(); }

    void writeBytes(const std::string& p, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<unsigned char> readBytes(const std::string& p) const {
        std::ifstream in(p, std::ios::binary);
        // istreambuf_iterator takes every byte as it is, whitespace included. A file that cannot
        // be opened gives an empty vector, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Alpha varies with x + y, so pixel (0, 0) is fully transparent and a loader that kept or
    // dropped alpha wrongly would show. Red and green are twice the coordinate and would wrap from
    // 128 on; the sizes used here stay below that.
    static Picture gradient(int w, int h) {
        Picture p(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                p.setPixel(x, y,
                           color32(static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 128,
                                   static_cast<std::uint8_t>((x + y) % 256)));
            }
        }
        return p;
    }

    // A 16 x 16 JPEG file whose frame header (SOF0: FF C0, length, precision,
    // height, width) claims another size.
    std::string jpegClaiming(const char* name, int width, int height) {
        saveJpeg(path("small.jpg"), gradient(16, 16));
        std::vector<unsigned char> bytes = readBytes(path("small.jpg"));
        bool patched = false;
        // Only the first marker is patched. The bound i + 8 keeps the last byte written inside the
        // file.
        for (std::size_t i = 0; i + 8 < bytes.size() && !patched; ++i) {
            if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
                // Both sizes are stored high byte first: a height of 16400 (0x4010) becomes 0x40,
                // 0x10.
                bytes[i + 5] = static_cast<unsigned char>(height >> 8);
                bytes[i + 6] = static_cast<unsigned char>(height & 0xFF);
                bytes[i + 7] = static_cast<unsigned char>(width >> 8);
                bytes[i + 8] = static_cast<unsigned char>(width & 0xFF);
                patched = true;
            }
        }
        EXPECT_TRUE(patched);
        writeBytes(path(name), bytes);
        return path(name);
    }

    // Expects loadJpeg to fail with a message containing `part`, leaving the picture as it was.
    void expectJpegError(const std::string& p, const std::string& part) {
        Picture kept(3, 3, kOpaqueRed, DrawMode::Blend);
        try {
            loadJpeg(p, kept);
            // FAIL returns from this helper only, so the calling test goes on.
            FAIL() << "no error for " << p;
        } catch (const PictureError& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        EXPECT_EQ(kept, Picture(3, 3, kOpaqueRed, DrawMode::Blend));
    }
};

TEST_F(ImageFiles, JpegRoundTripKeepsSizeAndDrawModeWithOpaquePixels) {
    const Picture original = gradient(100, 70);
    saveJpeg(path("g.jpg"), original, 95);
    // Starts with a size and draw mode of its own: the size must come from the file, while Blend
    // must survive the load.
    Picture loaded(1, 1, kTransparent, DrawMode::Blend);
    loadJpeg(path("g.jpg"), loaded);
    ASSERT_EQ(loaded.width(), 100);
    ASSERT_EQ(loaded.height(), 70);
    EXPECT_EQ(loaded.drawMode(), DrawMode::Blend);
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 100; ++x) {
            const TColor32 a = original.pixel(x, y);
            const TColor32 b = loaded.pixel(x, y);
            // The gradient's alpha runs from 0 to 168 here, yet each loaded pixel must be opaque,
            // since JPEG stores no alpha.
            ASSERT_EQ(alphaOf(b), 255);
            // JPEG is lossy even at quality 95, so each channel may be off by up to 8.
            EXPECT_NEAR(redOf(a), redOf(b), 8);
            EXPECT_NEAR(greenOf(a), greenOf(b), 8);
            EXPECT_NEAR(blueOf(a), blueOf(b), 8);
        }
    }
}

TEST_F(ImageFiles, JpegErrorsNameTheProblem) {
    expectJpegError(path("missing.jpg"), "No such file");
    writeBytes(path("empty.jpg"), {});
    expectJpegError(path("empty.jpg"), "Empty input file");
    writeBytes(path("text.jpg"), {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    expectJpegError(path("text.jpg"), "Not a JPEG file");

    saveJpeg(path("whole.jpg"), gradient(64, 64));
    std::vector<unsigned char> bytes = readBytes(path("whole.jpg"));
    // Half the bytes leave a file that begins as a real JPEG but ends too early, unlike the text
    // file, which fails at its first bytes.
    bytes.resize(bytes.size() / 2);
    writeBytes(path("cut.jpg"), bytes);
    expectJpegError(path("cut.jpg"), "Cannot decode JPEG file");
}

TEST_F(ImageFiles, HugeJpegHeaderIsRefusedBeforeDecoding) {
    // Only the height is over the limit of 16384 a side; 20 x 16400 is few pixels in all, so a
    // check of the area alone would let it through.
    expectJpegError(jpegClaiming("huge.jpg", 20, 16400), "too large: 20 x 16400");
}

// A small damaged file whose header claims the largest picture allowed fails
// as soon as its data runs out, without taking memory for the whole picture.
TEST_F(ImageFiles, DamagedJpegClaimingTheLargestPictureFailsWithoutTakingItsMemory) {
    const std::string file = jpegClaiming("claims-1gib.jpg", 16384, 16384);
    // Taken after the file is made, so that encoding the small picture is not counted. ru_maxrss
    // is a peak that never falls, in KiB on Linux.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    expectJpegError(file, "Cannot decode JPEG file");
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // The whole picture would be 1 GiB; peak memory grows by far less.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB";
}

TEST_F(ImageFiles, PngRoundTrips) {
    const Picture original = gradient(33, 17);
    savePngRgba(path("a.png"), original);
    EXPECT_EQ(loadPng(path("a.png")).pixels(), original.pixels());

    savePngRgb(path("rgb.png"), original);
    const Picture rgb = loadPng(path("rgb.png"));
    ASSERT_EQ(rgb.width(), 33);
    // The RGB file drops alpha, so pixels come back with the top byte, alpha, set to 255 and the
    // colours unchanged.
    for (int i = 0; i < 33 * 17; ++i) EXPECT_EQ(rgb.pixels()[i], original.pixels()[i] | 0xFF000000u);

    EXPECT_THROW((void)loadPng(path("missing.png")), PictureError);
    EXPECT_THROW(savePngRgb(path("no/such/folder.png"), original), PictureError);
    EXPECT_THROW(saveJpeg(path("no/such/folder.jpg"), original), PictureError);
}

}  // namespace
}  // namespace vo::display
