// Welcome.jpg and a background tile that are damaged, empty, claim a huge size,
// or have odd sizes: the player is told about a picture that cannot be used,
// the playfield keeps its 630 x 528 size, the game plays on, and the picture
// files are left as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/Geometry.h"
#include "display/ImageFiles.h"
#include "tests/faults/FaultFolder.h"

namespace vo::faults {
namespace {

// Red follows the column, green the row and blue is fixed, so a shifted or scaled picture shows up
// in single pixels. At (40, 60), 280 % 256 = 24 and 300 % 256 = 44 give 0xFF182C40.
display::Picture pattern(int width, int height) {
    display::Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.setPixel(x, y,
                       0xFF000000u | static_cast<display::TColor32>((x * 7) % 256) << 16 |
                           static_cast<display::TColor32>((y * 5) % 256) << 8 | 0x40u);
        }
    }
    return p;
}

// The encoder writes to a path, so the bytes take a detour through the scratch file. It is removed
// again, so the same path can serve several calls.
std::string jpegBytes(const fs::path& scratch, int width, int height) {
    display::saveJpeg(scratch.string(), pattern(width, height), 85);
    std::string bytes = readFile(scratch);
    fs::remove(scratch);
    return bytes;
}

// A small JPEG whose frame header claims width x height.
std::string claimingSize(const fs::path& scratch, int width, int height) {
    std::string bytes = jpegBytes(scratch, 16, 16);
    // FF C0 is the baseline frame header marker. Behind its two bytes come a two-byte length and
    // one precision byte, which puts the height at offset 5 and the width at offset 7.
    const std::size_t sof = bytes.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    // JPEG stores both sizes high byte first: 16385 becomes 0x40, 0x01. The image data still
    // belongs to 16 x 16 pixels; only the claim grows.
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xFF);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

struct BadPicture {
    const char* what;
    // A std::string keeps its length, so bytes of value 0 inside a JPEG survive writing and
    // comparing.
    std::string bytes;
    const char* shownPart;  // a part of the error text the player sees
};

class PictureFault : public FaultFolder {
protected:
    std::vector<BadPicture> badPictures() {
        const fs::path scratch = base_ / "scratch.jpg";
        const std::string good = jpegBytes(scratch, kPlayfieldWidth, kPlayfieldHeight);
        std::string garbled = good;
        // The first 600 bytes stay intact, so the file still begins as a JPEG and the damage is
        // met later than in the "not a JPEG" case. XOR with a nonzero value changes every byte it
        // touches.
        for (std::size_t i = 600; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
        return {
            {"empty", "", "Empty input file"},
            {"not a JPEG", std::string(3000, 'x'), "Not a JPEG file"},
            {"cut in half", good.substr(0, good.size() / 2), "Premature end of JPEG file"},
            {"garbled", garbled, "Cannot decode JPEG file"},
            {"huge", claimingSize(scratch, 20000, 20000), "is too large: 20000 x 20000 pixels"},
            {"huge height", claimingSize(scratch, 100, 16385), "is too large: 100 x 16385 pixels"},
        };
    }
    // Prints the messages for a human reader of the test log; the checks are in the tests
    // themselves.
    void report(const char* what) {
        for (const auto& e : host_.errors) std::printf("  [%s] the player sees: %s\n", what, e.c_str());
    }
};

TEST_F(PictureFault, WelcomePictureThatCannotBeDecoded) {
    writeLevels();
    for (const BadPicture& bad : badPictures()) {
        SCOPED_TRACE(bad.what);
        // A new host drops the errors, question count and callback of the pass before, so the
        // exact counts below hold for this picture alone.
        host_ = FaultHost{};
        writeFile(dir_ / "Welcome.jpg", bad.bytes);
        // The pass before may have left a score file. Removing one that does not exist is no
        // error, so the first pass may run this too.
        fs::remove(scorePath());
        bool blackBehindTheQuestion = false;
        // The callback must be in place before start(), which asks the question. The flag begins
        // as false, so the test also fails if the question never comes.
        host_.onNameQuestion = [&] {
            const display::Picture& base = playfield().base();
            blackBehindTheQuestion = base.width() == kPlayfieldWidth && base.height() == kPlayfieldHeight &&
                                     base.pixel(0, 0) == display::kOpaqueBlack &&
                                     base.pixel(kPlayfieldWidth - 1, kPlayfieldHeight - 1) == display::kOpaqueBlack;
        };
        start();
        report(bad.what);
        // ASSERT rather than EXPECT, because errors[0] is read next and must exist.
        ASSERT_EQ(host_.errors.size(), 1u);
        EXPECT_NE(host_.errors[0].find(bad.shownPart), std::string::npos) << host_.errors[0];
        EXPECT_NE(host_.errors[0].find("Welcome.jpg"), std::string::npos);
        EXPECT_TRUE(blackBehindTheQuestion);
        EXPECT_EQ(host_.nameQuestions, 1);  // the start-up goes on
        EXPECT_EQ(readFile(dir_ / "Welcome.jpg"), bad.bytes);
        expectPlayable();
        // The game ends here, while the host and the local flag that its callback refers to still
        // exist.
        game_.reset();
    }
}

// The sizes cover a picture smaller both ways, an exact fit, one row too many, far too large, and
// 100 x 700, which is too narrow and too tall at once.
TEST_F(PictureFault, WelcomePictureOfOddSizeIsPlacedTopLeftAndCut) {
    writeLevels();
    // Plain names rather than a structured binding: the check below reads them
    // in a lambda, which clang 14 (clang-tidy's) cannot capture a binding into.
    for (const auto& size : std::vector<std::pair<int, int>>{{1, 1},
                                                             {kPlayfieldWidth, kPlayfieldHeight},
                                                             {kPlayfieldWidth, kPlayfieldHeight + 1},
                                                             {4000, 3000},
                                                             {100, 700}}) {
        const int w = size.first;
        const int h = size.second;
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        host_ = FaultHost{};
        const fs::path file = dir_ / "Welcome.jpg";
        display::saveJpeg(file.string(), pattern(w, h), 85);
        display::Picture decoded;
        // JPEG is lossy, so the expected pixels come from decoding the saved file, not from
        // pattern().
        display::loadJpeg(file.string(), decoded);
        bool fitted = false;
        host_.onNameQuestion = [&] {
            const display::Picture& base = playfield().base();
            fitted = base.width() == kPlayfieldWidth && base.height() == kPlayfieldHeight &&
                     base.pixel(0, 0) == decoded.pixel(0, 0);
            // The last pixel that picture and playfield share: (99, 527) for 100 x 700, (629, 527)
            // for 4000 x 3000. A scaled picture would show a different pixel there.
            const int x = std::min(w, kPlayfieldWidth) - 1;
            const int y = std::min(h, kPlayfieldHeight) - 1;
            fitted = fitted && base.pixel(x, y) == decoded.pixel(x, y);
            // Whatever the picture does not cover must be black. 100 x 700 leaves only the right
            // side free, 1 x 1 leaves both.
            if (w < kPlayfieldWidth) fitted = fitted && base.pixel(kPlayfieldWidth - 1, 0) == display::kOpaqueBlack;
            if (h < kPlayfieldHeight) fitted = fitted && base.pixel(0, kPlayfieldHeight - 1) == display::kOpaqueBlack;
            // A picture of the playfield's size is the base picture, every pixel.
            if (w == kPlayfieldWidth && h == kPlayfieldHeight) fitted = fitted && base.pixels() == decoded.pixels();
        };
        start();
        EXPECT_TRUE(host_.errors.empty());
        EXPECT_TRUE(fitted);
        expectPlayable();
        game_.reset();
    }
}

TEST_F(PictureFault, BackgroundTileThatCannotBeDecoded) {
    writeLevels();  // level 1 of the fixture levels has background 1
    fs::create_directories(dir_ / "PixBack");
    const fs::path tile = dir_ / "PixBack" / "back0001.jpg";
    for (const BadPicture& bad : badPictures()) {
        SCOPED_TRACE(bad.what);
        host_ = FaultHost{};
        writeFile(tile, bad.bytes);
        start();
        report(bad.what);
        ASSERT_EQ(host_.errors.size(), 1u);
        EXPECT_NE(host_.errors[0].find(bad.shownPart), std::string::npos) << host_.errors[0];
        EXPECT_NE(host_.errors[0].find("back0001.jpg"), std::string::npos);
        // The level is set up up to its background: bricks painted, ball ready;
        // the playfield keeps its old (black) background.
        EXPECT_GT(state().bricksLeft, 0);
        EXPECT_EQ(state().ballsInPlay, 1);
        EXPECT_TRUE(state().balls.ballActive[1]);
        EXPECT_EQ(playfield().base().pixel(0, 0), display::kOpaqueBlack);
        // The count returns to 0 only if the failed set-up also closed the updates it had opened.
        EXPECT_EQ(playfield().updateCount(), 0);
        EXPECT_EQ(readFile(tile), bad.bytes);
        expectPlayable();
        game_.reset();
    }
}

TEST_F(PictureFault, BackgroundTileOfOddSize) {
    writeLevels();
    fs::create_directories(dir_ / "PixBack");
    const fs::path tile = dir_ / "PixBack" / "back0001.jpg";
    for (const auto& [w, h] :
         std::vector<std::pair<int, int>>{{1, 1}, {kPlayfieldWidth, kPlayfieldHeight + 1}, {4000, 3000}, {200, 50}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        host_ = FaultHost{};
        display::saveJpeg(tile.string(), pattern(w, h), 85);
        display::Picture decoded;
        display::loadJpeg(tile.string(), decoded);
        start();
        EXPECT_TRUE(host_.errors.empty());
        const display::Picture& base = playfield().base();
        // The size is asserted first, since the pixel reads below rely on it.
        ASSERT_EQ(base.width(), kPlayfieldWidth);
        ASSERT_EQ(base.height(), kPlayfieldHeight);
        EXPECT_EQ(base.pixel(0, 0), decoded.pixel(0, 0));
        if (w >= 128 && h >= 128) {
            // The background repeats every 128 pixels, even when the picture is larger: 300 = 2 *
            // 128 + 44 and 200 = 128 + 72. In the next check 629 = 4 * 128 + 117.
            EXPECT_EQ(base.pixel(300, 200), decoded.pixel(44, 72));
            EXPECT_EQ(base.pixel(kPlayfieldWidth - 1, kBrickAreaHeight - 1), decoded.pixel(117, 95));
        }
        if (w == 1) {
            // A single pixel must fill the area up to its far corner, so the repeat step shrinks
            // with a tiny picture.
            EXPECT_EQ(base.pixel(kPlayfieldWidth - 1, kBrickAreaHeight - 1), decoded.pixel(0, 0));
        }
        // This is the first row below the brick area. It must stay black, so tiles have to be cut
        // at that edge.
        EXPECT_EQ(base.pixel(kPlayfieldWidth - 1, kBrickAreaHeight), display::kOpaqueBlack);
        expectPlayable();
        game_.reset();
    }
}

}  // namespace
}  // namespace vo::faults
