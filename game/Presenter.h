#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/Compositor.h"
#include "display/Playfield.h"
#include "game/GameFiles.h"
#include "game/GameState.h"
#include "levels/LevelData.h"

namespace vo::game {

// Places of the layers in the playfield's stack.
inline constexpr int kBannerLayer = 0;
inline constexpr int kBrickLayer = 1;
inline constexpr int kPaddleLayer = 2;
[[nodiscard]] constexpr int ballLayer(int slot) noexcept { return slot + 2; }

// Shows the model on the playfield: the only code that knows the layers and
// the stored pictures. present() brings every layer and the base picture in
// step with the model; only what changed is touched, so that composing redoes
// just that.
class Presenter {
public:
    Presenter(const GameState& s, const GameFiles& files) : s_(s), files_(files) {}

    void present();

    [[nodiscard]] const display::Playfield& playfield() const noexcept { return playfield_; }
    // Where the playfield shows things now, as its layers hold them; nothing
    // before the layers exist.
    [[nodiscard]] bool bannerShown() const;
    [[nodiscard]] std::optional<display::FloatRect> paddlePlace() const;
    [[nodiscard]] std::optional<display::FloatRect> ballPlace(int slot) const;
    // Composes what changed since the last call when the playfield asked to be
    // repainted; returns the rectangles redone (empty when nothing was asked).
    const std::vector<display::IntRect>& composeChanges();
    // The composed playfield, 630 x 528, memory layout of QImage::Format_ARGB32.
    [[nodiscard]] const display::Picture& frame() const noexcept { return compositor_.frame(); }

private:
    // The floor line as last painted; unknown over the welcome picture.
    enum class FloorShown { Unknown, Dark, Lit };

    void buildLayerStack();
    void presentBase();
    void presentBricks();
    void presentPaddle();
    void presentBalls();

    const GameState& s_;
    const GameFiles& files_;
    display::Playfield playfield_;
    display::Compositor compositor_;

    // What the pictures show now, to compare with the model.
    std::uint32_t brickPaints_ = 0;
    levels::CellMap bricksShown_;
    std::uint32_t backdropPaints_ = 0;
    std::uint32_t floorPaints_ = 0;
    FloorShown floorShown_ = FloorShown::Dark;
    PaddleLook paddleLook_ = PaddleLook::Normal;
    std::array<std::int32_t, kBallSlots + 1> ballKinds_{};
};

}  // namespace vo::game
