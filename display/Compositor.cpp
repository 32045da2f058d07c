#include "display/Compositor.h"

#include <algorithm>
#include <bit>

#include "common/Geometry.h"
#include "display/PixelSpans.h"
#include "display/Resampling.h"

namespace vo::display {

namespace {

// Rectangles wider or higher than this are never meant by the game; they are
// drawn pixel by pixel instead of preparing maps and runs of their size.
constexpr int kMaxPreparedSide = 16384;
// A column map with at most this many jumps is read as contiguous stretches.
constexpr int kMaxContiguousJumps = 8;

constexpr int kBucketShift = 6;  // 64 destination columns
// A rectangle narrower than this copies the base picture whole, since looking
// for the gaps between the bricks costs more than it saves.
constexpr int kMinOccludedWidth = 48;
// Pictures of at most this many pixels once resampled to their rectangle's
// width (balls, paddle, banner) are kept resampled.
constexpr long long kMaxWidenedPixels = 32768;

constexpr std::size_t kMergeWindow = 4;
// What drawing one more rectangle costs, in pixels drawn: a ball's old and new
// rectangles become one when their bounding box adds fewer pixels than this.
constexpr long long kMergeSlack = 64;

long long area(const IntRect& r) noexcept {
    return r.empty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// For rectangles known not to be empty (the merge works only on those).
constexpr long long pixels(const IntRect& r) noexcept { return static_cast<long long>(r.width()) * r.height(); }
constexpr IntRect bounds(const IntRect& a, const IntRect& b) noexcept {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Sharing at least one pixel.
constexpr bool overlaps(const IntRect& a, const IntRect& b) noexcept {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Overlapping or side by side.
constexpr bool touches(const IntRect& a, const IntRect& b) noexcept {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The band of a row or column inside the playfield (never negative, so the
// division needs no care for the sign).
constexpr int band(int at, int bandSize) noexcept {
    return static_cast<int>(static_cast<unsigned>(at) / static_cast<unsigned>(bandSize));
}

// The bits of bands first..last together. Most layers and rectangles (balls and
// the rectangles around them) lie in one band or two, which takes no loop.
template <std::size_t N>
std::uint64_t bandsUnion(const std::array<std::uint64_t, N>& bands, int first, int last) noexcept {
    std::uint64_t bits = bands[static_cast<std::size_t>(first)] | bands[static_cast<std::size_t>(last)];
    for (int band = first + 1; band < last; ++band) bits |= bands[static_cast<std::size_t>(band)];
    return bits;
}

template <std::size_t N>
void markBands(std::array<std::uint64_t, N>& bands, int first, int last, std::uint64_t bit) noexcept {
    bands[static_cast<std::size_t>(first)] |= bit;
    bands[static_cast<std::size_t>(last)] |= bit;
    for (int band = first + 1; band < last; ++band) bands[static_cast<std::size_t>(band)] |= bit;
}

int countJumps(const std::vector<int>& map) noexcept {
    int jumps = 0;
    for (std::size_t i = 1; i < map.size(); ++i) jumps += map[i] != map[i - 1] + 1;
    return jumps;
}

}  // namespace

std::vector<IntRect> mergeDamage(std::vector<IntRect> rects) {
    std::vector<IntRect> merged;
    mergeDamage(rects, merged);
    return merged;
}

void mergeDamage(const std::vector<IntRect>& rects, std::vector<IntRect>& merged) {
    merged.clear();
    merged.reserve(rects.size());
    // A moved layer records where it was and where it is, one after the other:
    // most merges are of neighbours in the record, and folding those first
    // leaves half the rectangles for the search below.
    for (const IntRect& r : rects) {
        if (r.empty()) continue;
        if (!merged.empty()) {
            IntRect& last = merged.back();
            const IntRect both = bounds(r, last);
            const long long apart = pixels(r) + pixels(last);
            if (pixels(both) <= apart || (pixels(both) <= apart + kMergeSlack && overlaps(r, last))) {
                last = both;
                continue;
            }
        }
        merged.push_back(r);
    }
    // Swallow every kept rectangle that r can take in for free, again and
    // again, since a grown r may now take in one it could not before.
    const std::size_t folded = merged.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < folded; ++i) {
        IntRect r = merged[i];
        for (bool grew = true; grew;) {
            grew = false;
            // Only the last few kept: rectangles recorded far apart seldom
            // overlap, and an overlap left unmerged only costs its pixels twice.
            const std::size_t from = kept > kMergeWindow ? kept - kMergeWindow : 0;
            for (std::size_t j = from; j < kept; ++j) {
                // Rectangles apart from each other never merge for free.
                if (!touches(r, merged[j])) continue;
                const IntRect both = bounds(r, merged[j]);
                if (pixels(both) <= pixels(r) + pixels(merged[j])) {
                    r = both;
                    merged[j] = merged[kept - 1];
                    --kept;
                    grew = true;
                    break;
                }
            }
        }
        merged[kept++] = r;
    }
    merged.resize(kept);
}

Compositor::Compositor() : frame_(kPlayfieldWidth, kPlayfieldHeight, kOpaqueBlack) {}

const std::vector<int>& Compositor::resampling(int srcSize, int destSize) {
    const auto key = std::make_pair(srcSize, destSize);
    auto it = maps_.find(key);
    if (it == maps_.end()) it = maps_.emplace(key, resampleMap(srcSize, destSize)).first;
    return it->second;
}

// Cuts picture rows [firstRow, endRow) into runs, in destination columns.
void Compositor::cutRows(const Picture& picture, PreparedLayer& prepared, int firstRow, int endRow) {
    const std::vector<int>& columns = *prepared.columns;
    const int width = prepared.destWidth;
    const bool opaque = prepared.mode == DrawMode::dmOpaque;
    prepared.destSpansHeight = -1;  // made again from the new cut
    for (int y = firstRow; y < endRow; ++y) {
        if (!prepared.widened.empty()) {
            const std::vector<int>& map = resampling(picture.width(), width);
            TColor32* out = prepared.widened.data() + static_cast<std::size_t>(y) * width;
            const TColor32* in = picture.row(y);
            for (int x = 0; x < width; ++x) out[x] = in[map[static_cast<std::size_t>(x)]];
        }
        const TColor32* src = prepared.sourceRow(picture, y);
        std::vector<Run>& runs = prepared.rowRuns[static_cast<std::size_t>(y)];
        runs.clear();
        std::uint16_t* first = prepared.firstRun.data() + static_cast<std::size_t>(y) * prepared.buckets;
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
        std::size_t r = 0;
        for (int b = 0; b < prepared.buckets; ++b) {
            while (r < runs.size() && runs[r].end <= (b << kBucketShift)) ++r;
            first[b] = static_cast<std::uint16_t>(r);
        }
        if (!prepared.rowSegments.empty()) {
            std::vector<PreparedLayer::Segment>& segments = prepared.rowSegments[static_cast<std::size_t>(y)];
            segments.clear();
            int x = 0;
            for (const Run& run : runs) {
                if (run.begin > x) segments.push_back({x, run.begin - x, x, PreparedLayer::SegmentKind::kBase});
                segments.push_back({run.begin, run.end - run.begin, columns[static_cast<std::size_t>(run.begin)],
                                    run.kind == RunKind::kOpaque ? PreparedLayer::SegmentKind::kOpaque
                                                                 : PreparedLayer::SegmentKind::kBlend});
                x = run.end;
            }
            if (x < width) segments.push_back({x, width - x, x, PreparedLayer::SegmentKind::kBase});
        }
    }
    if (!prepared.widened.empty()) {
        prepared.flatRuns.clear();
        prepared.flatFirst.resize(prepared.rowRuns.size() + 1);
        for (std::size_t y = 0; y < prepared.rowRuns.size(); ++y) {
            prepared.flatFirst[y] = static_cast<std::uint32_t>(prepared.flatRuns.size());
            prepared.flatRuns.insert(prepared.flatRuns.end(), prepared.rowRuns[y].begin(), prepared.rowRuns[y].end());
        }
        prepared.flatFirst.back() = static_cast<std::uint32_t>(prepared.flatRuns.size());
        prepared.rowSpans.clear();
        for (const std::vector<Run>& runs : prepared.rowRuns) {
            if (runs.size() > 1 || (runs.size() == 1 && runs.front().kind != RunKind::kOpaque)) {
                prepared.rowSpans.clear();
                break;
            }
            prepared.rowSpans.push_back(runs.empty() ? PreparedLayer::Span{0, 0}
                                                     : PreparedLayer::Span{runs.front().begin, runs.front().end});
        }
    }
}

inline const Compositor::Run* Compositor::firstRunAfter(const PreparedLayer& prepared, int row, int from) noexcept {
    const std::vector<Run>& runs = prepared.rowRuns[static_cast<std::size_t>(row)];
    const int bucket = std::clamp(from >> kBucketShift, 0, prepared.buckets - 1);
    const Run* r = runs.data() + prepared.firstRun[static_cast<std::size_t>(row) * prepared.buckets + bucket];
    const Run* const end = runs.data() + runs.size();
    while (r != end && r->end <= from) ++r;
    return r;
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
    prepared.rows = nullptr;
    prepared.mode = picture.drawMode();
    prepared.destWidth = dest.width();
    const bool widen = static_cast<long long>(dest.width()) * picture.height() <= kMaxWidenedPixels;
    if (widen) {
        prepared.widened.assign(static_cast<std::size_t>(dest.width()) * static_cast<std::size_t>(picture.height()), 0);
        prepared.columns = &resampling(dest.width(), dest.width());
    } else {
        // Nothing kept from a time when the layer's picture was widened.
        prepared.widened.clear();
        prepared.flatRuns.clear();
        prepared.flatFirst.clear();
        prepared.rowSpans.clear();
        prepared.columns = &resampling(picture.width(), dest.width());
    }
    prepared.contiguous = countJumps(*prepared.columns) <= kMaxContiguousJumps;
    prepared.rowRuns.assign(static_cast<std::size_t>(picture.height()), {});
    // Segments for a large picture read in one piece (the bricks), which is
    // what can hide the base picture.
    prepared.rowSegments.clear();
    if (!widen && prepared.contiguous) prepared.rowSegments.resize(static_cast<std::size_t>(picture.height()));
    prepared.buckets = (dest.width() >> kBucketShift) + 1;
    prepared.firstRun.assign(static_cast<std::size_t>(picture.height()) * prepared.buckets, 0);
    cutRows(picture, prepared, 0, picture.height());
    prepared.version = layer.pictureVersion();
}

// What a layer drawn into `dest` needs prepared that it does not have yet: its
// runs (a new picture, new pixels or a new width), its row map (a new height)
// and its spans for each destination row.
void Compositor::prepareShape(const Layer& layer, const IntRect& dest, PreparedLayer& prepared) {
    const Picture& picture = layer.picture();
    const bool kept = prepared.version == layer.pictureVersion() && prepared.destWidth == dest.width() &&
                      prepared.pictureWidth == picture.width() && prepared.pictureHeight == picture.height() &&
                      prepared.mode == picture.drawMode();
    if (!kept) prepareLayer(layer, dest, prepared);
    if (prepared.rows == nullptr || prepared.destHeight != dest.height()) {
        prepared.destHeight = dest.height();
        prepared.rows = &resampling(picture.height(), dest.height());
    }
    if (prepared.destSpansVersion != prepared.version || prepared.destSpansHeight != prepared.destHeight) {
        prepared.destSpans.clear();
        if (!prepared.rowSpans.empty()) {
            for (const int sy : *prepared.rows) {
                const PreparedLayer::Span& span = prepared.rowSpans[static_cast<std::size_t>(sy)];
                const int width = span.end - span.begin;
                const spans::Blocks blocks = spans::blocksFor(width);
                prepared.destSpans.push_back(
                    {span.begin, width,
                     static_cast<std::uint32_t>(static_cast<std::size_t>(sy) * static_cast<std::size_t>(prepared.destWidth) +
                                                static_cast<std::size_t>(span.begin)),
                     width >= 4 && width <= 16, static_cast<std::int8_t>(blocks.second),
                     static_cast<std::int8_t>(blocks.third), static_cast<std::int8_t>(blocks.fourth)});
            }
        }
        prepared.destSpansVersion = prepared.version;
        prepared.destSpansHeight = prepared.destHeight;
    }
}

void Compositor::prepare(const Playfield& playfield) {
    const int count = playfield.layerCount();
    if (prepared_.size() != static_cast<std::size_t>(count)) prepared_.resize(static_cast<std::size_t>(count));
    drawnCount_ = 0;
    bandLayers_.fill(0);
    columnBandLayers_.fill(0);
    drawnOf_.fill(-1);
    if (count == 0) {
        occluder_ = nullptr;
        return;
    }
    const Layer* const layers = &playfield.layer(0);  // one after another
    long long largest = 0;
    std::size_t occluder = 0;  // in drawn_; largest > 0 when there is one
    for (int i = 0; i < count; ++i) {
        const Layer& layer = layers[i];
        if (!layer.visible() || layer.picture().empty()) continue;
        const IntRect dest = destinationRect(layer.location());
        const IntRect shown = dest.intersected(Playfield::kBounds);
        if (shown.empty()) continue;  // so is dest
        const std::size_t d = drawnCount_;
        markBands(bandLayers_, band(shown.top, kBandHeight), band(shown.bottom - 1, kBandHeight),
                  std::uint64_t{1} << d);
        markBands(columnBandLayers_, band(shown.left, kColumnBandWidth), band(shown.right - 1, kColumnBandWidth),
                  std::uint64_t{1} << d);
        drawnOf_[static_cast<std::size_t>(i)] = static_cast<int>(d);
        if (dest.width() > kMaxPreparedSide || dest.height() > kMaxPreparedSide) [[unlikely]] {
            drawn_[drawnCount_++] = {&layer, i, dest, nullptr, nullptr};
            continue;
        }
        PreparedLayer& prepared = prepared_[static_cast<std::size_t>(i)];
        // A layer that only moved (the same picture, the same size) keeps
        // everything prepared; equal versions are equal pictures.
        if (prepared.version != layer.pictureVersion() || prepared.destWidth != dest.width() ||
            prepared.destSpansHeight != dest.height()) [[unlikely]] {
            prepareShape(layer, dest, prepared);
        }
        drawn_[drawnCount_++] = {&layer, i, dest, &prepared, prepared.rows};
        if (area(shown) > largest) {
            largest = area(shown);
            occluder = d;
        }
    }
    occluder_ = largest > 0 ? &drawn_[occluder] : nullptr;
}

// Frame row y, columns [left, right), from the base picture, or black where the
// base picture does not reach.
void Compositor::copyBase(const Picture& base, int y, int left, int right) {
    TColor32* dst = target_->row(y);
    const int covered = y < base.height() ? std::clamp(base.width(), left, right) : left;
    if (covered > left) spans::copy(dst + left, base.row(y) + left, covered - left);
    if (covered < right) spans::fill(dst + covered, kOpaqueBlack, right - covered);
}

// The base picture into the rectangle, but not under the occluder's opaque runs,
// which replace it anyway. With `fused` the occluder is drawn here too, in the
// same walk along its runs (nothing between the base and it shows there).
void Compositor::drawBase(const Picture& base, const IntRect& rect, const DrawnLayer* occ, bool fused) {
    // The usual case, a base picture covering the whole playfield, copies
    // straight from its rows.
    const bool covers = base.width() >= rect.right && base.height() >= rect.bottom;
    const auto copyGap = [&](int y, int from, int to) {
        if (covers) {
            spans::copy(target_->row(y) + from, base.row(y) + from, to - from);
        } else {
            copyBase(base, y, from, to);
        }
    };
    if (fused && covers && !occ->prepared->rowSegments.empty() && rect.left <= occ->dest.left &&
        occ->dest.right <= rect.right) {
        drawBaseAndSegments(base, rect, *occ);
        return;
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (occ == nullptr || y < occ->dest.top || y >= occ->dest.bottom) {
            copyGap(y, rect.left, rect.right);
            continue;
        }
        const int sy = (*occ->rows)[static_cast<std::size_t>(y - occ->dest.top)];
        const TColor32* src = occ->prepared->sourceRow(occ->layer->picture(), sy);
        const int* columns = occ->prepared->columns->data();
        TColor32* row = target_->row(y);
        int x = rect.left;
        const std::vector<Run>& runs = occ->prepared->rowRuns[static_cast<std::size_t>(sy)];
        const Run* const end = runs.data() + runs.size();
        for (const Run* r = firstRunAfter(*occ->prepared, sy, rect.left - occ->dest.left); r != end; ++r) {
            const int b = std::max(occ->dest.left + r->begin, x);
            const int e = std::min(occ->dest.left + r->end, rect.right);
            if (b >= rect.right) break;
            if (e <= b) continue;
            if (!fused) {
                // A half-transparent run needs the base below it: it is
                // copied with the next gap.
                if (r->kind != RunKind::kOpaque) continue;
                if (b > x) copyGap(y, x, b);
                x = e;
                continue;
            }
            const TColor32* s = src + columns[b - occ->dest.left];
            if (r->kind == RunKind::kOpaque) {
                if (b > x) copyGap(y, x, b);
                spans::copy(row + b, s, e - b);
            } else {
                copyGap(y, x, e);
                spans::blendPartial(row + b, s, e - b);
            }
            x = e;
        }
        if (x < rect.right) copyGap(y, x, rect.right);
    }
}

// drawBase() fused with an occluder cut into segments, for a rectangle as wide
// as the occluder or wider and a base picture that covers it: each row is
// one walk along its segments, copying from the base picture or the occluder.
void Compositor::drawBaseAndSegments(const Picture& base, const IntRect& rect, const DrawnLayer& occ) {
    const PreparedLayer& prepared = *occ.prepared;
    const Picture& picture = occ.layer->picture();
    const int left = occ.dest.left;
    for (int y = rect.top; y < rect.bottom; ++y) {
        TColor32* row = target_->row(y);
        const TColor32* baseRow = base.row(y);
        if (y < occ.dest.top || y >= occ.dest.bottom) {
            spans::copy(row + rect.left, baseRow + rect.left, rect.width());
            continue;
        }
        if (rect.left < left) spans::copy(row + rect.left, baseRow + rect.left, left - rect.left);
        const auto sy = static_cast<std::size_t>((*occ.rows)[static_cast<std::size_t>(y - occ.dest.top)]);
        const TColor32* pictureRow = prepared.sourceRow(picture, static_cast<int>(sy));
        TColor32* out = row + left;
        baseRow += left;
        for (const PreparedLayer::Segment& segment : prepared.rowSegments[sy]) {
            if (segment.kind == PreparedLayer::SegmentKind::kBlend) [[unlikely]] {
                spans::copy(out + segment.begin, baseRow + segment.begin, segment.width);
                spans::blendPartial(out + segment.begin, pictureRow + segment.source, segment.width);
                continue;
            }
            const TColor32* from = segment.kind == PreparedLayer::SegmentKind::kBase ? baseRow : pictureRow;
            spans::copy(out + segment.begin, from + segment.source, segment.width);
        }
        if (occ.dest.right < rect.right) {
            spans::copy(row + occ.dest.right, baseRow - left + occ.dest.right, rect.right - occ.dest.right);
        }
    }
}

void Compositor::drawLayer(const DrawnLayer& drawn, const IntRect& clip) {
    if (!drawn.prepared->rowSpans.empty()) {
        drawSpans(drawn, clip);
    } else if (!drawn.prepared->widened.empty()) {
        drawWidened(drawn, clip);
    } else if (drawn.prepared->contiguous) {
        drawRuns<true>(drawn, clip);
    } else {
        drawRuns<false>(drawn, clip);
    }
}

template <bool kContiguous>
void Compositor::drawRuns(const DrawnLayer& drawn, const IntRect& clip) {
    const PreparedLayer& prepared = *drawn.prepared;
    const Picture& picture = drawn.layer->picture();
    const int* columns = prepared.columns->data();
    const int left = drawn.dest.left;
    const int from = clip.left - left;  // the clip in destination columns
    const int to = clip.right - left;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int sy = (*drawn.rows)[static_cast<std::size_t>(y - drawn.dest.top)];
        const TColor32* src = prepared.sourceRow(picture, sy);
        TColor32* row = target_->row(y);
        const std::vector<Run>& runs = prepared.rowRuns[static_cast<std::size_t>(sy)];
        const Run* const end = runs.data() + runs.size();
        for (const Run* r = firstRunAfter(prepared, sy, from); r != end; ++r) {
            const Run& run = *r;
            if (run.begin >= to) break;
            const int b = std::max(run.begin, from);
            const int e = std::min(run.end, to);
            if (b >= e) continue;
            TColor32* dst = row + (left + b);
            if constexpr (kContiguous) {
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

// A picture kept resampled (a ball, the paddle, the banner): its rows are read
// straight, and their few runs lie one after another, so a row costs little
// more than its pixels.
void Compositor::drawWidened(const DrawnLayer& drawn, const IntRect& clip) {
    const PreparedLayer& prepared = *drawn.prepared;
    const int from = clip.left - drawn.dest.left;  // the clip in destination columns
    const int to = clip.right - drawn.dest.left;
    const int* rows = drawn.rows->data();
    const Run* runs = prepared.flatRuns.data();
    const std::uint32_t* first = prepared.flatFirst.data();
    const auto stride = static_cast<std::size_t>(prepared.destWidth);
    for (int y = clip.top; y < clip.bottom; ++y) {
        const auto sy = static_cast<std::size_t>(rows[y - drawn.dest.top]);
        const TColor32* src = prepared.widened.data() + sy * stride;
        TColor32* row = target_->row(y) + clip.left;  // destination column `from`
        for (const Run *r = runs + first[sy], *end = runs + first[sy + 1]; r != end; ++r) {
            const int b = std::max(r->begin, from);
            const int e = std::min(r->end, to);
            if (b >= e) continue;
            if (r->kind == RunKind::kOpaque) {
                spans::copy(row + (b - from), src + b, e - b);
            } else {
                spans::blendPartial(row + (b - from), src + b, e - b);
            }
        }
    }
}

// A widened picture of one opaque run a row: each row is a single copy.
void Compositor::drawSpans(const DrawnLayer& drawn, const IntRect& clip) {
    const PreparedLayer& prepared = *drawn.prepared;
    const int from = clip.left - drawn.dest.left;  // the clip in destination columns
    const int to = clip.right - drawn.dest.left;
    const int* rows = drawn.rows->data() + (clip.top - drawn.dest.top);
    const PreparedLayer::Span* rowSpans = prepared.rowSpans.data();
    const TColor32* picture = prepared.widened.data();
    const auto stride = static_cast<std::size_t>(prepared.destWidth);
    const auto frameStride = static_cast<std::size_t>(target_->width());
    TColor32* const frame = target_->data();
    // Destination column `from` of row y.
    std::size_t at = static_cast<std::size_t>(clip.top) * frameStride + static_cast<std::size_t>(clip.left);
    for (int y = clip.top; y < clip.bottom; ++y, ++rows, at += frameStride) {
        const auto sy = static_cast<std::size_t>(*rows);
        const int b = std::max(rowSpans[sy].begin, from);
        const int e = std::min(rowSpans[sy].end, to);
        if (b < e) spans::copy(frame + at + (b - from), picture + sy * stride + b, e - b);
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
            TColor32& b = target_->row(y)[x];
            b = opaque ? f : spans::blend(f, b);
        }
    }
}

// The drawn_ entries whose layer lies in [lowest, highest], one bit each.
std::uint64_t Compositor::layersBetween(int lowest, int highest) const noexcept {
    std::uint64_t layers = 0;
    for (std::size_t d = 0; d < drawnCount_; ++d) {
        if (drawn_[d].index >= lowest && drawn_[d].index <= highest) layers |= std::uint64_t{1} << d;
    }
    return layers;
}

// The drawn_ entries shown in the bands of rows and of columns the rectangle
// touches (one bit each): every layer that shows in it, and a few more.
std::uint64_t Compositor::layersMeeting(const IntRect& rect) const noexcept {
    return bandsUnion(bandLayers_, band(rect.top, kBandHeight), band(rect.bottom - 1, kBandHeight)) &
           bandsUnion(columnBandLayers_, band(rect.left, kColumnBandWidth), band(rect.right - 1, kColumnBandWidth));
}

// Draws the drawn_ entries of `layers` that show in the rectangle, lowest first.
void Compositor::drawLayers(const IntRect& rect, std::uint64_t layers) {
    for (std::uint64_t candidates = layersMeeting(rect) & layers; candidates != 0; candidates &= candidates - 1) {
        const DrawnLayer& drawn = drawn_[static_cast<std::size_t>(std::countr_zero(candidates))];
        const IntRect clip = drawn.dest.intersected(rect);
        if (clip.empty()) continue;
        if (drawn.prepared != nullptr) {
            drawLayer(drawn, clip);
        } else {
            drawLayerSlowly(drawn, clip);
        }
    }
}

void Compositor::composeRect(const Playfield& playfield, const IntRect& rect, Picture& target, int highest) {
    const IntRect r = rect.intersected(Playfield::kBounds);
    if (r.empty()) return;
    target_ = &target;
    const DrawnLayer* occ =
        r.width() >= kMinOccludedWidth && occluder_ != nullptr && occluder_->index <= highest ? occluder_ : nullptr;
    // The occluder is drawn along with the base when no layer below it shows
    // in the same place and its runs read the picture in one piece.
    bool fused = occ != nullptr && occ->prepared->contiguous;
    if (fused) {
        const IntRect shared = occ->dest.intersected(r);
        for (std::size_t d = 0; d < drawnCount_; ++d) {
            const DrawnLayer& drawn = drawn_[d];
            if (drawn.index < occ->index && !drawn.dest.intersected(shared).empty()) fused = false;
        }
    }
    drawBase(playfield.base(), r, occ, fused);
    std::uint64_t layers = layersBetween(0, highest);
    if (fused) layers &= ~(std::uint64_t{1} << (occ - drawn_.data()));
    drawLayers(r, layers);
}

void Compositor::composeOverUnderlay(const IntRect& rect) {
    const IntRect r = rect.intersected(Playfield::kBounds);
    if (r.empty()) return;
    target_ = &frame_;
    const auto stride = static_cast<std::size_t>(frame_.width());
    std::size_t at = static_cast<std::size_t>(r.top) * stride + static_cast<std::size_t>(r.left);
    for (int y = r.top; y < r.bottom; ++y, at += stride) spans::copy(frame_.data() + at, underlay_.data() + at, r.width());
    drawLayers(r, upperLayers_);
}

void Compositor::composeWhole(const Playfield& playfield) {
    prepare(playfield);
    composeRect(playfield, Playfield::kBounds, frame_, Playfield::kMaxLayers);
    framePlayfield_ = &playfield;
}

// The rectangle when at most one layer above the underlay shows in it and that
// layer is drawn one opaque span a row (a ball, the paddle): the underlay and
// the layer's spans in one walk down the rectangle's rows, with no search for
// layers and nothing merged. Returns false, drawing nothing, for any other
// rectangle.
bool Compositor::composeSprite(const IntRect& r, int layer) {
    // The rectangle is where `layer` changed: most often it shows there, and
    // is the only one.
    const DrawnLayer* sprite = nullptr;
    std::uint64_t candidates = layersMeeting(r) & upperLayers_;
    if (const int own = drawnOf_[static_cast<std::size_t>(layer)]; own >= 0) {
        candidates &= ~(std::uint64_t{1} << own);
        const DrawnLayer& drawn = drawn_[static_cast<std::size_t>(own)];
        if (!drawn.dest.intersected(r).empty()) sprite = &drawn;
    }
    for (; candidates != 0; candidates &= candidates - 1) {
        const DrawnLayer& drawn = drawn_[static_cast<std::size_t>(std::countr_zero(candidates))];
        if (drawn.dest.intersected(r).empty()) continue;
        if (sprite != nullptr) return false;
        sprite = &drawn;
    }
    if (sprite != nullptr && (sprite->prepared == nullptr || sprite->prepared->rowSpans.empty())) return false;

    const auto stride = static_cast<std::size_t>(frame_.width());
    TColor32* dst = frame_.data() + static_cast<std::size_t>(r.top) * stride + static_cast<std::size_t>(r.left);
    const TColor32* under = underlay_.data() + (dst - frame_.data());
    const int width = r.width();
    if (sprite == nullptr) {
        for (int y = r.top; y < r.bottom; ++y, dst += stride, under += stride) spans::copy(dst, under, width);
        return true;
    }
    const PreparedLayer& prepared = *sprite->prepared;
    const TColor32* picture = prepared.widened.data();
    // Frame column of the sprite's column 0, counted from the rectangle's left.
    const int offset = sprite->dest.left - r.left;
    const IntRect& dest = sprite->dest;
    if (dest.left >= r.left && dest.right <= r.right && dest.top >= r.top && dest.bottom <= r.bottom) {
        // The whole sprite (the usual case: the rectangle is where it was and
        // where it is): rows above it, its rows, rows below it.
        int y = r.top;
        const PreparedLayer::DestinationSpan* span = prepared.destSpans.data();
        if (width >= 4 && width <= 16) {
            // A ball's rectangle: every row of it and of the ball in blocks.
            const spans::Blocks rowBlocks = spans::blocksFor(width);
            for (; y < dest.top; ++y, dst += stride, under += stride) spans::copyBlocks(dst, under, rowBlocks);
            for (; y < dest.bottom; ++y, dst += stride, under += stride, ++span) {
                spans::copyBlocks(dst, under, rowBlocks);
                if (span->inBlocks) [[likely]] {
                    spans::copyBlocks(dst + offset + span->begin, picture + span->source,
                                      {span->second, span->third, span->fourth});
                } else {
                    spans::copy(dst + offset + span->begin, picture + span->source, span->width);
                }
            }
            for (; y < r.bottom; ++y, dst += stride, under += stride) spans::copyBlocks(dst, under, rowBlocks);
            return true;
        }
        for (; y < dest.top; ++y, dst += stride, under += stride) spans::copy(dst, under, width);
        for (; y < dest.bottom; ++y, dst += stride, under += stride, ++span) {
            spans::copy(dst, under, width);
            spans::copy(dst + offset + span->begin, picture + span->source, span->width);
        }
        for (; y < r.bottom; ++y, dst += stride, under += stride) spans::copy(dst, under, width);
        return true;
    }
    const IntRect clip = dest.intersected(r);
    // Sprite spans are clipped to these, in the sprite's own columns.
    const int from = clip.left - sprite->dest.left;
    const int to = clip.right - sprite->dest.left;
    const int* rows = sprite->rows->data() + (clip.top - sprite->dest.top);
    const PreparedLayer::Span* rowSpans = prepared.rowSpans.data();
    const auto pictureStride = static_cast<std::size_t>(prepared.destWidth);
    for (int y = r.top; y < r.bottom; ++y, dst += stride, under += stride) {
        spans::copy(dst, under, width);
        if (y < clip.top || y >= clip.bottom) continue;
        const auto sy = static_cast<std::size_t>(*rows++);
        const int b = std::max(rowSpans[sy].begin, from);
        const int e = std::min(rowSpans[sy].end, to);
        if (b < e) spans::copy(dst + offset + b, picture + sy * pictureStride + b, e - b);
    }
    return true;
}

// The layers up to the brick layer change seldom (a brick erased, the floor
// line): they are kept composed over the base picture in the underlay, and a
// tick's moved paddle and balls are drawn over a copy of it.
const std::vector<IntRect>& Compositor::composeChanges(Playfield& playfield) {
    prepare(playfield);
    const int split = occluder_ != nullptr ? occluder_->index : -1;
    upperLayers_ = layersBetween(split + 1, Playfield::kMaxLayers);
    redone_.clear();
    if (framePlayfield_ != &playfield || underlayPlayfield_ != &playfield || split != split_) {
        split_ = split;
        underlay_.setSize(kPlayfieldWidth, kPlayfieldHeight);
        composeRect(playfield, Playfield::kBounds, underlay_, split_);
        composeOverUnderlay(Playfield::kBounds);
        framePlayfield_ = underlayPlayfield_ = &playfield;
        playfield.clearDamage();
        redone_.push_back(Playfield::kBounds);
        return redone_;
    }
    // First the underlay, where the layers up to the brick layer changed; then
    // the frame over it, one moved sprite at a time where it shows alone, and
    // everything else merged and composed from all the layers there.
    const std::vector<IntRect>& damage = playfield.damage();
    const std::vector<int>& damageLayers = playfield.damageLayers();
    below_.clear();
    for (std::size_t i = 0; i < damage.size(); ++i) {
        if (damageLayers[i] <= split_) below_.push_back(damage[i]);
    }
    if (!below_.empty()) {
        mergeDamage(below_, merged_);
        for (const IntRect& r : merged_) composeRect(playfield, r, underlay_, split_);
    }
    general_.clear();
    // The playfield keeps its damage inside itself and never records an empty
    // rectangle.
    for (std::size_t i = 0; i < damage.size(); ++i) {
        const IntRect& r = damage[i];
        if (damageLayers[i] > split_ && composeSprite(r, damageLayers[i])) {
            redone_.push_back(r);
        } else {
            general_.push_back(r);
        }
    }
    playfield.clearDamage();
    if (!general_.empty()) {
        mergeDamage(general_, merged_);
        for (const IntRect& r : merged_) composeOverUnderlay(r);
        redone_.insert(redone_.end(), merged_.begin(), merged_.end());
    }
    return redone_;
}

}  // namespace vo::display
