#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/Geometry.h"
#include "display/Picture.h"
#include "display/Playfield.h"
#include "display/Rect.h"

namespace vo::display {

// Composes the playfield into a 630 x 528 frame whose memory is QImage's
// Format_ARGB32: the base picture, then every visible layer from 0 up, each
// resampled nearest-neighbour into its rounded rectangle and drawn opaque or
// blended by its own alpha.
//
// What the pictures allow is prepared once and kept: the resampling maps of each
// (picture size, rectangle size) and, for each layer's picture, its rows cut into
// runs of opaque and half-transparent pixels (fully transparent pixels are never
// visited). A moved layer keeps its runs; a written picture has only its written
// rows cut again. The base picture is not copied where the largest layer (the
// bricks) is opaque, and where nothing lies between them the two are drawn in
// one walk along the brick runs.
//
// composeChanges() also keeps the base picture with the layers up to the brick
// layer composed aside (the underlay): a tick's moved paddle and balls are drawn
// over a copy of it, and the underlay itself is redone only where a brick was
// erased or the base picture written. A ball that shows alone where it moved
// (the usual case) is drawn with the underlay in one walk down the rows of that
// rectangle; where several layers meet, the rectangles are merged and every
// layer there is drawn.
class Compositor {
public:
    Compositor();
    // A copy takes the frame but none of the prepared work, which points into
    // the original; its first composeChanges() composes everything.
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
    enum class RunKind : std::uint8_t { kOpaque, kBlend };
    // Destination columns [begin, end) of one picture row, counted from the
    // rectangle's left edge.
    struct Run {
        std::int32_t begin;
        std::int32_t end;
        RunKind kind;
    };
    struct PreparedLayer {
        std::uint64_t version = 0;  // 0: nothing prepared
        int pictureWidth = 0;
        int pictureHeight = 0;
        int destWidth = 0;
        DrawMode mode = DrawMode::dmOpaque;
        // When the column map has only a few jumps (a picture drawn at or near
        // its own size) runs end at every jump and each run reads a contiguous
        // stretch of the picture; otherwise runs read through the map.
        bool contiguous = true;
        const std::vector<int>* columns = nullptr;
        // A small picture is kept already resampled to the destination width
        // (each row read through the column map once), so its rows are read
        // straight and in one piece; `columns` is then the identity.
        std::vector<TColor32> widened;
        [[nodiscard]] const TColor32* sourceRow(const Picture& picture, int y) const noexcept {
            return widened.empty() ? picture.row(y) : widened.data() + static_cast<std::size_t>(y) * destWidth;
        }
        int destHeight = 0;
        const std::vector<int>* rows = nullptr;  // the row map for destHeight
        std::vector<std::vector<Run>> rowRuns;  // by picture row
        // A widened picture's runs once more, all rows one after another: row
        // y's are [flatFirst[y], flatFirst[y + 1]) of flatRuns.
        std::vector<Run> flatRuns;
        std::vector<std::uint32_t> flatFirst;
        // When every row of a widened picture is at most one opaque run (a
        // ball, the paddle), that run for each picture row, empty for a row
        // with none: a row is then drawn with no run lookup at all.
        struct Span {
            std::int32_t begin;
            std::int32_t end;
        };
        std::vector<Span> rowSpans;
        // The same spans for each destination row, with where each starts in
        // `widened`: drawing a row is then one copy with nothing to look up.
        // Made for the picture version and destination height they name.
        struct DestinationSpan {
            std::int32_t begin;
            std::int32_t width;
            std::uint32_t source;
            // For a width of 4 to 16 (every row of a ball): its blocks.
            bool inBlocks;
            std::int8_t second;
            std::int8_t third;
            std::int8_t fourth;
        };
        std::vector<DestinationSpan> destSpans;
        std::uint64_t destSpansVersion = 0;
        int destSpansHeight = -1;
        // For a picture drawn through its column map in one piece (the
        // bricks), each picture row cut across the whole destination width:
        // where the picture is transparent the base picture shows (when
        // nothing lies between them), so composing a row is one walk along
        // these, copying from one or the other.
        enum class SegmentKind : std::uint8_t { kBase, kOpaque, kBlend };
        struct Segment {
            std::int32_t begin;   // destination column
            std::int32_t width;
            std::int32_t source;  // column in the picture row, or `begin` for the base picture
            SegmentKind kind;
        };
        std::vector<std::vector<Segment>> rowSegments;  // by picture row; empty when not made
        // For each picture row and each 64 destination columns, the index of
        // the first run that ends inside or after them: a rectangle far to the
        // right starts among its own runs.
        int buckets = 0;
        std::vector<std::uint16_t> firstRun;
    };
    // A layer to draw in this composing: its rectangle and what was prepared.
    struct DrawnLayer {
        const Layer* layer = nullptr;
        int index = 0;
        IntRect dest;
        const PreparedLayer* prepared = nullptr;  // null: drawn pixel by pixel
        const std::vector<int>* rows = nullptr;
    };

    void prepare(const Playfield& playfield);
    void prepareLayer(const Layer& layer, const IntRect& dest, PreparedLayer& prepared);
    void prepareShape(const Layer& layer, const IntRect& dest, PreparedLayer& prepared);
    void cutRows(const Picture& picture, PreparedLayer& prepared, int firstRow, int endRow);
    const std::vector<int>& resampling(int srcSize, int destSize);
    void composeRect(const Playfield& playfield, const IntRect& rect, Picture& target, int highest);
    void composeOverUnderlay(const IntRect& rect);
    bool composeSprite(const IntRect& rect, int layer);
    [[nodiscard]] std::uint64_t layersBetween(int lowest, int highest) const noexcept;
    [[nodiscard]] std::uint64_t layersMeeting(const IntRect& rect) const noexcept;
    void drawLayers(const IntRect& rect, std::uint64_t layers);
    void drawBase(const Picture& base, const IntRect& rect, const DrawnLayer* occ, bool fused);
    void copyBase(const Picture& base, int y, int left, int right);
    void drawBaseAndSegments(const Picture& base, const IntRect& rect, const DrawnLayer& occ);
    void drawLayer(const DrawnLayer& drawn, const IntRect& clip);
    void drawWidened(const DrawnLayer& drawn, const IntRect& clip);
    void drawSpans(const DrawnLayer& drawn, const IntRect& clip);
    template <bool kContiguous>
    void drawRuns(const DrawnLayer& drawn, const IntRect& clip);
    void drawLayerSlowly(const DrawnLayer& drawn, const IntRect& clip);
    static const Run* firstRunAfter(const PreparedLayer& prepared, int row, int from) noexcept;

    Picture frame_;
    // The base picture and the layers up to split_ (the brick layer), composed.
    Picture underlay_;
    int split_ = -1;
    Picture* target_ = nullptr;  // the picture being composed into
    const Playfield* framePlayfield_ = nullptr;     // the playfield the frame shows
    const Playfield* underlayPlayfield_ = nullptr;  // the playfield the underlay shows
    std::map<std::pair<int, int>, std::vector<int>> maps_;
    std::vector<PreparedLayer> prepared_;
    // The layers drawn in this composing, lowest first: drawn_[0, drawnCount_).
    std::array<DrawnLayer, Playfield::kMaxLayers> drawn_{};
    std::size_t drawnCount_ = 0;
    // Kept between frames so that a tick allocates nothing but its result.
    std::vector<IntRect> below_;    // damage of the layers up to the underlay
    std::vector<IntRect> general_;  // damage composed from all the layers there
    std::vector<IntRect> merged_;
    std::vector<IntRect> redone_;
    // For each band of kBandHeight rows, a bit for each drawn_ entry shown there.
    static constexpr int kBandHeight = 16;
    static_assert(Playfield::kMaxLayers <= 64, "one bit for each layer");
    std::array<std::uint64_t, (kPlayfieldHeight + kBandHeight - 1) / kBandHeight> bandLayers_{};
    // The same for each band of kColumnBandWidth columns: a small rectangle
    // meets only the layers of its own rows and columns.
    static constexpr int kColumnBandWidth = 16;
    std::array<std::uint64_t, (kPlayfieldWidth + kColumnBandWidth - 1) / kColumnBandWidth> columnBandLayers_{};
    // For each layer, its drawn_ entry in this composing, or -1.
    std::array<int, Playfield::kMaxLayers> drawnOf_{};
    // The drawn_ entries above the underlay (one bit each).
    std::uint64_t upperLayers_ = 0;
    // The largest layer drawn: the base picture is not copied under its opaque
    // runs, which it replaces anyway (the brick layer saves most of a copy).
    const DrawnLayer* occluder_ = nullptr;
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
