#include "tools/levels/LevelFacts.h"

#include <nlohmann/json.hpp>

#include <array>

#include "assets/Backgrounds.h"
#include "common/Geometry.h"
#include "display/BrickPainter.h"
#include "display/Color.h"
#include "levels/Bonus.h"
#include "levels/LevelSetup.h"
#include "levels/source/LevelSource.h"

namespace vo::levels {

namespace {

// The brick codes that are painted; codes above them are solid and unseen.
constexpr int kPaintedCodes = 64;
// The paddle codes a source names in pixels; larger codes give the narrowest paddle.
constexpr int kWidestPaddleCode = 36;

nlohmann::json rgb(display::TColor32 c) {
    return nlohmann::json::array({display::redOf(c), display::greenOf(c), display::blueOf(c)});
}

// The mean of each channel over the whole tile. A sum over 128 x 128 pixels
// divided by their count is exact in a double, so the figures are the same on
// every machine.
nlohmann::json tileMean(const display::Picture& tile) {
    std::array<double, 3> sum{};
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const display::TColor32 c = tile.pixel(x, y);
            sum[0] += display::redOf(c);
            sum[1] += display::greenOf(c);
            sum[2] += display::blueOf(c);
        }
    }
    const double count = static_cast<double>(tile.width()) * tile.height();
    return nlohmann::json::array({sum[0] / count, sum[1] / count, sum[2] / count});
}

}  // namespace

std::string levelFactsJson() {
    nlohmann::json facts;
    facts["grid"] = {{"columns", kGridColumns}, {"rows", kGridRows}};

    auto& colours = facts["colours"] = nlohmann::json::array();
    for (int code = 1; code <= kPaintedCodes; ++code) {
        const display::BrickLevels levels = display::brickLevels(code);
        colours.push_back({{"code", code},
                           {"levels", {levels.red, levels.green, levels.blue}},
                           {"face", rgb(display::brickShades(code).face)}});
    }

    auto& bonuses = facts["bonuses"] = nlohmann::json::array();
    for (int code = 1; code <= kBonusKinds; ++code) bonuses.push_back({{"code", code}, {"name", bonusName(code)}});

    auto& backgrounds = facts["backgrounds"] = nlohmann::json::array();
    for (int tile = 0; tile < assets::kBackgroundCount; ++tile)
        backgrounds.push_back({{"tile", tile}, {"mean", tileMean(assets::drawBackground(tile))}});

    auto& paddles = facts["paddles"] = nlohmann::json::array();
    for (int code = 0; code <= kWidestPaddleCode; ++code)
        paddles.push_back({{"code", code}, {"pixels", paddleWidthFromCode(static_cast<std::uint8_t>(code))}});

    auto& speeds = facts["speeds"] = nlohmann::json::array();
    for (int speedClass = 3; speedClass <= 5; ++speedClass)
        speeds.push_back({{"code", speedClass}, {"name", speedClassName(speedClass)}});

    facts["floor"] = {{"ticks_per_code", floorTicksFromCode(1)}};
    return facts.dump() + "\n";
}

}  // namespace vo::levels
