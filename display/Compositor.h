#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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
// rows cut again.
class Compositor {
public:
    Compositor();

    // The whole playfield, from the layers as they stand.
    void composeWhole(const Playfield& playfield);

    // Recomposes only the playfield's damage and clears it; returns the
    // rectangles of the frame that were redone (for the window to repaint).
    // Bit-identical to composeWhole() afterwards.
    std::vector<IntRect> composeChanges(Playfield& playfield);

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
        std::vector<std::vector<Run>> rowRuns;  // by picture row
        // For each picture row and each 64 destination columns, the index of
        // the first run that ends inside or after them: a rectangle far to the
        // right starts among its own runs.
        int buckets = 0;
        std::vector<std::uint16_t> firstRun;
    };
    // A layer to draw in this composing: its rectangle and what was prepared.
    struct DrawnLayer {
        const Layer* layer;
        IntRect dest;
        const PreparedLayer* prepared;  // null: drawn pixel by pixel
        const std::vector<int>* rows;
    };

    void prepare(const Playfield& playfield);
    void prepareLayer(const Layer& layer, const IntRect& dest, PreparedLayer& prepared);
    void cutRows(const Picture& picture, PreparedLayer& prepared, int firstRow, int endRow) const;
    const std::vector<int>& resampling(int srcSize, int destSize);
    void composeRect(const Playfield& playfield, const IntRect& rect);
    void drawBase(const Picture& base, const IntRect& rect);
    void copyBase(const Picture& base, int y, int left, int right);
    void drawLayer(const DrawnLayer& drawn, const IntRect& clip);
    template <bool kContiguous>
    void drawRuns(const DrawnLayer& drawn, const IntRect& clip);
    void drawLayerSlowly(const DrawnLayer& drawn, const IntRect& clip);
    static const Run* firstRunAfter(const PreparedLayer& prepared, int row, int from) noexcept;

    Picture frame_;
    bool valid_ = false;
    const Playfield* composed_ = nullptr;  // the playfield the frame shows
    std::map<std::pair<int, int>, std::vector<int>> maps_;
    std::vector<PreparedLayer> prepared_;
    std::vector<DrawnLayer> drawn_;
    // The largest layer drawn: the base picture is not copied under its opaque
    // runs, which it replaces anyway (the brick layer saves most of a copy).
    const DrawnLayer* occluder_ = nullptr;
};

// Damage rectangles merged where that does not add work: two rectangles become
// their bounding box when it is no larger than the two together.
[[nodiscard]] std::vector<IntRect> mergeDamage(std::vector<IntRect> rects);

// The plain, obviously-right composing of one frame, kept beside the fast one
// so that the two can be tested against each other.
[[nodiscard]] Picture composeReference(const Playfield& playfield);

}  // namespace vo::display
