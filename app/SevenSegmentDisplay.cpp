/*
 * Draws a number as a row of cell pictures cut from one strip image, which is made once in the
 * constructor. setValue lets display_ decide whether the shown value changes and only then asks
 * for a repaint; paintEvent takes the picture indices from cells() and the starting point from
 * firstCellOrigin().
 */
#include "app/SevenSegmentDisplay.h"

#include <QPainter>
#include <string>

namespace vo::app {

SevenSegmentDisplay::SevenSegmentDisplay(const Settings& settings, QWidget* parent)
    : QWidget(parent),
      display_(game::DisplayRange{settings.min, settings.max, settings.value, settings.digits}),
      style_(settings.style),
      transparent_(settings.transparent),
      strip_(SegmentCells::strip(settings.style, settings.low, settings.high)) {
    // Qt does not clear behind an opaque widget, so this may be set only when paintEvent fills the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    setFocusPolicy(Qt::NoFocus);
}

bool SevenSegmentDisplay::setValue(std::int64_t value) {
    if (!display_.set(value)) return false;
    update();
    return true;
}

QSize SevenSegmentDisplay::sizeHint() const {
    const QSize cell = SegmentCells::cellSize(style_);
    const int digits = display_.digits();
    return {digits * cell.width() + (digits - 1) * kGap, cell.height()};
}

// Centres the row, counting a sign cell when the range goes below zero. Three cells 13 wide with
// gaps of 2 take 43 pixels, so in a widget 53 wide they start at x 5.
QPoint SevenSegmentDisplay::firstCellOrigin() const {
    const QSize cell = SegmentCells::cellSize(style_);
    const int cellCount = display_.digits() + (display_.min() < 0 ? 1 : 0);
    const int rowWidth = cellCount * cell.width() + (cellCount - 1) * kGap;
    return {(width() - rowWidth) / 2, (height() - cell.height()) / 2};
}

// The sign has a cell of its own on the far left, unlit for values from 0 up, so the digits keep
// their places when the sign changes. With three digits and a negative minimum, -7 gives minus,
// blank, blank, 7.
std::vector<int> SevenSegmentDisplay::cells() const {
    const std::int64_t v = display_.value();
    const std::string text = std::to_string(v < 0 ? -v : v);
    std::vector<int> result;
    if (display_.min() < 0) {
        result.push_back(v < 0 ? SegmentCells::kMinus : SegmentCells::kUnlitSign);
    }
    // Blank cells pad on the left; a longer number keeps all of its digits.
    for (int i = static_cast<int>(text.size()); i < display_.digits(); ++i) {
        result.push_back(SegmentCells::kBlank);
    }
    for (char ch : text) result.push_back(ch - '0');
    return result;
}

void SevenSegmentDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), Qt::black);
    const QSize cell = SegmentCells::cellSize(style_);
    QPoint at = firstCellOrigin();
    for (int c : cells()) {
        painter.drawImage(at, strip_, QRect(c * cell.width(), 0, cell.width(), cell.height()));
        at.rx() += cell.width() + kGap;
    }
}

}  // namespace vo::app
