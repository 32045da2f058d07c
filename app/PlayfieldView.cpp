#include "app/PlayfieldView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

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
