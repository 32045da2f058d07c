#include "display/Compositor.h"

#include <algorithm>

#include "display/PixelSpans.h"
#include "display/Resampling.h"

namespace vo::display {

namespace {

// Rectangles wider or higher than this are never meant by the game; they are
// drawn pixel by pixel instead of preparing maps and runs of their size.
constexpr int kMaxPreparedSide = 16384;
// A column map with at most this many jumps is read as contiguous stretches.
constexpr int kMaxContiguousJumps = 8;

long long area(const IntRect& r) noexcept {
    return r.empty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

int countJumps(const std::vector<int>& map) noexcept {
    int jumps = 0;
    for (std::size_t i = 1; i < map.size(); ++i) jumps += map[i] != map[i - 1] + 1;
    return jumps;
}

}  // namespace

std::vector<IntRect> mergeDamage(std::vector<IntRect> rects) {
    std::erase_if(rects, [](const IntRect& r) { return r.empty(); });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const IntRect both = rects[i].united(rects[j]);
                if (area(both) <= area(rects[i]) + area(rects[j])) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return rects;
}

Compositor::Compositor() : frame_(Playfield::kWidth, Playfield::kHeight, kOpaqueBlack) {}

const std::vector<int>& Compositor::resampling(int srcSize, int destSize) {
    const auto key = std::make_pair(srcSize, destSize);
    auto it = maps_.find(key);
    if (it == maps_.end()) it = maps_.emplace(key, resampleMap(srcSize, destSize)).first;
    return it->second;
}

// Cuts picture rows [firstRow, endRow) into runs, in destination columns.
void Compositor::cutRows(const Picture& picture, PreparedLayer& prepared, int firstRow, int endRow) const {
    const std::vector<int>& columns = *prepared.columns;
    const int width = prepared.destWidth;
    const bool opaque = prepared.mode == DrawMode::dmOpaque;
    for (int y = firstRow; y < endRow; ++y) {
        const TColor32* src = picture.row(y);
        std::vector<Run>& runs = prepared.rowRuns[static_cast<std::size_t>(y)];
        runs.clear();
        for (int x = 0; x < width; ++x) {
            const TColor32 alpha = src[columns[static_cast<std::size_t>(x)]] >> 24;
            if (!opaque && alpha == 0) continue;
            const RunKind kind = opaque || alpha == 255 ? RunKind::kOpaque : RunKind::kBlend;
            const bool extends = !runs.empty() && runs.back().end == x && runs.back().kind == kind &&
                                 (!prepared.contiguous || columns[static_cast<std::size_t>(x)] ==
                                                              columns[static_cast<std::size_t>(x - 1)] + 1);
            if (extends) {
                ++runs.back().end;
            } else {
                runs.push_back({x, x + 1, kind});
            }
        }
    }
}

void Compositor::prepareLayer(const Layer& layer, const IntRect& dest, PreparedLayer& prepared) {
    const Picture& picture = layer.picture();
    const bool sameShape = prepared.version != 0 && prepared.pictureWidth == picture.width() &&
                           prepared.pictureHeight == picture.height() && prepared.mode == picture.drawMode() &&
                           prepared.destWidth == dest.width();
    if (sameShape && prepared.version == layer.pictureVersion()) return;
    if (sameShape) {
        // Only rows that were written since need cutting again.
        if (const auto written = layer.pixelChangesSince(prepared.version)) {
            const IntRect rows = written->intersected({0, 0, picture.width(), picture.height()});
            if (!rows.empty()) cutRows(picture, prepared, rows.top, rows.bottom);
            prepared.version = layer.pictureVersion();
            return;
        }
    }
    prepared.pictureWidth = picture.width();
    prepared.pictureHeight = picture.height();
    prepared.mode = picture.drawMode();
    prepared.destWidth = dest.width();
    prepared.columns = &resampling(picture.width(), dest.width());
    prepared.contiguous = countJumps(*prepared.columns) <= kMaxContiguousJumps;
    prepared.rowRuns.assign(static_cast<std::size_t>(picture.height()), {});
    cutRows(picture, prepared, 0, picture.height());
    prepared.version = layer.pictureVersion();
}

void Compositor::prepare(const Playfield& playfield) {
    prepared_.resize(static_cast<std::size_t>(playfield.layerCount()));
    drawn_.clear();
    for (int i = 0; i < playfield.layerCount(); ++i) {
        const Layer& layer = playfield.layer(i);
        if (!layer.visible() || layer.picture().empty()) continue;
        const IntRect dest = destinationRect(layer.location());
        if (dest.empty() || dest.intersected(Playfield::kBounds).empty()) continue;
        if (dest.width() > kMaxPreparedSide || dest.height() > kMaxPreparedSide) {
            drawn_.push_back({&layer, dest, nullptr, nullptr});
            continue;
        }
        PreparedLayer& prepared = prepared_[static_cast<std::size_t>(i)];
        prepareLayer(layer, dest, prepared);
        drawn_.push_back({&layer, dest, &prepared, &resampling(layer.picture().height(), dest.height())});
    }
}

void Compositor::drawBase(const Picture& base, const IntRect& rect) {
    // The part of the rectangle that the base picture covers is copied; the
    // rest shows the control's black.
    const IntRect covered = rect.intersected({0, 0, base.width(), base.height()});
    for (int y = rect.top; y < rect.bottom; ++y) {
        TColor32* dst = frame_.row(y);
        if (y < covered.top || y >= covered.bottom || covered.empty()) {
            spans::fill(dst + rect.left, kOpaqueBlack, rect.width());
            continue;
        }
        spans::copy(dst + covered.left, base.row(y) + covered.left, covered.width());
        if (covered.right < rect.right) spans::fill(dst + covered.right, kOpaqueBlack, rect.right - covered.right);
    }
}

void Compositor::drawLayer(const DrawnLayer& drawn, const IntRect& clip) {
    const PreparedLayer& prepared = *drawn.prepared;
    const Picture& picture = drawn.layer->picture();
    const int* columns = prepared.columns->data();
    const int left = drawn.dest.left;
    const int from = clip.left - left;  // clip in destination columns
    const int to = clip.right - left;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int sy = (*drawn.rows)[static_cast<std::size_t>(y - drawn.dest.top)];
        const TColor32* src = picture.row(sy);
        TColor32* row = frame_.row(y);
        for (const Run& run : prepared.rowRuns[static_cast<std::size_t>(sy)]) {
            if (run.begin >= to) break;
            const int b = std::max(run.begin, from);
            const int e = std::min(run.end, to);
            if (b >= e) continue;
            TColor32* dst = row + (left + b);
            if (prepared.contiguous) {
                const TColor32* s = src + columns[b];
                if (run.kind == RunKind::kOpaque) {
                    spans::copy(dst, s, e - b);
                } else {
                    spans::blendPartial(dst, s, e - b);
                }
            } else if (run.kind == RunKind::kOpaque) {
                spans::copyGather(dst, src, columns + b, e - b);
            } else {
                spans::blendPartialGather(dst, src, columns + b, e - b);
            }
        }
    }
}

void Compositor::drawLayerSlowly(const DrawnLayer& drawn, const IntRect& clip) {
    const Picture& picture = drawn.layer->picture();
    const bool opaque = picture.drawMode() == DrawMode::dmOpaque;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int sy = nearestSourceIndex(y - drawn.dest.top, picture.height(), drawn.dest.height());
        for (int x = clip.left; x < clip.right; ++x) {
            const int sx = nearestSourceIndex(x - drawn.dest.left, picture.width(), drawn.dest.width());
            const TColor32 f = picture.pixel(sx, sy);
            TColor32& b = frame_.row(y)[x];
            b = opaque ? f : spans::blend(f, b);
        }
    }
}

void Compositor::composeRect(const Playfield& playfield, const IntRect& rect) {
    const IntRect r = rect.intersected(Playfield::kBounds);
    if (r.empty()) return;
    drawBase(playfield.base(), r);
    for (const DrawnLayer& drawn : drawn_) {
        const IntRect clip = drawn.dest.intersected(r);
        if (clip.empty()) continue;
        if (drawn.prepared != nullptr) {
            drawLayer(drawn, clip);
        } else {
            drawLayerSlowly(drawn, clip);
        }
    }
}

void Compositor::composeWhole(const Playfield& playfield) {
    prepare(playfield);
    composeRect(playfield, Playfield::kBounds);
    valid_ = true;
    composed_ = &playfield;
}

std::vector<IntRect> Compositor::composeChanges(Playfield& playfield) {
    if (!valid_ || composed_ != &playfield) {
        composeWhole(playfield);
        playfield.clearDamage();
        return {Playfield::kBounds};
    }
    prepare(playfield);
    std::vector<IntRect> rects = mergeDamage(playfield.damage());
    playfield.clearDamage();
    for (const IntRect& r : rects) composeRect(playfield, r);
    return rects;
}

}  // namespace vo::display
