#include "app/GradientPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace vo::app {

GradientPanel::GradientPanel(QColor startColor, QColor endColor, QWidget* parent)
    : QWidget(parent), start_(startColor), end_(endColor) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QColor GradientPanel::stripColor(QColor start, QColor end, int width, int x) {
    const int half = width / 2;
    if (half == 0) return start;
    const int d = x < half ? x : 2 * half - x;
    // Integer division truncates towards zero, as the rule asks.
    const auto channel = [&](int s, int e) { return s + d * (e - s) / half; };
    return QColor(channel(start.red(), end.red()), channel(start.green(), end.green()),
                  channel(start.blue(), end.blue()));
}

void GradientPanel::resizeEvent(QResizeEvent*) {
    strips_ = QImage(width(), 1, QImage::Format_RGB32);
    for (int x = 0; x < width(); ++x) {
        strips_.setPixel(x, 0, stripColor(start_, end_, width(), x).rgb());
    }
}

void GradientPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // Every row is the same: stretch the one row of strips down the rectangle.
    painter.drawImage(r, strips_, QRect(r.left(), 0, r.width(), 1));
}

}  // namespace vo::app
