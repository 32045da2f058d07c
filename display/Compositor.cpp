#include "display/Compositor.h"

#include <algorithm>
#include <bit>

#include "common/Geometry.h"
#include "display/PixelSpans.h"
#include "display/Resampling.h"

namespace vo::display {

namespace {

constexpr std::size_t kMergeWindow = 4;
// What drawing one more rectangle costs, in pixels drawn: a ball's old and new
// rectangles become one when their bounding box adds fewer pixels than this.
constexpr long long kMergeSlack = 64;

long long area(const IntRect& r) noexcept { return r.empty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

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

// Window rows [first, end) of the prepared layer: their pixels taken from the
// picture through the column and row maps, and cut into runs in place of the
// runs they had.
void Compositor::makeRows(const Picture& picture, PreparedLayer& prepared, int first, int end) {
    const int width = prepared.window.width();
    const int* columns = prepared.columns.data();
    const bool opaque = picture.drawMode() == DrawMode::Opaque;
    std::vector<Run> runs;
    std::vector<std::uint32_t> starts;
    for (int y = first; y < end; ++y) {
        const TColor32* in = picture.row(prepared.rows[static_cast<std::size_t>(y)]);
        const TColor32* out = in;
        if (!prepared.ownRows) {
            TColor32* made = prepared.resampled.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) made[x] = in[columns[x]];
            out = made;
        }
        starts.push_back(static_cast<std::uint32_t>(runs.size()));
        if (opaque) {
            runs.push_back({0, width, RunKind::Opaque});
            continue;
        }
        const std::size_t rowStart = runs.size();
        for (int x = 0; x < width; ++x) {
            const TColor32 alpha = out[x] >> 24;
            if (alpha == 0) continue;
            const RunKind kind = alpha == 255 ? RunKind::Opaque : RunKind::Blend;
            if (runs.size() > rowStart && runs.back().end == x && runs.back().kind == kind) {
                ++runs.back().end;
            } else {
                runs.push_back({x, x + 1, kind});
            }
        }
    }
    // The new runs take the place of the old ones of those rows; the rows
    // below find theirs moved by the difference.
    const auto from = static_cast<std::size_t>(prepared.firstRun[static_cast<std::size_t>(first)]);
    const auto to = static_cast<std::size_t>(prepared.firstRun[static_cast<std::size_t>(end)]);
    prepared.runs.erase(prepared.runs.begin() + static_cast<std::ptrdiff_t>(from),
                        prepared.runs.begin() + static_cast<std::ptrdiff_t>(to));
    prepared.runs.insert(prepared.runs.begin() + static_cast<std::ptrdiff_t>(from), runs.begin(), runs.end());
    for (int y = first; y < end; ++y) {
        prepared.firstRun[static_cast<std::size_t>(y)] =
            static_cast<std::uint32_t>(from) + starts[static_cast<std::size_t>(y - first)];
    }
    const auto moved = static_cast<std::uint32_t>(runs.size() - (to - from));  // modulo 2^32, as the sum is
    for (std::size_t y = static_cast<std::size_t>(end); y < prepared.firstRun.size(); ++y)
        prepared.firstRun[y] += moved;
    prepared.oneSpanARow = std::all_of(prepared.runs.begin(), prepared.runs.end(),
                                       [](const Run& run) { return run.kind == RunKind::Opaque; });
    for (std::size_t y = 0; prepared.oneSpanARow && y + 1 < prepared.firstRun.size(); ++y) {
        prepared.oneSpanARow = prepared.firstRun[y + 1] - prepared.firstRun[y] <= 1;
    }
}

// Makes what the layer drawn into `dest` needs, of which `window` shows: all of
// it for a new picture or a new shape, only the rows that show written picture
// rows when the picture was only written.
void Compositor::prepareLayer(const Layer& layer, const IntRect& dest, const IntRect& window, PreparedLayer& prepared) {
    const Picture& picture = layer.picture();
    const bool sameShape = prepared.version != 0 && prepared.destWidth == dest.width() &&
                           prepared.destHeight == dest.height() && prepared.window == window;
    if (sameShape) {
        if (const auto written = layer.pixelChangesSince(prepared.version)) {
            // The row map never goes back up, so the rows that show written
            // picture rows lie together.
            const auto first = std::lower_bound(prepared.rows.begin(), prepared.rows.end(), written->top);
            const auto end = std::lower_bound(first, prepared.rows.end(), written->bottom);
            makeRows(picture, prepared, static_cast<int>(first - prepared.rows.begin()),
                     static_cast<int>(end - prepared.rows.begin()));
            prepared.version = layer.pictureVersion();
            return;
        }
    }
    prepared.destWidth = dest.width();
    prepared.destHeight = dest.height();
    prepared.window = window;
    prepared.columns.resize(static_cast<std::size_t>(window.width()));
    for (int x = 0; x < window.width(); ++x) {
        prepared.columns[static_cast<std::size_t>(x)] =
            nearestSourceIndex(window.left + x, picture.width(), dest.width());
    }
    prepared.rows.resize(static_cast<std::size_t>(window.height()));
    for (int y = 0; y < window.height(); ++y) {
        prepared.rows[static_cast<std::size_t>(y)] =
            nearestSourceIndex(window.top + y, picture.height(), dest.height());
    }
    // At its own size with whole rows showing, the window's rows are the
    // picture's: nothing to copy.
    prepared.ownRows =
        dest.width() == picture.width() && dest.height() == picture.height() && window.width() == picture.width();
    // (prepare() points `pixels` at them, or at `resampled`, each composing.)
    if (prepared.ownRows) {
        prepared.resampled = {};
    } else {
        prepared.resampled.resize(static_cast<std::size_t>(window.width()) * static_cast<std::size_t>(window.height()));
    }
    prepared.runs.clear();
    prepared.firstRun.assign(static_cast<std::size_t>(window.height()) + 1, 0);
    makeRows(picture, prepared, 0, window.height());
    prepared.version = layer.pictureVersion();
}

void Compositor::prepare(const Playfield& playfield) {
    const int count = playfield.layerCount();
    if (prepared_.size() != static_cast<std::size_t>(count)) prepared_.resize(static_cast<std::size_t>(count));
    drawnCount_ = 0;
    largest_ = -1;
    bandLayers_.fill(0);
    columnBandLayers_.fill(0);
    if (count == 0) return;
    const Layer* const layers = &playfield.layer(0);  // one after another
    long long largest = 0;
    for (int i = 0; i < count; ++i) {
        const Layer& layer = layers[i];
        if (!layer.visible() || layer.picture().empty()) continue;
        const IntRect dest = destinationRect(layer.location());
        const IntRect shown = dest.intersected(Playfield::kBounds);
        if (shown.empty()) continue;  // so is dest
        const IntRect window{shown.left - dest.left, shown.top - dest.top, shown.right - dest.left,
                             shown.bottom - dest.top};
        PreparedLayer& prepared = prepared_[static_cast<std::size_t>(i)];
        // A layer that only moved (the same picture, the same size, all of it
        // shown) keeps everything made for it; equal versions are equal pictures.
        if (prepared.version != layer.pictureVersion() || prepared.destWidth != dest.width() ||
            prepared.destHeight != dest.height() || prepared.window != window) [[unlikely]] {
            prepareLayer(layer, dest, window, prepared);
        }
        prepared.pixels = prepared.ownRows ? layer.picture().row(window.top) : prepared.resampled.data();
        const std::size_t d = drawnCount_++;
        drawn_[d] = {i, shown, &prepared};
        markBands(bandLayers_, band(shown.top, kBandHeight), band(shown.bottom - 1, kBandHeight),
                  std::uint64_t{1} << d);
        markBands(columnBandLayers_, band(shown.left, kBandWidth), band(shown.right - 1, kBandWidth),
                  std::uint64_t{1} << d);
        if (area(shown) > largest) {
            largest = area(shown);
            largest_ = i;
        }
    }
}

// The drawn_ entries shown in the bands of rows and of columns the rectangle
// touches (one bit each): every layer that shows in it, and a few more.
std::uint64_t Compositor::layersMeeting(const IntRect& rect) const noexcept {
    return bandsUnion(bandLayers_, band(rect.top, kBandHeight), band(rect.bottom - 1, kBandHeight)) &
           bandsUnion(columnBandLayers_, band(rect.left, kBandWidth), band(rect.right - 1, kBandWidth));
}

// Row after row, so that every row of the target is written while it is at
// hand: the lowest layer shown in the row is walked along its runs with the
// source filling the gaps between them (the source is never copied where an
// opaque run replaces it anyway), then the layers above it are drawn over it.
void Compositor::composeRect(Picture& target, const Picture& source, const IntRect& rect, std::uint64_t layers) {
    const IntRect r = rect.intersected(Playfield::kBounds);
    if (r.empty()) return;
    std::size_t count = 0;
    for (std::uint64_t candidates = layersMeeting(r) & layers; candidates != 0; candidates &= candidates - 1) {
        const DrawnLayer& drawn = drawn_[static_cast<std::size_t>(std::countr_zero(candidates))];
        const IntRect clip = drawn.shown.intersected(r);
        if (!clip.empty()) clips_[count++] = {&drawn, clip};
    }
    const bool covers = source.width() >= r.right && source.height() >= r.bottom;
    for (int y = r.top; y < r.bottom; ++y) {
        TColor32* row = target.row(y);
        // Columns [from, to) of the row from the source, black where it does not reach.
        const auto copySource = [&](int from, int to) {
            if (covers) [[likely]] {
                spans::copy(row + from, source.row(y) + from, to - from);
                return;
            }
            const int covered = y < source.height() ? std::clamp(source.width(), from, to) : from;
            if (covered > from) spans::copy(row + from, source.row(y) + from, covered - from);
            if (covered < to) spans::fill(row + covered, kOpaqueBlack, to - covered);
        };
        std::size_t c = 0;
        while (c < count && (y < clips_[c].rect.top || y >= clips_[c].rect.bottom)) ++c;
        if (c == count) {
            copySource(r.left, r.right);
            continue;
        }
        int x = r.left;  // the source is in place left of x
        for (bool lowest = true; c < count; ++c, lowest = false) {
            const Clip& clip = clips_[c];
            if (y < clip.rect.top || y >= clip.rect.bottom) continue;
            const PreparedLayer& prepared = *clip.drawn->prepared;
            const IntRect& shown = clip.drawn->shown;
            const int from = clip.rect.left - shown.left;  // the clip in window columns
            const int to = clip.rect.right - shown.left;
            const auto windowRow = static_cast<std::size_t>(y - shown.top);
            const TColor32* src = prepared.pixels + windowRow * static_cast<std::size_t>(shown.width());
            TColor32* dst = row + shown.left;
            const Run* const end = prepared.runs.data() + prepared.firstRun[windowRow + 1];
            for (const Run* run = prepared.runs.data() + prepared.firstRun[windowRow]; run != end; ++run) {
                if (run->end <= from) continue;
                if (run->begin >= to) break;
                const int b = std::max(run->begin, from);
                const int e = std::min(run->end, to);
                if (lowest) {
                    if (run->kind == RunKind::Blend) {
                        copySource(x, shown.left + e);
                    } else if (shown.left + b > x) {
                        copySource(x, shown.left + b);
                    }
                    x = shown.left + e;
                }
                if (run->kind == RunKind::Opaque) {
                    spans::copy(dst + b, src + b, e - b);
                } else {
                    spans::blendPartial(dst + b, src + b, e - b);
                }
            }
            if (lowest) {
                if (x < r.right) copySource(x, r.right);
            }
        }
    }
}

// A rectangle where at most one layer above the underlay shows, all of it
// inside the rectangle and drawn one opaque span a row (a moved ball, the
// paddle): the underlay and that layer in one walk down the rows, with nothing
// to look up for each row. Returns false, drawing nothing, for any other
// rectangle.
bool Compositor::composeSprite(const IntRect& r, std::uint64_t above) {
    const DrawnLayer* sprite = nullptr;
    for (std::uint64_t candidates = layersMeeting(r) & above; candidates != 0; candidates &= candidates - 1) {
        const DrawnLayer& drawn = drawn_[static_cast<std::size_t>(std::countr_zero(candidates))];
        if (drawn.shown.intersected(r).empty()) continue;
        if (sprite != nullptr) return false;
        sprite = &drawn;
    }
    const auto stride = static_cast<std::size_t>(frame_.width());
    TColor32* dst = frame_.row(r.top) + r.left;
    const TColor32* under = underlay_.row(r.top) + r.left;
    if (sprite == nullptr) {
        spans::copyRows(dst, stride, under, stride, r.width(), r.height());
        return true;
    }
    const IntRect& shown = sprite->shown;
    const PreparedLayer& prepared = *sprite->prepared;
    if (!prepared.oneSpanARow || shown.left < r.left || shown.right > r.right || shown.top < r.top ||
        shown.bottom > r.bottom) {
        return false;
    }
    spans::copyRows(dst, stride, under, stride, r.width(), shown.top - r.top);
    dst += static_cast<std::size_t>(shown.top - r.top) * stride;
    under += static_cast<std::size_t>(shown.top - r.top) * stride;
    const TColor32* pixels = prepared.pixels;
    const std::uint32_t* first = prepared.firstRun.data();
    const Run* const runs = prepared.runs.data();
    const auto width = static_cast<std::size_t>(shown.width());
    const int offset = shown.left - r.left;
    const auto walk = [&](auto copyUnderlayRow) {
        for (int y = 0; y < shown.height(); ++y, dst += stride, under += stride, pixels += width, ++first) {
            copyUnderlayRow();
            if (first[0] == first[1]) continue;
            const Run& run = runs[first[0]];
            spans::copy(dst + offset + run.begin, pixels + run.begin, run.end - run.begin);
        }
    };
    // A ball's rectangle is 4 to 16 pixels wide: its rows are copied in the
    // same blocks, worked out once.
    if (const int w = r.width(); w >= 4 && w <= 16) {
        const spans::Blocks blocks = spans::blocksFor(w);
        walk([&] { spans::copyBlocks(dst, under, blocks); });
    } else {
        walk([&] { spans::copy(dst, under, w); });
    }
    spans::copyRows(dst, stride, under, stride, r.width(), r.bottom - shown.bottom);
    return true;
}

void Compositor::composeWhole(const Playfield& playfield) {
    prepare(playfield);
    composeRect(frame_, playfield.base(), Playfield::kBounds, ~std::uint64_t{0});
    framePlayfield_ = &playfield;
}

// The layers up to the largest one (the bricks) change seldom (a brick erased,
// the floor line): they are kept composed over the base picture in the
// underlay, and a tick's moved paddle and balls are drawn over a copy of it.
const std::vector<IntRect>& Compositor::composeChanges(Playfield& playfield) {
    prepare(playfield);
    std::size_t belowCount = 0;  // drawn_ entries up to the largest layer
    while (belowCount < drawnCount_ && drawn_[belowCount].index <= largest_) ++belowCount;
    const std::uint64_t below = (std::uint64_t{1} << belowCount) - 1;
    const std::uint64_t above = ~below;
    redone_.clear();
    if (framePlayfield_ != &playfield || underlayPlayfield_ != &playfield || largest_ != split_) {
        split_ = largest_;
        underlay_.setSize(kPlayfieldWidth, kPlayfieldHeight);
        composeRect(underlay_, playfield.base(), Playfield::kBounds, below);
        composeRect(frame_, underlay_, Playfield::kBounds, above);
        framePlayfield_ = underlayPlayfield_ = &playfield;
        playfield.clearDamage();
        redone_.push_back(Playfield::kBounds);
        return redone_;
    }
    // First the underlay, where the layers up to the largest one changed; then
    // the frame over it wherever anything changed.
    const std::vector<IntRect>& damage = playfield.damage();
    const std::vector<int>& damageLayers = playfield.damageLayers();
    below_.clear();
    for (std::size_t i = 0; i < damage.size(); ++i) {
        if (damageLayers[i] <= split_) below_.push_back(damage[i]);
    }
    if (!below_.empty()) {
        mergeDamage(below_, merged_);
        for (const IntRect& r : merged_) composeRect(underlay_, playfield.base(), r, below);
    }
    // The playfield keeps its damage inside itself and never records an empty
    // rectangle.
    general_.clear();
    for (std::size_t i = 0; i < damage.size(); ++i) {
        if (damageLayers[i] > split_ && composeSprite(damage[i], above)) {
            redone_.push_back(damage[i]);
        } else {
            general_.push_back(damage[i]);
        }
    }
    if (!general_.empty()) {
        mergeDamage(general_, merged_);
        for (const IntRect& r : merged_) composeRect(frame_, underlay_, r, above);
        redone_.insert(redone_.end(), merged_.begin(), merged_.end());
    }
    playfield.clearDamage();
    return redone_;
}

}  // namespace vo::display
