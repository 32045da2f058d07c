#pragma once

#include <vector>

#include "display/Picture.h"
#include "display/Playfield.h"
#include "display/Rect.h"

namespace vo::display {

// Composes the playfield into a 630 x 528 frame whose memory is QImage's
// Format_ARGB32: the base picture, then every visible layer from 0 up, each
// resampled nearest-neighbour into its rounded rectangle and drawn opaque or
// blended by its own alpha.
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
    void composeRect(const Playfield& playfield, const IntRect& rect);

    Picture frame_;
    bool valid_ = false;
};

// The plain, obviously-right composing of one frame, kept beside the fast one
// so that the two can be tested against each other.
[[nodiscard]] Picture composeReference(const Playfield& playfield);

}  // namespace vo::display
