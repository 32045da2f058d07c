#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/Compositor.h"
#include "display/Playfield.h"
#include "game/GameState.h"
#include "game/Happenings.h"
#include "levels/LevelData.h"

namespace vo::game {

// Places of the layers in the playfield's stack.
inline constexpr int kBannerLayer = 0;
inline constexpr int kBrickLayer = 1;
inline constexpr int kPaddleLayer = 2;
[[nodiscard]] constexpr int ballLayer(int slot) noexcept { return slot + 2; }

// Shows the model on the playfield: the only code that knows the layers and
// the stored pictures. present() brings every layer and the base picture in
// step with the model and carries out the paint requests, clearing them; only
// what changed is touched, so that composing redoes just that.
class Presenter {
public:
    // The welcome picture of `scenery` is taken into the playfield when shown.
    Presenter(const GameState& s, Scenery& scenery) : s_(s), scenery_(scenery) {}

    void present(PaintRequests& requests);
    // Shows everything the model holds as if each picture had been asked
    // for: a presenter that comes to a game already going.
    void presentAll();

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
    void presentBase(const PaintRequests& requests);
    void presentBricks(const PaintRequests& requests);
    void presentPaddle();
    void presentBalls();

    const GameState& s_;
    Scenery& scenery_;
    display::Playfield playfield_;
    display::Compositor compositor_;

    // What the pictures show now, to compare with the model.
    levels::CellMap bricksShown_;
    FloorShown floorShown_ = FloorShown::Dark;
    PaddleLook paddleLook_ = PaddleLook::Normal;
    std::array<std::int32_t, kBallSlots + 1> ballKinds_{};
};

}  // namespace vo::game
