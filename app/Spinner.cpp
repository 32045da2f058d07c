/*
 * Turns mouse presses, a repeat timer and keys into the signals upClicked and downClicked. A press
 * stores the arrow in held_ and starts the timer, moves keep over_ up to date, and each timeout
 * fires the arrow while the pointer is over it. A release over the same arrow fires once more,
 * also after repeats. Painting reads held_ and over_, so the handlers that change them ask for an
 * update.
 */
#include "app/Spinner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace vo::app {

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keys stay with the window (Up and Down choose the level there).
    setFocusPolicy(Qt::NoFocus);
    // Qt's default coarse timer may be off by about 5 per cent.
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, &Spinner::repeat);
}

// The halves share the row y 19; testing the upper one first gives that row to Up.
Spinner::Arrow Spinner::arrowAt(QPoint p) const {
    if (upRect().contains(p)) return Arrow::Up;
    if (downRect().contains(p)) return Arrow::Down;
    return Arrow::None;
}

void Spinner::fire(Arrow arrow) {
    if (arrow == Arrow::Up) emit upClicked();
    if (arrow == Arrow::Down) emit downClicked();
}

void Spinner::repeat() {
    // After the first repeat at 400 ms the arrow goes on every 100 ms.
    if (held_ == Arrow::None || !isVisible()) {
        repeat_.stop();
        return;
    }
    // Set on a running timer, this restarts it with the shorter interval. It goes on ticking while
    // the pointer is off the arrow, so the repeats resume when the pointer comes back.
    repeat_.setInterval(kRepeatMs);
    if (over_) fire(held_);
}

void Spinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    held_ = arrowAt(event->position().toPoint());
    if (held_ == Arrow::None) return;
    over_ = true;
    repeat_.start(kFirstRepeatMs);
    update();
}

void Spinner::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == Arrow::None) return;
    const bool over = arrowAt(event->position().toPoint()) == held_;
    if (over == over_) return;
    over_ = over;
    update();
}

void Spinner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_ == Arrow::None) return;
    // The state is cleared before the signal goes out, so a slot that asks heldArrow() gets None
    // and no repeat is pending.
    const Arrow arrow = held_;
    held_ = Arrow::None;
    over_ = false;
    repeat_.stop();
    update();
    if (arrowAt(event->position().toPoint()) == arrow) fire(arrow);
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Space:
            fire(Arrow::Up);
            return;
        case Qt::Key_Down:
            fire(Arrow::Down);
            return;
        default:
            // The base class ignores keys it does not use, which lets them go on to the parent
            // widget.
            QWidget::keyPressEvent(event);
    }
}

void Spinner::changeEvent(QEvent* event) {
    // A spinner hidden or disabled while an arrow is held lets the arrow go.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A disabled widget gets no mouse release, so without this held_ would stay set. over_ may
        // keep its value, as it counts only together with held_ and the next press sets it.
        held_ = Arrow::None;
        repeat_.stop();
    }
    QWidget::changeEvent(event);
}

void Spinner::paintHalf(QPainter& p, QRect half, Arrow arrow) const {
    const bool pressed = held_ == arrow && over_;
    p.fillRect(half, color_);
    const QColor light = color_.lighter(160);
    const QColor dark = color_.darker(200);
    const QColor topLeft = pressed ? dark : light;
    const QColor bottomRight = pressed ? light : dark;
    p.fillRect(half.left(), half.top(), half.width(), 1, topLeft);
    p.fillRect(half.left(), half.top(), 1, half.height(), topLeft);
    p.fillRect(half.left(), half.bottom(), half.width(), 1, bottomRight);
    p.fillRect(half.right(), half.top(), 1, half.height(), bottomRight);

    // The 21 x 16 arrow picture, centred in its half (a pressed arrow sits one
    // pixel lower and to the right): a triangle 4 rows tall, 7 pixels wide.
    const int shift = pressed ? 1 : 0;
    const int ax = half.left() + (half.width() - kArrowSize.width()) / 2 + shift;
    const int ay = half.top() + (half.height() - kArrowSize.height()) / 2 + shift;
    const QColor ink = isEnabled() ? high_ : low_;
    // Row 0 is the one-pixel tip and row 3 the seven-pixel base; Down counts its rows upwards from
    // the tip. In the upper half, 18 x 20 and not pressed, ax is -1 and ay is 2, so the tip is at
    // x 9, y 8 and the base covers x 6 to 12 at y 11.
    for (int row = 0; row < 4; ++row) {
        const int y = arrow == Arrow::Up ? ay + 6 + row : ay + 9 - row;
        p.fillRect(ax + 10 - row, y, 2 * row + 1, 1, ink);
    }
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintHalf(p, upRect(), Arrow::Up);
    // Painted second, so on the shared row the lower half's top edge covers the upper half's
    // bottom edge.
    paintHalf(p, downRect(), Arrow::Down);
}

}  // namespace vo::app
