#include "app/PlayfieldView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "app/WindowLook.h"

namespace vo::app {

PlayfieldView::PlayfieldView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PlayfieldView::setFrame(const uchar* frame) {
    image_ =
        frame ? QImage(frame, kPlayfieldWidth, kPlayfieldHeight, kPlayfieldWidth * 4, QImage::Format_ARGB32) : QImage();
    update();
}

void PlayfieldView::showChanges(const std::vector<QRect>& changed) {
    for (const QRect& r : changed) update(r);
}

void PlayfieldView::setBanner(const QString& text, bool raised) {
    if (text == banner_ && raised == bannerRaised_) return;
    update(bannerRect());
    banner_ = text;
    bannerRaised_ = raised;
    update(bannerRect());
}

QRect PlayfieldView::bannerRect() const {
    if (banner_.isEmpty()) return {};
    // Wide enough for the longest translation in the game's type; the waiting
    // banner stands clear of the paddle (its top at 502) and of the ball
    // waiting on it.
    constexpr int kWidth = 360;
    constexpr int kHeight = 36;
    const int top = bannerRaised_ ? (kPlayfieldHeight - kHeight) / 2 : 440;
    return {(kPlayfieldWidth - kWidth) / 2, top, kWidth, kHeight};
}

void PlayfieldView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The composed picture is opaque: copy it rather than blend it. Without
    // smooth transformation a scaled copy samples the nearest pixel.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region()) {
        if (image_.isNull()) {
            p.fillRect(r, Qt::black);
        } else {
            p.drawImage(r, image_, r);
        }
    }
    if (banner_.isEmpty()) return;
    // Over the picture: the painter keeps to the region being painted, so a
    // change of the picture under the banner draws the banner again on it.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect box = bannerRect();
    p.fillRect(box, QColor(0, 0, 0, 170));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setFont(gameFont(20));
    p.drawText(box, Qt::AlignCenter, banner_);
}

namespace {

// The playfield pixel under the pointer: on a zoomed window a pixel is a
// block, and every point of the block is that pixel.
QPoint pixelAt(const QPointF& at) {
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

}  // namespace

void PlayfieldView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), pixelAt(event->position()));
}

void PlayfieldView::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(pixelAt(event->position())); }

}  // namespace vo::app
