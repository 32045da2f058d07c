/*
 * Draws a zoomed playfield picture with marks, a preview and a selection over it, and turns mouse
 * events into grid cells. The setters replace one piece of state and call update(), and paintEvent
 * later draws from that state. Painting and hit-testing both scale by the same zoom, so a drawn
 * cell and a clicked cell agree. A press on the grid opens a drag that lasts until the next
 * release; outside a drag, moves are reported as hovering.
 */
#include "editor/GridView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/PictureImage.h"
#include "common/Geometry.h"

namespace vo::editor {

GridView::GridView(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and hovered would never
    // be emitted.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent has to cover the widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

void GridView::setPicture(const display::Picture& playfield) {
    // Marks, preview and selection stay as they were; a caller showing another level sets them
    // anew.
    app::copyPicture(playfield, image_);
    update();
}

void GridView::setMarks(std::vector<CellMark> marks) {
    marks_ = std::move(marks);
    update();
}

void GridView::setMarksShown(bool shown) {
    marksShown_ = shown;
    update();
}

void GridView::setHitsShown(bool shown) {
    hitsShown_ = shown;
    update();
}

void GridView::setSelection(std::optional<CellRect> selection) {
    selection_ = selection;
    update();
}

void GridView::setPreview(std::vector<Cell> cells) {
    preview_ = std::move(cells);
    update();
}

void GridView::setZoom(int zoom) {
    // Keeping the zoom at 1 or more also keeps cellAt from dividing by zero.
    zoom_ = std::clamp(zoom, 1, kLargestZoom);
    setFixedSize(sizeHint());
    update();
}

QSize GridView::sizeHint() const { return {kPlayfieldWidth * zoom_, kPlayfieldHeight * zoom_}; }

Cell GridView::cellAt(QPoint point) const {
    // Dividing by the zoom first gives a pixel of the unscaled picture: at zoom 3, widget x 10 is
    // picture x 3.
    const int x = point.x() / zoom_;
    const int y = point.y() / zoom_;
    return {x >= 0 ? x / kCellSize : -1, y >= 0 ? y / kCellSize : -1};
}

QPoint GridView::cellCentre(Cell cell) const {
    // Maps back through cellAt to the same cell, for cells on the grid.
    return {(cell.column * kCellSize + kCellSize / 2) * zoom_, (cell.row * kCellSize + kCellSize / 2) * zoom_};
}

QRect GridView::cellRect(Cell cell) const {
    const int size = kCellSize * zoom_;
    return {cell.column * size, cell.row * size, size, size};
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole-number zoom, pixels repeated: the game's pixels, larger.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // No picture has been set yet.
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        painter.drawImage(QRect(0, 0, image_.width() * zoom_, image_.height() * zoom_), image_);
    }
    for (const CellMark& mark : marks_) drawMark(painter, mark);
    // drawMark may leave antialiasing on and a white brush set; with that brush the preview's
    // rectangles would be filled and hide the bricks.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (!preview_.empty()) {
        painter.setPen(QPen(Qt::white, 1));
        // A one-pixel pen outlines one pixel beyond a rectangle's width and height, so the
        // rectangle is shrunk by one to stay inside the cell.
        for (const Cell cell : preview_) painter.drawRect(cellRect(cell).adjusted(0, 0, -1, -1));
    }
    if (selection_) {
        const QRect from = cellRect({selection_->left(), selection_->top()});
        const QRect to = cellRect({selection_->right(), selection_->bottom()});
        painter.setPen(QPen(Qt::cyan, 1, Qt::DashLine));
        painter.drawRect(from.united(to).adjusted(0, 0, -1, -1));
    }
}

// Each mark is white drawn over black, so that one of the two stands out on
// any brick: an invisible brick's dashed square, a bonus's disc in the cell's
// upper left corner, the hits as a number in its lower right.
void GridView::drawMark(QPainter& painter, const CellMark& mark) const {
    const QRect r = cellRect(mark.cell);
    const int size = r.width();
    const int line = std::max(1, zoom_);
    if (marksShown_ && mark.invisible) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        // The margin grows with the zoom, and the extra 1 makes up for the pen's overhang at the
        // right and bottom.
        const QRect square = r.adjusted(line, line, -line - 1, -line - 1);
        painter.setPen(QPen(Qt::black, line));
        painter.drawRect(square);
        painter.setPen(QPen(Qt::white, line, Qt::DashLine));
        painter.drawRect(square);
    }
    if (marksShown_ && mark.bonus != 0) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const int disc = std::max(6, size * 2 / 5);
        painter.setPen(QPen(Qt::black, line));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(r.left() + line, r.top() + line, disc, disc));
    }
    // One hit is the ordinary case and gets no number.
    if (hitsShown_ && mark.hits >= 2) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QFont font = painter.font();
        font.setPixelSize(std::max(8, size * 3 / 5));
        font.setBold(true);
        const QString text = QString::number(mark.hits);
        QPainterPath path;
        path.addText(0, 0, font, text);
        const QRectF bounds = path.boundingRect();
        // A number too wide for the cell (three figures at the smallest zoom)
        // is drawn narrower rather than over the next cell.
        const double room = size - 2.0 * line;
        const double scale = bounds.width() > room ? room / bounds.width() : 1.0;
        QTransform place;
        // The transform's steps act on the text in reverse order: its left edge goes to zero, its
        // width is scaled, then it moves to the corner. QRect's right() and bottom() name the last
        // pixel inside, hence the + 1. A text 28 wide with room for 14 gets scale 0.5 and ends one
        // line width from the cell's edge.
        place.translate(r.right() + 1 - line - bounds.width() * scale, r.bottom() + 1 - line - bounds.bottom());
        place.scale(scale, 1.0);
        place.translate(-bounds.left(), 0);
        const QPainterPath placed = place.map(path);
        // The outline goes first, so that the white fill covers its inner half and the digits keep
        // their shape.
        painter.strokePath(placed, QPen(Qt::black, 1.5 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(placed, Qt::white);
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const Cell cell = cellAt(event->position().toPoint());
    // A press off the grid starts no drag, so its release is ignored too.
    if (!onGrid(cell)) return;
    dragging_ = true;
    emit pressed(cell, event->button(), event->modifiers());
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    Cell cell = cellAt(event->position().toPoint());
    if (dragging_) {
        // Qt keeps sending moves to the pressed widget after the pointer leaves it; clamping makes
        // the drag follow along the grid's edge. Repeated moves within one cell each emit dragged.
        cell.column = std::clamp(cell.column, 0, kGridColumns - 1);
        cell.row = std::clamp(cell.row, 0, kGridRows - 1);
        emit dragged(cell);
    } else if (onGrid(cell)) {
        emit hovered(cell);
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Cleared before the signal, so a slot already finds the drag over.
    dragging_ = false;
    Cell cell = cellAt(event->position().toPoint());
    cell.column = std::clamp(cell.column, 0, kGridColumns - 1);
    cell.row = std::clamp(cell.row, 0, kGridRows - 1);
    emit released(cell);
}

}  // namespace vo::editor
