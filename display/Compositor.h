#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Geometry.h"
#include "display/Picture.h"
#include "display/Playfield.h"
#include "display/Rect.h"

namespace vo::display {

// Composes the playfield into a kPlayfieldWidth x kPlayfieldHeight frame whose
// memory is QImage's Format_ARGB32: the base picture, then every visible layer
// from 0 up, each resampled nearest-neighbour into its rounded rectangle and
// drawn opaque or blended by its own alpha.
//
// Each layer's picture is kept resampled into the part of its rectangle that
// shows (a picture drawn at its own size is read where it is, not copied),
// with every row cut into runs of opaque and half-transparent pixels (fully
// transparent pixels are never visited). A layer that only moved keeps
// what was made for it; a written picture has only its written rows made again.
// A rectangle is composed row by row in one way: the lowest layer shown in the
// row walked along its runs with the base picture filling the gaps (so the base
// is not copied under the bricks), then each layer above it, one copy or one
// blend for each run.
//
// composeChanges() also keeps the base picture with the layers up to the
// largest one (the bricks) composed aside, in the underlay: a tick redoes each
// changed rectangle of the frame from the underlay with the layers above it
// (the paddle and the balls) drawn over it, and redoes the underlay itself only
// where a brick was erased or the base picture written. A moved ball or paddle
// that shows alone where it changed, one opaque span a row, is drawn with the
// underlay in one walk down its rectangle: what keeps a tick's composing within
// a small part of a frame copy.
class Compositor {
public:
    Compositor();
    // A copy takes the frame but none of the prepared work, which belongs to
    // the playfield the original composes; its first composeChanges() composes
    // everything.
    Compositor(const Compositor& other) : frame_(other.frame_) {}
    Compositor& operator=(const Compositor& other) {
        if (this != &other) *this = Compositor(other);
        return *this;
    }
    Compositor(Compositor&&) noexcept = default;
    Compositor& operator=(Compositor&&) noexcept = default;
    ~Compositor() = default;

    // The whole playfield, from the layers as they stand.
    void composeWhole(const Playfield& playfield);

    // Recomposes only the playfield's damage and clears it; returns the
    // rectangles of the frame that were redone (for the window to repaint).
    // Bit-identical to composeWhole() afterwards.
    // The rectangles stay valid until the next composing.
    const std::vector<IntRect>& composeChanges(Playfield& playfield);

    [[nodiscard]] const Picture& frame() const noexcept { return frame_; }

private:
    enum class RunKind : std::uint8_t { Opaque, Blend };
    // Columns [begin, end) of one row of a prepared layer.
    struct Run {
        std::int32_t begin;
        std::int32_t end;
        RunKind kind;
    };
    // A layer's picture resampled into the part of its rectangle that shows.
    struct PreparedLayer {
        std::uint64_t version = 0;  // the picture version it was made from; 0: nothing made
        int destWidth = 0;          // the rectangle it was made for,
        int destHeight = 0;
        IntRect window;  // and the part of it that shows, counted from its top left
        // The picture column of each column of the window, and the picture
        // row of each row.
        std::vector<int> columns;
        std::vector<int> rows;
        // The window's pixels, window.width() x window.height(), row after row:
        // the picture's own rows when it is drawn at its own size with whole
        // rows showing (the brick layer, the balls), else `resampled`. Taken
        // again from the layer at each composing, so it never outlives the
        // picture it points into.
        const TColor32* pixels = nullptr;
        bool ownRows = false;
        std::vector<TColor32> resampled;
        // The runs of all rows one after another: row y's are
        // [firstRun[y], firstRun[y + 1]).
        std::vector<Run> runs;
        std::vector<std::uint32_t> firstRun;
        bool oneSpanARow = false;  // every row at most one run, opaque (a ball, the paddle)
    };
    // A layer shown in this composing.
    struct DrawnLayer {
        int index = 0;
        IntRect shown;  // on the playfield
        const PreparedLayer* prepared = nullptr;
    };

    void prepare(const Playfield& playfield);
    static void prepareLayer(const Layer& layer, const IntRect& dest, const IntRect& window, PreparedLayer& prepared);
    bool composeSprite(const IntRect& rect, std::uint64_t above);
    static void makeRows(const Picture& picture, PreparedLayer& prepared, int first, int end);
    [[nodiscard]] std::uint64_t layersMeeting(const IntRect& rect) const noexcept;
    // `target` := `source` over the rectangle (black where it does not reach),
    // then every drawn layer of `layers` there, lowest first.
    void composeRect(Picture& target, const Picture& source, const IntRect& rect, std::uint64_t layers);

    Picture frame_;
    // The base picture and the layers up to split_ (the largest layer), composed.
    Picture underlay_;
    int split_ = -1;
    const Playfield* framePlayfield_ = nullptr;     // the playfield the frame shows
    const Playfield* underlayPlayfield_ = nullptr;  // the playfield the underlay shows
    std::vector<PreparedLayer> prepared_;           // by layer
    // The layers shown in this composing, lowest first: drawn_[0, drawnCount_).
    std::array<DrawnLayer, Playfield::kMaxLayers> drawn_{};
    std::size_t drawnCount_ = 0;
    int largest_ = -1;  // the layer with the largest shown area, or -1
    // For each band of kBandHeight rows, and of kBandWidth columns, a bit for
    // each drawn_ entry shown there: a small rectangle is tested only against
    // the layers of its own rows and columns.
    static constexpr int kBandHeight = 16;
    static constexpr int kBandWidth = 16;
    static_assert(Playfield::kMaxLayers <= 64, "one bit for each layer");
    std::array<std::uint64_t, (kPlayfieldHeight + kBandHeight - 1) / kBandHeight> bandLayers_{};
    std::array<std::uint64_t, (kPlayfieldWidth + kBandWidth - 1) / kBandWidth> columnBandLayers_{};
    // The layers shown in the rectangle being composed, lowest first, and where.
    struct Clip {
        const DrawnLayer* drawn;
        IntRect rect;
    };
    std::array<Clip, Playfield::kMaxLayers> clips_{};
    // Kept between frames so that a tick allocates nothing but its result.
    std::vector<IntRect> below_;    // damage of the layers up to the underlay
    std::vector<IntRect> general_;  // damage composed from all the layers there
    std::vector<IntRect> merged_;
    std::vector<IntRect> redone_;
};

// Damage rectangles merged where that does not add work: two rectangles become
// their bounding box when it is no larger than the two together, or, for two
// overlapping rectangles recorded one after the other (where a layer was and
// where it is), when it adds only a few pixels, which cost less than drawing
// twice what the two share.
[[nodiscard]] std::vector<IntRect> mergeDamage(std::vector<IntRect> rects);
// The same into `merged`, which is cleared first and keeps its capacity.
void mergeDamage(const std::vector<IntRect>& rects, std::vector<IntRect>& merged);

// The plain, obviously-right composing of one frame, kept beside the fast one
// so that the two can be tested against each other.
[[nodiscard]] Picture composeReference(const Playfield& playfield);

}  // namespace vo::display
