#include <gtest/gtest.h>

#include "assets/StoredPictures.h"
#include "display/Compositor.h"
#include "game/Game.h"
#include "game/Presenter.h"
#include "tests/game/GameFixture.h"

namespace vo::game {
namespace {

using testing::GameFixture;

// The presenter touches only what changed since it last showed the model. A
// presenter that shows the same model for the first time must come to the
// same playfield: the same layers where they are, with the same pictures, and
// the same composed frame. Checked along a Demo game with every bonus, strong
// bricks and level changes.
class PresenterFollowsTheModel : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            levels::LevelData& d = levels_[i];
            d.levelHeader[levels::kHeaderFloor] = static_cast<std::uint8_t>(i % 3 == 0 ? 1 : 0);
            d.levelHeader[levels::kHeaderPaddleWidth] = static_cast<std::uint8_t>(i % 4);
            for (int cell = 3 * 42 + 1; cell <= 5 * 42; ++cell) {
                d.brickMap[cell] = static_cast<std::uint8_t>(cell % 7 == 0 ? 70 : 1 + cell % 64);
                d.bonusMap[cell] = static_cast<std::uint8_t>((cell + static_cast<int>(i)) % 19);
                d.hitMap[cell] = static_cast<std::uint8_t>(cell % 11 == 0 ? 2 : 0);
            }
        }
    }

    void expectSameAsAFreshPresenter(int tick) {
        Scenery scenery;  // the game folder has no welcome picture and no tiles
        scenery.tile = assets::defaultTile();
        Presenter fresh(game_->state(), scenery);
        fresh.presentAll();
        const display::Playfield& shown = game_->playfield();
        const display::Playfield& expected = fresh.playfield();
        ASSERT_EQ(shown.layerCount(), expected.layerCount());
        for (int k = 0; k < shown.layerCount(); ++k) {
            const display::Layer& a = shown.layer(k);
            const display::Layer& b = expected.layer(k);
            ASSERT_EQ(a.visible(), b.visible()) << "tick " << tick << " layer " << k;
            if (!b.visible()) continue;
            ASSERT_EQ(a.location(), b.location()) << "tick " << tick << " layer " << k;
            ASSERT_EQ(a.picture().pixels(), b.picture().pixels()) << "tick " << tick << " layer " << k;
        }
        ASSERT_EQ(display::composeReference(shown).pixels(), display::composeReference(expected).pixels())
            << "tick " << tick;
    }
};

TEST_F(PresenterFollowsTheModel, AlongADemoGame) {
    start(2024);
    game_->handle(game::ModeClicked{game::Mode::Demo});
    int levelChanges = 0;
    std::int64_t level = state().levelDisplay.value();
    for (int tick = 1; tick <= 6000; ++tick) {
        game_->timerTick();
        if (state().levelDisplay.value() != level) {
            ++levelChanges;
            level = state().levelDisplay.value();
        }
        if (tick % 50 == 0) expectSameAsAFreshPresenter(tick);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(levelChanges, 0) << "the game should have changed levels";
}

}  // namespace
}  // namespace vo::game
