/*
 * Draws a push button with a small light and turns mouse and key input into toggles. A left press
 * sets held_ and over_, moves keep over_ current, and a release inside goes through click(), as
 * Space does. The two flags together decide the sunken look, which lightRect() and paintEvent()
 * turn into a one-pixel shift of light and caption.
 */
#include "app/PowerButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vo::app {
namespace {

// A frame `width` pixels wide inside `r`: `topLeft` along the top and left
// edges, `bottomRight` along the bottom and right edges.
void drawBevel(QPainter& p, QRect r, int width, QColor topLeft, QColor bottomRight) {
    // Each pass insets by one pixel. The bottom and right edges are drawn last, so the top-right
    // and bottom-left corner pixels take `bottomRight`.
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(e.left(), e.top(), e.width(), 1, topLeft);
        p.fillRect(e.left(), e.top(), 1, e.height(), topLeft);
        p.fillRect(e.left(), e.bottom(), e.width(), 1, bottomRight);
        p.fillRect(e.right(), e.top(), 1, e.height(), bottomRight);
    }
}

const QColor kLightShadow(128, 128, 128);
const QColor kLightHighlight(255, 255, 255);

}  // namespace

PowerButton::PowerButton(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    // Qt erases nothing behind an opaque widget, so paintEvent() must cover every pixel: a
    // one-pixel frame, a two-pixel bevel, and the face from three pixels in.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keys stay with the window, which plays them: a clicked button that
    // took the focus would take Space too, and start the mode again as play
    // starts. Tab never stops here.
    setFocusPolicy(Qt::NoFocus);
}

void PowerButton::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    update(lightRect());
}

// Width 100, height 30 and a caption of 43 give (100 - 60) / 2 = 20 and (30 - 12) / 2 = 9, or 21
// and 10 when sunken.
QRect PowerButton::lightRect() const {
    const int shift = isSunken() ? 1 : 0;
    return {lightLeft(width(), fontMetrics().horizontalAdvance(caption_)) + shift, (height() - kLightSize) / 2 + shift,
            kLightSize, kLightSize};
}

void PowerButton::paintLight(QPainter& p, QRect light) const {
    drawBevel(p, light, 1, kLightShadow, kLightHighlight);
    drawBevel(p, light.adjusted(1, 1, -1, -1), 1, Qt::black, Qt::black);
    p.fillRect(light.adjusted(2, 2, -2, -2), active_ ? look_.high : look_.low);
}

void PowerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    drawBevel(p, all, 1, Qt::black, Qt::black);
    const bool sunken = isSunken();
    drawBevel(p, all.adjusted(1, 1, -1, -1), 2, sunken ? look_.shadow : look_.highlight,
              sunken ? look_.highlight : look_.shadow);
    p.fillRect(all.adjusted(3, 3, -3, -3), look_.face);

    const QRect light = lightRect();
    paintLight(p, light);
    // Two extra pixels of height lower the vertical centre by one, matching the light's shift; the
    // sideways shift comes with light.right().
    const QRect text(light.right() + 1 + kLightGap, 0, width(), height() + (sunken ? 2 : 0));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void PowerButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    held_ = true;
    over_ = true;
    update();
}

void PowerButton::mouseMoveEvent(QMouseEvent* event) {
    if (!held_) return;
    const bool over = rect().contains(event->position().toPoint());
    if (over == over_) return;
    over_ = over;
    update();
}

void PowerButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_) return;
    held_ = false;
    const bool over = rect().contains(event->position().toPoint());
    over_ = false;
    update();
    if (over) click();
}

void PowerButton::keyReleaseEvent(QKeyEvent* event) {
    // A held key sends auto-repeat releases too; skipping them gives one toggle per press.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void PowerButton::click() {
    active_ = !active_;
    update(lightRect());
    emit clicked();
}

}  // namespace vo::app
