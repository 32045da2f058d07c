#include "app/PlayfieldView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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

void PlayfieldView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void PlayfieldView::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }

}  // namespace vo::app
