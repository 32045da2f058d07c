#include "game/Presenter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"

namespace vo::game {

using display::FloatRect;
using display::Playfield;

namespace {

// The stored pictures: 0 the empty brick area (assets::emptyBrickArea()),
// 1..6 the balls, 7..9 the paddle bars, 10 the EXTRA LIFE banner.
constexpr int kPaddlePicture = 7;
constexpr int kNarrowPaddlePicture = 8;
constexpr int kWidePaddlePicture = 9;
constexpr int kBannerPicture = 10;
constexpr FloatRect kBannerPlace{216, 480, 414, 492};
constexpr FloatRect kBrickAreaPlace{0, 0, kBrickAreaWidth - 1, kBrickAreaHeight - 1};

// The picture of each ball kind, by kind; a kind outside the six shows as a
// normal ball.
constexpr std::array<int, 7> kBallPictures{1, 1, 2, 3, 4, 5, 6};
static_assert(NormalBall == 1 && PiercingSidewaysBall == 6, "the table is indexed by the six kinds");

int ballPicture(std::int32_t kind) {
    return kind >= NormalBall && kind <= PiercingSidewaysBall ? kBallPictures[static_cast<std::size_t>(kind)]
                                                              : kBallPictures[NormalBall];
}

int paddlePicture(PaddleLook look) {
    switch (look) {
        case PaddleLook::Widened:
            return kWidePaddlePicture;
        case PaddleLook::Narrowed:
            return kNarrowPaddlePicture;
        case PaddleLook::Normal:
            break;
    }
    return kPaddlePicture;
}

// The welcome picture placed at the top-left of the black playfield and cut
// to it, so the base picture always keeps the playfield's size; a picture of
// the playfield's size becomes the base picture as it is.
display::Picture welcomeBase(display::Picture welcome) {
    if (welcome.width() == kPlayfieldWidth && welcome.height() == kPlayfieldHeight) {
        welcome.setDrawMode(display::DrawMode::Opaque);
        return welcome;
    }
    display::Picture base(kPlayfieldWidth, kPlayfieldHeight, display::kOpaqueBlack);
    const int w = std::min(welcome.width(), base.width());
    const int h = std::min(welcome.height(), base.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) base.setPixel(x, y, welcome.pixel(x, y));
    }
    return base;
}

}  // namespace

void Presenter::present(PaintRequests& requests) {
    if (!s_.started) return;
    display::UpdateBracket bracket(playfield_);
    const PaintRequests asked = std::exchange(requests, PaintRequests{});
    if (playfield_.layerCount() == 0) buildLayerStack();
    presentBase(asked);
    presentBricks(asked);
    playfield_.setVisible(kBannerLayer, s_.bannerVisible);
    presentPaddle();
    presentBalls();
}

void Presenter::presentAll() {
    PaintRequests everything{.bricks = true, .backdrop = s_.backdrop != Backdrop::Black, .floor = s_.floorLit};
    present(everything);
}

void Presenter::buildLayerStack() {
    playfield_.setupBase(display::kOpaqueBlack);
    const int banner = playfield_.createLayer();
    playfield_.assignPicture(banner, assets::storedPicture(kBannerPicture));
    playfield_.setLocation(banner, kBannerPlace);
    playfield_.setVisible(banner, false);

    const int bricks = playfield_.createLayer();
    playfield_.assignPicture(bricks, assets::emptyBrickArea());
    playfield_.setLocation(bricks, kBrickAreaPlace);

    const int paddle = playfield_.createLayer();
    playfield_.assignPicture(paddle, assets::storedPicture(kPaddlePicture));
    paddleLook_ = PaddleLook::Normal;

    for (int slot = 1; slot <= kBallSlots; ++slot) {
        const int layer = playfield_.createLayer();
        playfield_.assignPicture(layer, assets::storedPicture(ballPicture(NormalBall)));
        playfield_.setVisible(layer, false);
        ballKinds_[static_cast<std::size_t>(slot)] = NormalBall;
    }
}

// The backdrop when it was asked for again, then the floor line when it was.
void Presenter::presentBase(const PaintRequests& asked) {
    if (asked.backdrop) {
        switch (s_.backdrop) {
            case Backdrop::Black:
                playfield_.setupBase(display::kOpaqueBlack);
                floorShown_ = FloorShown::Dark;
                break;
            case Backdrop::Welcome:
                // Shown once, at the start: the base picture takes it over, and
                // the playfield keeps showing it until another backdrop comes.
                if (scenery_.welcome) {
                    playfield_.setBase(welcomeBase(std::move(*scenery_.welcome)));
                    scenery_.welcome.reset();
                }
                floorShown_ = FloorShown::Unknown;
                break;
            case Backdrop::Background:
                display::paintBackground(playfield_.baseForWriting(), scenery_.tile);
                playfield_.invalidate(Playfield::kBounds);
                floorShown_ = FloorShown::Dark;
                break;
        }
    }
    // A painted background leaves the floor line dark; the floor is painted
    // only when asked, so that it never covers the welcome picture unasked.
    if (!asked.floor) return;
    const FloorShown wanted = s_.floorLit ? FloorShown::Lit : FloorShown::Dark;
    if (floorShown_ == wanted) return;
    display::paintFloor(playfield_.baseForWriting(), s_.floorLit);
    playfield_.invalidate({0, kFloorTop, kPlayfieldWidth, kPlayfieldHeight});
    floorShown_ = wanted;
}

// All bricks when the level asked for them to be painted; otherwise the cells
// whose bricks were removed.
void Presenter::presentBricks(const PaintRequests& asked) {
    const levels::CellMap& bricks = s_.level.brickMap;
    if (asked.bricks) {
        display::Picture& picture = playfield_.layerPictureForWriting(kBrickLayer);
        (void)display::paintBricks(picture, bricks.bytes);
        playfield_.invalidateLayerPixels(kBrickLayer, {0, 0, picture.width(), picture.height()});
        bricksShown_ = bricks;
        return;
    }
    if (bricksShown_ == bricks) return;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (bricksShown_[cell] == 0 || bricks[cell] != 0) continue;
        const display::IntRect erased = display::eraseBrickCell(playfield_.layerPictureForWriting(kBrickLayer), cell);
        playfield_.invalidateLayerPixels(kBrickLayer, erased);
        bricksShown_[cell] = 0;
    }
}

void Presenter::presentPaddle() {
    if (s_.paddleLook != paddleLook_) {
        paddleLook_ = s_.paddleLook;
        playfield_.assignPicture(kPaddleLayer, assets::storedPicture(paddlePicture(paddleLook_)));
    }
    playfield_.setLocation(kPaddleLayer, s_.paddle);
}

void Presenter::presentBalls() {
    const BallTable& b = s_.balls;
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        const int layer = ballLayer(slot);
        const auto k = static_cast<std::size_t>(slot);
        if (b.ballKind[slot] != ballKinds_[k]) {
            ballKinds_[k] = b.ballKind[slot];
            playfield_.assignPicture(layer, assets::storedPicture(ballPicture(ballKinds_[k])));
        }
        playfield_.setLocation(layer, b.ballRect[slot]);
        playfield_.setVisible(layer, b.ballActive[slot]);
    }
}

bool Presenter::bannerShown() const {
    return playfield_.layerCount() > kBannerLayer && playfield_.layer(kBannerLayer).visible();
}

std::optional<FloatRect> Presenter::paddlePlace() const {
    if (playfield_.layerCount() <= kPaddleLayer) return std::nullopt;
    return playfield_.layer(kPaddleLayer).location();
}

std::optional<FloatRect> Presenter::ballPlace(int slot) const {
    if (playfield_.layerCount() <= ballLayer(slot)) return std::nullopt;
    return playfield_.layer(ballLayer(slot)).location();
}

const std::vector<display::IntRect>& Presenter::composeChanges() {
    static const std::vector<display::IntRect> kNothing;
    if (!playfield_.repaintRequested()) return kNothing;
    playfield_.clearRepaintRequest();
    return compositor_.composeChanges(playfield_);
}

}  // namespace vo::game
