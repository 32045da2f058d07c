/*
 * Draws a picture as a button and reports a click when a left press is released inside it.
 * setPicture() prepares the pixels once, so painting only places them and adds the frame. The
 * mouse handlers change two flags and ask for a repaint, and paintEvent() derives the whole look
 * from those flags.
 */
#include "app/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace vo::app {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPicture(const QImage& picture, QColor transparent) {
    picture_ = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb();
    for (int y = 0; y < picture_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = 0; x < picture_.width(); ++x) {
            // QColor::rgb() gives an opaque value, so the pixel's alpha is filled in before
            // comparing: 0x00FF00FF matches a key of 0xFFFF00FF.
            if ((line[x] | 0xFF000000u) == key) line[x] = 0;
        }
    }
    picture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool down = pressed_ && hovered_;
    // A 60-pixel picture in a 100-pixel button starts at x 20, or at 21 while down.
    const QPoint at((width() - picture_.width()) / 2 + (down ? 1 : 0),
                    (height() - picture_.height()) / 2 + (down ? 1 : 0));
    p.drawImage(at, picture_);
    if (!hovered_) return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor topLeft = down ? dark : light;
    const QColor bottomRight = down ? light : dark;
    p.fillRect(0, 0, width(), 1, topLeft);
    p.fillRect(0, 0, 1, height(), topLeft);
    p.fillRect(0, height() - 1, width(), 1, bottomRight);
    p.fillRect(width() - 1, 0, 1, height(), bottomRight);
}

void PictureButton::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void PictureButton::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    // Releasing outside the button drops the click, but the pressed state has ended either way.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace vo::app
