/*
 * Gives each change to a layer's picture a new version number and keeps the latest written
 * rectangles, so that a holder of an older version can learn which pixels to redo.
 */
#include "display/Layer.h"

#include <atomic>

namespace vo::display {

namespace {

std::uint64_t nextPictureVersion() noexcept {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

void Layer::notePictureReplaced() {
    pictureVersion_ = nextPictureVersion();
    historyStart_ = pictureVersion_;
    pixelWrites_.clear();
}

void Layer::notePixelWrite(const IntRect& pictureRect) {
    pictureVersion_ = nextPictureVersion();
    if (pixelWrites_.size() == kMaxPixelWrites) {
        // The dropped write's version becomes the new start: whoever holds it already has that
        // write, and the remaining entries still cover everything later.
        historyStart_ = pixelWrites_.front().version;
        pixelWrites_.erase(pixelWrites_.begin());
    }
    pixelWrites_.push_back({pictureVersion_, pictureRect});
}

std::optional<IntRect> Layer::pixelChangesSince(std::uint64_t version) const {
    if (version == pictureVersion_) return IntRect{};
    bool known = version == historyStart_;
    IntRect changes;
    for (const PixelWrite& w : pixelWrites_) {
        if (w.version == version) known = true;
        if (w.version > version) changes = changes.united(w.pictureRect);
    }
    if (!known) return std::nullopt;
    return changes;
}

}  // namespace vo::display
