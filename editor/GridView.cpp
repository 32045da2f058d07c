#include "editor/GridView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "common/Geometry.h"

namespace vo::editor {

GridView::GridView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

void GridView::setPicture(const display::Picture& playfield) {
    if (image_.width() != playfield.width() || image_.height() != playfield.height())
        image_ = QImage(playfield.width(), playfield.height(), QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(playfield.width()) * sizeof(display::TColor32);
    for (int y = 0; y < playfield.height(); ++y) std::memcpy(image_.scanLine(y), playfield.row(y), rowBytes);
    update();
}

void GridView::setMarks(std::vector<Cell> invisible, std::vector<Cell> bonus) {
    invisible_ = std::move(invisible);
    bonus_ = std::move(bonus);
    if (marksShown_) update();
}

void GridView::setMarksShown(bool shown) {
    marksShown_ = shown;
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
    zoom_ = std::clamp(zoom, 1, kLargestZoom);
    setFixedSize(sizeHint());
    update();
}

QSize GridView::sizeHint() const { return {kPlayfieldWidth * zoom_, kPlayfieldHeight * zoom_}; }

Cell GridView::cellAt(QPoint point) const {
    const int x = point.x() / zoom_;
    const int y = point.y() / zoom_;
    return {x >= 0 ? x / kCellSize : -1, y >= 0 ? y / kCellSize : -1};
}

QPoint GridView::cellCentre(Cell cell) const {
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
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        painter.drawImage(QRect(0, 0, image_.width() * zoom_, image_.height() * zoom_), image_);
    }
    if (marksShown_) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        for (const Cell cell : invisible_) painter.drawRect(cellRect(cell).adjusted(1, 1, -2, -2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::yellow);
        const int dot = std::max(3, zoom_ * 3);
        for (const Cell cell : bonus_) {
            const QRect r = cellRect(cell);
            painter.drawEllipse(QRect(r.center().x() - dot / 2, r.center().y() - dot / 2, dot, dot));
        }
    }
    painter.setBrush(Qt::NoBrush);
    if (!preview_.empty()) {
        painter.setPen(QPen(Qt::white, 1));
        for (const Cell cell : preview_) painter.drawRect(cellRect(cell).adjusted(0, 0, -1, -1));
    }
    if (selection_) {
        const QRect from = cellRect({selection_->left(), selection_->top()});
        const QRect to = cellRect({selection_->right(), selection_->bottom()});
        painter.setPen(QPen(Qt::cyan, 1, Qt::DashLine));
        painter.drawRect(from.united(to).adjusted(0, 0, -1, -1));
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const Cell cell = cellAt(event->position().toPoint());
    if (!onGrid(cell)) return;
    dragging_ = true;
    emit pressed(cell, event->button(), event->modifiers());
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    Cell cell = cellAt(event->position().toPoint());
    if (dragging_) {
        cell.column = std::clamp(cell.column, 0, kGridColumns - 1);
        cell.row = std::clamp(cell.row, 0, kGridRows - 1);
        emit dragged(cell);
    } else if (onGrid(cell)) {
        emit hovered(cell);
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragging_ = false;
    Cell cell = cellAt(event->position().toPoint());
    cell.column = std::clamp(cell.column, 0, kGridColumns - 1);
    cell.row = std::clamp(cell.row, 0, kGridRows - 1);
    emit released(cell);
}

}  // namespace vo::editor
