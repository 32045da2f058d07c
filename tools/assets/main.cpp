// velmora-assets: draws the pictures of the game folder with the game's own
// code: PixBack/back0000.jpg to back0063.jpg and Welcome.jpg. With --preview it
// also writes PNG sheets of the stored pictures, enlarged, for a look at them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "assets/Backgrounds.h"
#include "assets/StoredPictures.h"
#include "display/ImageFiles.h"

namespace {

namespace fs = std::filesystem;
using vo::display::Picture;

// Nearest-neighbour enlargement: dividing the target position by the scale drops the remainder, so
// at scale 8 the columns 0 to 7 copy source column 0 and column 8 starts source column 1. No
// colours are mixed, so pixel edges stay sharp.
Picture enlarged(const Picture& p, int scale) {
    Picture out(p.width() * scale, p.height() * scale);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, p.pixel(x / scale, y / scale));
    }
    return out;
}

// The pictures side by side on a grey ground, so that transparency shows.
Picture sheet(const std::vector<const Picture*>& pictures, int scale) {
    // Starts with the left margin; each picture then adds its enlarged width and an 8 pixel gap.
    // Two pictures 16 wide at scale 8 need 8 + 136 + 136 = 280.
    int width = 8;
    int height = 0;
    for (const Picture* p : pictures) {
        width += p->width() * scale + 8;
        height = std::max(height, p->height() * scale);
    }
    // The extra 16 are 8 pixels of ground above and 8 below the tallest picture; shorter ones are
    // aligned at the top.
    Picture out(width, height + 16, vo::display::color32(90, 90, 96));
    int x = 8;
    for (const Picture* p : pictures) {
        const Picture big = enlarged(*p, scale);
        for (int y = 0; y < big.height(); ++y) {
            for (int i = 0; i < big.width(); ++i) {
                const auto c = big.pixel(i, y);
                const auto a = vo::display::alphaOf(c);
                // Only a short cut: with alpha 0 the mix below would give the ground back
                // unchanged.
                if (a == 0) continue;
                const auto b = out.pixel(x + i, 8 + y);
                // The two weights add up to 255, so the result stays within a byte. A channel of
                // 255 at alpha 128 over ground 90 gives (255 * 128 + 90 * 127) / 255 = 172.
                const auto mixc = [a](int f, int g) {
                    return static_cast<std::uint8_t>((f * a + g * (255 - a)) / 255);
                };
                out.setPixel(x + i, 8 + y,
                             vo::display::color32(mixc(vo::display::redOf(c), vo::display::redOf(b)),
                                                  mixc(vo::display::greenOf(c), vo::display::greenOf(b)),
                                                  mixc(vo::display::blueOf(c), vo::display::blueOf(b))));
            }
        }
        x += big.width() + 8;
    }
    return out;
}

void writeGameFolder(const fs::path& dir) {
    // Makes the parent folder too, which Welcome.jpg below relies on.
    fs::create_directories(dir / "PixBack");
    for (int n = 0; n < vo::assets::kBackgroundCount; ++n) {
        char name[32];
        // Three padded digits after the fixed zero: n = 7 gives back0007.jpg.
        std::snprintf(name, sizeof name, "back0%03d.jpg", n);
        vo::display::saveJpeg((dir / "PixBack" / name).string(), vo::assets::drawBackground(n), 92);
    }
    vo::display::saveJpeg((dir / "Welcome.jpg").string(), vo::assets::drawWelcomePicture(), 92);
}

void writePreview(const fs::path& dir) {
    using namespace vo::assets;
    fs::create_directories(dir);
    // The sheets only borrow these pictures by address, so the pictures must outlive each call of
    // sheet().
    std::vector<const Picture*> balls;
    for (int k = 1; k <= 6; ++k) balls.push_back(&storedPicture(k));
    vo::display::savePngRgb((dir / "balls.png").string(), sheet(balls, 8));
    vo::display::savePngRgb((dir / "paddles.png").string(),
                            sheet({&storedPicture(7), &storedPicture(8), &storedPicture(9)}, 6));
    vo::display::savePngRgb((dir / "banner.png").string(), sheet({&storedPicture(10)}, 5));
    vo::display::savePngRgb((dir / "logo-tile-icon.png").string(),
                            sheet({&logoPicture(), &defaultTile(), &windowIcon()}, 3));
    // All 64 background tiles, 8 by 8.
    Picture tiles(8 * 136, 8 * 136, vo::display::kOpaqueBlack);
    // Each cell is 136 pixels: a 128 pixel tile and 8 of black to its right and below. Tile 10
    // lies in column 2, row 1, at (272, 136). The canvas holds 64 cells, so a larger
    // kBackgroundCount needs a larger one.
    for (int n = 0; n < kBackgroundCount; ++n) {
        const Picture t = drawBackground(n);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) tiles.setPixel((n % 8) * 136 + x, (n / 8) * 136 + y, t.pixel(x, y));
        }
    }
    vo::display::savePngRgb((dir / "backgrounds.png").string(), tiles);
    vo::display::savePngRgb((dir / "welcome.png").string(), drawWelcomePicture());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the game folder's background tiles and welcome picture"};
    std::string gameDir;
    std::string previewDir;
    app.add_option("--game-dir", gameDir, "Game folder: PixBack/back0000.jpg..back0063.jpg and Welcome.jpg go here");
    app.add_option("--preview", previewDir, "Folder for PNG sheets of every picture, enlarged");
    // The macro returns from main by itself, after --help as well as after a bad option, so the
    // code below sees only a parsed command line.
    CLI11_PARSE(app, argc, argv);
    // Both options are optional to the parser, so the case of neither is caught here and ends like
    // a misuse, with status 2.
    if (gameDir.empty() && previewDir.empty()) {
        std::fprintf(stderr, "velmora-assets: nothing to do (give --game-dir and/or --preview)\n");
        return 2;
    }
    // A failure while drawing or writing ends with status 1. The game folder comes first, so if it
    // fails no preview is started, and files already written stay.
    try {
        if (!gameDir.empty()) writeGameFolder(gameDir);
        if (!previewDir.empty()) writePreview(previewDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
