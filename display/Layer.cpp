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

int roundHalfEven(double v) noexcept {
    // Far beyond the playfield every value is as good as the bound, and the
    // conversion to int stays defined.
    constexpr double kFar = 1.0e9;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (v > kFar) return static_cast<int>(kFar);
    // Adding 1.5 * 2^52 leaves no bits for a fraction, so the addition itself
    // rounds v to a whole number, to nearest with ties to even (the default
    // rounding of every floating-point operation); the same as nearbyint, but
    // without a call, which counts when every moved layer is rounded twice.
    constexpr double kRounder = 6755399441055744.0;  // 1.5 * 2^52
    return static_cast<int>((v + kRounder) - kRounder);
}

IntRect destinationRect(const FloatRect& location) noexcept {
    return {roundHalfEven(location.left), roundHalfEven(location.top),
            roundHalfEven(location.right), roundHalfEven(location.bottom)};
}

}  // namespace vo::display
