// velmora-levels facts: what the level drafting script learns of the game
// agrees with what the game and the level tool do with it: a bonus name reads
// back as its code, a colour is the face the brick painter paints, and a
// setting means what the tool's own sources say it means.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <tuple>

#include "common/Geometry.h"
#include "display/BrickPainter.h"
#include "display/Color.h"
#include "display/Picture.h"
#include "levels/source/LevelSource.h"
#include "tools/levels/LevelFacts.h"

namespace vo::levels {
namespace {

using nlohmann::json;

class LevelFacts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { facts = json::parse(levelFactsJson()); }
    static json facts;
};
json LevelFacts::facts;

// A level of one brick of `code` in cell 1 with the given setting lines.
std::string oneBrickLevel(const std::string& settings, int code, const std::string& lists = "") {
    std::string text = settings + "legend R = " + std::to_string(code) + "\nbricks\n";
    text += "R" + std::string(kGridColumns - 1, '.') + "\n";
    for (int row = 1; row < kGridRows; ++row) text += std::string(kGridColumns, '.') + "\n";
    return text + lists;
}

TEST_F(LevelFacts, GridIsTheGame) {
    EXPECT_EQ(facts["grid"]["columns"], kGridColumns);
    EXPECT_EQ(facts["grid"]["rows"], kGridRows);
}

TEST_F(LevelFacts, EachBonusNameReadsBackAsItsCode) {
    ASSERT_EQ(facts["bonuses"].size(), 17u);
    int expected = 1;
    for (const json& bonus : facts["bonuses"]) {
        const int code = bonus["code"];
        const std::string name = bonus["name"];
        EXPECT_EQ(code, expected++);
        const LevelSource level = parseLevelSource(
            oneBrickLevel("background = 0\npaddle = 4\nspeed = 3\nfloor = 0\n", 5, "bonus 0,0 = " + name + "\n"), name);
        EXPECT_EQ(level.data.bonusMap[1], code) << name;
    }
}

TEST_F(LevelFacts, EachColourIsTheFaceThePainterPaints) {
    ASSERT_EQ(facts["colours"].size(), 64u);
    std::set<std::tuple<int, int, int>> levelTriples;
    int expected = 1;
    for (const json& colour : facts["colours"]) {
        const int code = colour["code"];
        EXPECT_EQ(code, expected++);
        display::Picture bricks(kBrickAreaWidth, kBrickAreaHeight, display::kTransparent);
        std::array<std::uint8_t, kCellCount> map{};
        map[0] = static_cast<std::uint8_t>(code);
        ASSERT_EQ(display::paintBricks(bricks, map), 1);
        const display::TColor32 face = bricks.pixel(kCellSize / 2, kCellSize / 2);
        EXPECT_EQ(colour["face"], json::array({display::redOf(face), display::greenOf(face), display::blueOf(face)}))
            << "code " << code;
        // The script names a colour by its levels and finds its code by them:
        // each code has levels of its own, each level 0..3.
        const json& l = colour["levels"];
        for (int v : l) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 3);
        }
        EXPECT_TRUE(levelTriples.emplace(l[0], l[1], l[2]).second) << "code " << code;
    }
}

TEST_F(LevelFacts, SettingsMeanWhatTheToolsSourcesSay) {
    // The notes velmora-levels writes after each setting of a source.
    auto written = [](int paddle, int speed, int floor) {
        LevelSource level;
        level.data.levelHeader[kHeaderPaddleWidth] = static_cast<std::uint8_t>(paddle);
        level.data.levelHeader[kHeaderSpeedClass] = static_cast<std::uint8_t>(speed);
        level.data.levelHeader[kHeaderFloor] = static_cast<std::uint8_t>(floor);
        return writeLevelSource(level, "");
    };
    ASSERT_EQ(facts["paddles"].size(), 37u);
    for (const json& paddle : facts["paddles"]) {
        const int code = paddle["code"];
        const int pixels = paddle["pixels"];
        EXPECT_NE(written(code, 3, 0).find("# " + std::to_string(pixels) + " pixels\n"), std::string::npos) << code;
    }
    EXPECT_EQ(facts["paddles"][0]["pixels"], 48);
    EXPECT_EQ(facts["paddles"][36]["pixels"], 624);

    ASSERT_EQ(facts["speeds"].size(), 3u);
    for (const json& speed : facts["speeds"]) {
        const std::string name = speed["name"];
        EXPECT_NE(written(4, speed["code"], 0).find("# " + name + "\n"), std::string::npos) << name;
    }

    const int ticks = facts["floor"]["ticks_per_code"];
    EXPECT_NE(written(4, 3, 7).find("safety floor for the first " + std::to_string(7 * ticks) + " ticks"),
              std::string::npos);
}

TEST_F(LevelFacts, EveryBackgroundTileHasItsOwnMeanColour) {
    ASSERT_EQ(facts["backgrounds"].size(), 64u);
    std::set<std::tuple<double, double, double>> means;
    int expected = 0;
    for (const json& tile : facts["backgrounds"]) {
        EXPECT_EQ(tile["tile"], expected++);
        const json& m = tile["mean"];
        for (double v : m) {
            EXPECT_GT(v, 0.0);
            EXPECT_LT(v, 255.0);
        }
        EXPECT_TRUE(means.emplace(m[0], m[1], m[2]).second) << "tile " << tile["tile"];
    }
}

}  // namespace
}  // namespace vo::levels
