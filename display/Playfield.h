#pragma once

#include <vector>

#include "common/Geometry.h"
#include "display/Layer.h"
#include "display/Picture.h"
#include "display/Rect.h"

namespace vo::display {

// The layered playfield (the control playfield): a base picture under a stack of
// bitmap layers, its update bracket, and the record of what changed since the
// playfield was last composed.
class Playfield {
public:
    static constexpr int kMaxLayers = 35;
    static constexpr IntRect kBounds{0, 0, kPlayfieldWidth, kPlayfieldHeight};

    Playfield();

    // --- base picture ---
    [[nodiscard]] const Picture& base() const noexcept { return base_; }
    // For pixel writes: the writer reports what it changed with invalidate().
    [[nodiscard]] Picture& baseForWriting() noexcept { return base_; }
    // Replace the whole base picture (welcome picture); marks everything changed.
    void setBase(Picture picture);
    // Base picture := playfield size filled with `color`, then changed().
    void setupBase(TColor32 color);

    // --- layers ---
    [[nodiscard]] int layerCount() const noexcept { return static_cast<int>(layers_.size()); }
    // A new layer on top: empty picture, location (0, 0, 64, 64), visible.
    // Throws std::logic_error past kMaxLayers.
    int createLayer();
    // Throws std::out_of_range("List index out of bounds (%d)") for a bad index.
    [[nodiscard]] const Layer& layer(int index) const;
    // The layer's picture becomes `picture` (size, pixels, draw mode): a copy,
    // or the picture itself when it is moved in.
    void assignPicture(int index, Picture picture);
    void setLocation(int index, const FloatRect& location);
    void setVisible(int index, bool visible);
    // For pixel writes into a layer's picture: report the written picture pixels
    // with invalidateLayerPixels().
    [[nodiscard]] Picture& layerPictureForWriting(int index);
    void invalidateLayerPixels(int index, const IntRect& pictureRect);

    // --- damage ---
    // A rectangle of playfield pixels whose composed result may have changed
    // (after writing pixels of the base picture).
    void invalidate(const IntRect& rect);
    void invalidateAll();
    // Every rectangle lies inside the playfield and is not empty.
    [[nodiscard]] const std::vector<IntRect>& damage() const noexcept { return damage_; }
    // For each damage rectangle, the layer whose change it records, or
    // kAnyLayer for the base picture (or when that is not known): the composer
    // keeps the layers up to the brick layer composed aside and redoes that
    // part only where those layers changed.
    static constexpr int kAnyLayer = -1;
    [[nodiscard]] const std::vector<int>& damageLayers() const noexcept { return damageLayers_; }
    void clearDamage() noexcept {
        damage_.clear();
        damageLayers_.clear();
    }

    // --- update bracket ---
    void beginUpdate() noexcept { ++updateCount_; }
    // Throws std::logic_error("Unpaired EndUpdate call") without a matching begin.
    void endUpdate();
    // With no bracket open: asks for the playfield to be composed and shown.
    // Inside a bracket: does nothing and leaves nothing pending.
    void changed() noexcept;
    [[nodiscard]] int updateCount() const noexcept { return updateCount_; }
    [[nodiscard]] bool repaintRequested() const noexcept { return repaintRequested_; }
    void clearRepaintRequest() noexcept { repaintRequested_ = false; }

private:
    static constexpr std::size_t kMaxDamageRects = 512;
    Layer& checkedLayer(int index);
    void invalidateLayerArea(const Layer& layer);
    void record(const IntRect& rect, int layer);

    Picture base_;
    std::vector<Layer> layers_;
    std::vector<IntRect> damage_;
    std::vector<int> damageLayers_;
    int updateCount_ = 0;
    bool repaintRequested_ = false;
};

// Scoped update bracket: begin on construction; end update followed by changed
// on destruction, also when an error leaves the scope, so a failed handler never
// leaves the playfield's repaints blocked.
class UpdateBracket {
public:
    explicit UpdateBracket(Playfield& playfield) noexcept : playfield_(playfield) { playfield_.beginUpdate(); }
    ~UpdateBracket();
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    Playfield& playfield_;
};

}  // namespace vo::display
