#include "display/Playfield.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vo::display {

Playfield::Playfield() { layers_.reserve(kMaxLayers); }

void Playfield::setBase(Picture picture) {
    base_ = std::move(picture);
    invalidateAll();
}

void Playfield::setupBase(TColor32 color) {
    base_.setSize(kPlayfieldWidth, kPlayfieldHeight, color);
    invalidateAll();
    changed();
}

int Playfield::createLayer() {
    if (layerCount() >= kMaxLayers) throw std::logic_error("too many playfield layers");
    layers_.emplace_back();
    invalidateLayerArea(layers_.back());
    return layerCount() - 1;
}

const Layer& Playfield::layer(int index) const {
    if (index < 0 || index >= layerCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return layers_[static_cast<std::size_t>(index)];
}

Layer& Playfield::checkedLayer(int index) { return const_cast<Layer&>(std::as_const(*this).layer(index)); }

void Playfield::invalidateLayerArea(const Layer& layer) {
    if (layer.visible_ && !layer.picture_.empty()) {
        record(destinationRect(layer.location_), static_cast<int>(&layer - layers_.data()));
    }
}

void Playfield::assignPicture(int index, Picture picture) {
    Layer& l = checkedLayer(index);
    invalidateLayerArea(l);
    l.picture_ = std::move(picture);
    l.notePictureReplaced();
    invalidateLayerArea(l);
}

void Playfield::setLocation(int index, const FloatRect& location) {
    Layer& l = checkedLayer(index);
    if (l.location_ == location) return;
    if (!l.visible_ || l.picture_.empty()) {
        l.location_ = location;
        return;
    }
    const IntRect was = destinationRect(l.location_);
    l.location_ = location;
    const IntRect now = destinationRect(location);
    // A layer moved a little (a ball in a tick) changes one area, where it was
    // and where it is together; one that jumped changes two apart.
    if (was.left < now.right && now.left < was.right && was.top < now.bottom && now.top < was.bottom) {
        record(was.united(now), index);
    } else {
        record(was, index);
        record(now, index);
    }
}

void Playfield::setVisible(int index, bool visible) {
    Layer& l = checkedLayer(index);
    if (l.visible_ == visible) return;
    if (visible) {
        l.visible_ = true;
        invalidateLayerArea(l);
    } else {
        invalidateLayerArea(l);
        l.visible_ = false;
    }
}

Picture& Playfield::layerPictureForWriting(int index) { return checkedLayer(index).picture_; }

void Playfield::invalidateLayerPixels(int index, const IntRect& pictureRect) {
    Layer& l = checkedLayer(index);
    l.notePixelWrite(pictureRect);
    if (!l.visible_ || l.picture_.empty() || pictureRect.empty()) return;
    const IntRect dest = destinationRect(l.location_);
    const int w = l.picture_.width();
    const int h = l.picture_.height();
    // Nearest-neighbour resampling moves a picture pixel by less than one pixel
    // for every scale the game uses (one pixel smaller rectangles); when the
    // rectangle is far from the picture's size, redo the whole layer.
    if (dest.width() < w - 1 || dest.width() > w + 1 || dest.height() < h - 1 || dest.height() > h + 1) {
        record(dest, index);
        return;
    }
    record({dest.left + pictureRect.left - 1, dest.top + pictureRect.top - 1, dest.left + pictureRect.right + 1,
            dest.top + pictureRect.bottom + 1},
           index);
}

void Playfield::invalidate(const IntRect& rect) { record(rect, kAnyLayer); }

void Playfield::record(const IntRect& rect, int layer) {
    const IntRect r = rect.intersected(kBounds);
    if (r.empty()) return;
    // Nobody may compose for a long time (a run without a window): keep the
    // record small by folding it into one rectangle.
    if (damage_.size() >= kMaxDamageRects) {
        IntRect all = r;
        for (const IntRect& d : damage_) all = all.united(d);
        damage_.assign(1, all);
        damageLayers_.assign(1, kAnyLayer);
        return;
    }
    damage_.push_back(r);
    damageLayers_.push_back(layer);
}

void Playfield::invalidateAll() {
    damage_.assign(1, kBounds);
    damageLayers_.assign(1, kAnyLayer);
}

void Playfield::endUpdate() {
    if (updateCount_ <= 0) throw std::logic_error("Unpaired EndUpdate call");
    --updateCount_;
}

void Playfield::changed() noexcept {
    if (updateCount_ == 0) repaintRequested_ = true;
}

UpdateBracket::~UpdateBracket() {
    if (playfield_.updateCount() > 0) playfield_.endUpdate();
    playfield_.changed();
}

}  // namespace vo::display
