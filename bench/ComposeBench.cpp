// Composing the playfield: our whole frame and our incremental tick against a
// memcpy of one frame, pixman and Qt's raster QPainter drawing the same layers
// with nearest-neighbour scaling; and the painting of a level set-up.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "assets/StoredPictures.h"
#include "common/Geometry.h"
#include "display/Background.h"
#include "display/BrickPainter.h"
#include "display/Compositor.h"

namespace {

using namespace vo::display;
using vo::kBrickAreaHeight;
using vo::kBrickAreaWidth;
using vo::kCellCount;
using vo::kFloorTop;
using vo::kGridColumns;
using vo::kPlayfieldHeight;
using vo::kPlayfieldWidth;
using vo::assets::storedPicture;

constexpr int kBalls = 32;

enum class Layout {
    kLevel,     // as the levels lay bricks: rows of bricks with gates, 61% of the cells
    kScattered  // 60% of the cells chosen at random: the most runs per row
};

// The bench scene: background tile and floor, bricks over 60% of the brick
// area, the banner shown, the paddle and 32 balls in play.
struct Scene {
    Playfield pf;
    std::array<std::uint8_t, kCellCount> brickMap{};
    std::mt19937 rng{4711};
    std::array<float, kBalls + 1> vx{}, vy{};
    float paddleLeft = 291;
    float paddleStep = 7;

    explicit Scene(Layout layout) {
        pf.setupBase(kOpaqueBlack);
        paintBackground(pf.baseForWriting(), vo::assets::defaultTile());
        paintFloor(pf.baseForWriting(), true);
        const int banner = pf.createLayer();
        pf.assignPicture(banner, storedPicture(10));
        pf.setLocation(banner, {216, 480, 414, 492});
        const int bricks = pf.createLayer();
        pf.assignPicture(bricks, storedPicture(0));
        pf.setLocation(bricks, {0, 0, kBrickAreaWidth - 1, kBrickAreaHeight - 1});
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int row = cell / kGridColumns;
            const int col = cell % kGridColumns;
            // Rows 2..22 full, every other one with three gates two cells wide.
            const bool level = row >= 2 && row <= 22 && !(row % 2 == 1 && col % 14 >= 6 && col % 14 <= 7);
            const bool scattered = rng() % 100 < 60;
            const bool brick = layout == Layout::kLevel ? level : scattered;
            brickMap[static_cast<std::size_t>(cell)] = brick ? static_cast<std::uint8_t>(1 + (cell * 7) % 64) : 0;
        }
        paintBricks(pf.layerPictureForWriting(bricks), brickMap);
        pf.invalidateLayerPixels(bricks, {0, 0, kBrickAreaWidth, kBrickAreaHeight});
        const int paddle = pf.createLayer();
        pf.assignPicture(paddle, storedPicture(7));
        pf.setLocation(paddle, {paddleLeft, 504, paddleLeft + 47, 523});
        for (int s = 1; s <= kBalls; ++s) {
            const int layer = pf.createLayer();
            pf.assignPicture(layer, storedPicture(1 + s % 6));
            const float x = static_cast<float>(rng() % 600);
            const float y = static_cast<float>(rng() % kBrickAreaHeight);
            pf.setLocation(layer, {x, y, x + 11, y + 11});
            vx[static_cast<std::size_t>(s)] = static_cast<float>(1 + rng() % 5) * (rng() % 2 ? 1.0f : -1.0f);
            vy[static_cast<std::size_t>(s)] = static_cast<float>(1 + rng() % 5) * (rng() % 2 ? 1.0f : -1.0f);
        }
    }

    // One tick of movement: the paddle and every ball take a step.
    void tick() {
        paddleLeft += paddleStep;
        if (paddleLeft < 0 || paddleLeft > 580) paddleStep = -paddleStep;
        pf.setLocation(2, {paddleLeft, 504, paddleLeft + 47, 523});
        for (int s = 1; s <= kBalls; ++s) {
            const FloatRect l = pf.layer(2 + s).location();
            float& dx = vx[static_cast<std::size_t>(s)];
            float& dy = vy[static_cast<std::size_t>(s)];
            if (l.left + dx < 0 || l.right + dx > kPlayfieldWidth - 1) dx = -dx;
            if (l.top + dy < 0 || l.bottom + dy > 503) dy = -dy;
            pf.setLocation(2 + s, {l.left + dx, l.top + dy, l.right + dx, l.bottom + dy});
        }
    }
};

Scene& scene(Layout layout = Layout::kLevel) {
    static Scene level(Layout::kLevel);
    static Scene scattered(Layout::kScattered);
    return layout == Layout::kLevel ? level : scattered;
}

void BM_memcpy_frame(benchmark::State& state) {
    std::vector<TColor32> src(kPlayfieldWidth * kPlayfieldHeight, 0xFF123456u);
    std::vector<TColor32> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(TColor32));
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_memcpy_frame);

void BM_whole_compose(benchmark::State& state) {
    Scene& s = scene();
    Compositor compositor;
    for (auto _ : state) {
        compositor.composeWhole(s.pf);
        benchmark::DoNotOptimize(compositor.frame().data());
    }
}
BENCHMARK(BM_whole_compose);

void BM_whole_compose_scattered_bricks(benchmark::State& state) {
    Scene& s = scene(Layout::kScattered);
    Compositor compositor;
    for (auto _ : state) {
        compositor.composeWhole(s.pf);
        benchmark::DoNotOptimize(compositor.frame().data());
    }
}
BENCHMARK(BM_whole_compose_scattered_bricks);

// A tick: the game moves the paddle and the balls, then the frame is brought
// up to date. kMovesToo: the moves are timed as well (what a tick's layer
// changes cost the playfield's record of them); otherwise only the composing.
template <bool kMovesToo>
void incrementalTick(benchmark::State& state) {
    Scene& s = scene();
    Compositor compositor;
    compositor.composeChanges(s.pf);
    for (auto _ : state) {
        s.tick();
        if constexpr (kMovesToo) {
            benchmark::DoNotOptimize(compositor.composeChanges(s.pf).data());
        } else {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(compositor.composeChanges(s.pf).data());
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
}

void BM_incremental_tick_compose(benchmark::State& state) { incrementalTick<false>(state); }
BENCHMARK(BM_incremental_tick_compose)->UseManualTime();

void BM_incremental_tick_moves_and_compose(benchmark::State& state) { incrementalTick<true>(state); }
BENCHMARK(BM_incremental_tick_moves_and_compose);

// The same tick with an erased brick and the floor line redrawn, as when a
// ball takes the safety-floor bonus.
void BM_incremental_tick_compose_with_brick_and_floor(benchmark::State& state) {
    static Scene s(Layout::kLevel);  // its own: the bricks go one by one
    Compositor compositor;
    compositor.composeChanges(s.pf);
    int cell = 0;
    for (auto _ : state) {
        s.tick();
        cell = cell % kCellCount + 1;
        s.pf.invalidateLayerPixels(1, eraseBrickCell(s.pf.layerPictureForWriting(1), cell));
        paintFloor(s.pf.baseForWriting(), true);
        s.pf.invalidate({0, kFloorTop, kPlayfieldWidth, kPlayfieldHeight});
        const auto& rects = compositor.composeChanges(s.pf);
        benchmark::DoNotOptimize(rects.data());
    }
}
BENCHMARK(BM_incremental_tick_compose_with_brick_and_floor);

// pixman: the same layers, nearest filtering, scaled by a transform, premultiplied
// a8r8g8b8 (our pictures' alphas are 0 or 255 apart from the banner's shadow).
void BM_pixman_whole(benchmark::State& state) {
    Scene& s = scene();
    const auto wrap = [](const Picture& p) {
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, p.width(), p.height(), const_cast<uint32_t*>(p.data()),
                                        p.width() * 4);
    };
    std::vector<TColor32> frame(kPlayfieldWidth * kPlayfieldHeight);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kPlayfieldWidth, kPlayfieldHeight, frame.data(), kPlayfieldWidth * 4);
    pixman_image_t* base = wrap(s.pf.base());
    struct Src {
        pixman_image_t* image;
        IntRect dest;
        pixman_op_t op;
    };
    std::vector<Src> layers;
    for (int i = 0; i < s.pf.layerCount(); ++i) {
        const Layer& l = s.pf.layer(i);
        const IntRect d = destinationRect(l.location());
        pixman_image_t* img = wrap(l.picture());
        pixman_transform_t t;
        pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(l.picture().width()) / d.width()),
                                    pixman_double_to_fixed(static_cast<double>(l.picture().height()) / d.height()));
        pixman_image_set_transform(img, &t);
        pixman_image_set_filter(img, PIXMAN_FILTER_NEAREST, nullptr, 0);
        layers.push_back({img, d, l.picture().drawMode() == DrawMode::Opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER});
    }
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, base, nullptr, dst, 0, 0, 0, 0, 0, 0, kPlayfieldWidth,
                                 kPlayfieldHeight);
        for (const Src& l : layers) {
            pixman_image_composite32(l.op, l.image, nullptr, dst, 0, 0, 0, 0, l.dest.left, l.dest.top, l.dest.width(),
                                     l.dest.height());
        }
        benchmark::DoNotOptimize(frame.data());
    }
    for (const Src& l : layers) pixman_image_unref(l.image);
    pixman_image_unref(base);
    pixman_image_unref(dst);
}
BENCHMARK(BM_pixman_whole);

// QPainter on QImage, Qt's fastest raster formats (premultiplied), no smoothing.
void BM_qpainter_whole(benchmark::State& state) {
    Scene& s = scene();
    const auto toImage = [](const Picture& p) {
        QImage img(reinterpret_cast<const uchar*>(p.data()), p.width(), p.height(), p.width() * 4,
                   QImage::Format_ARGB32);
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage base = toImage(s.pf.base()).convertToFormat(QImage::Format_RGB32);
    struct Src {
        QImage image;
        QRect dest;
        bool opaque;
    };
    std::vector<Src> layers;
    for (int i = 0; i < s.pf.layerCount(); ++i) {
        const Layer& l = s.pf.layer(i);
        const IntRect d = destinationRect(l.location());
        layers.push_back({toImage(l.picture()), QRect(d.left, d.top, d.width(), d.height()),
                          l.picture().drawMode() == DrawMode::Opaque});
    }
    QImage frame(kPlayfieldWidth, kPlayfieldHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, base);
        for (const Src& l : layers) {
            painter.setCompositionMode(l.opaque ? QPainter::CompositionMode_Source
                                                : QPainter::CompositionMode_SourceOver);
            painter.drawImage(l.dest, l.image);
        }
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_qpainter_whole);

// A level set-up's painting: every brick cell and the whole background.
void BM_level_setup_paint(benchmark::State& state) {
    Scene& s = scene();
    Picture bricks(kBrickAreaWidth, kBrickAreaHeight, kTransparent, DrawMode::Blend);
    Picture base(kPlayfieldWidth, kPlayfieldHeight, kOpaqueBlack);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintBricks(bricks, s.brickMap));
        paintBackground(base, vo::assets::defaultTile());
        benchmark::DoNotOptimize(base.data());
    }
}
BENCHMARK(BM_level_setup_paint);

}  // namespace

BENCHMARK_MAIN();
