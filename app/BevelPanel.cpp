/*
 * Paints a one-pixel bevel over an optional fill, swapping the light and dark sides for raised or
 * lowered.
 */
#include "app/BevelPanel.h"

#include <QPainter>

namespace vo::app {

BevelPanel::BevelPanel(Edge edge, std::optional<QColor> fill, QWidget* parent)
    : QWidget(parent), edge_(edge), fill_(fill) {
    // Qt then skips erasing the background, so the fill must cover the whole rectangle.
    if (fill_) setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (fill_) p.fillRect(rect(), *fill_);
    const QColor highlight(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QColor topLeft = edge_ == Edge::Raised ? highlight : shadow;
    const QColor bottomRight = edge_ == Edge::Raised ? shadow : highlight;
    p.fillRect(0, 0, width(), 1, topLeft);
    p.fillRect(0, 0, 1, height(), topLeft);
    // Drawn last, so bottomRight takes the two shared corners.
    p.fillRect(0, height() - 1, width(), 1, bottomRight);
    p.fillRect(width() - 1, 0, 1, height(), bottomRight);
}

}  // namespace vo::app
