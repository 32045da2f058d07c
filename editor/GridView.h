#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <vector>

#include "display/Picture.h"
#include "editor/model/Editing.h"

namespace vo::editor {

// What the grid marks in a cell over the game's picture, which shows none of
// it: an invisible brick, the bonus a brick releases, the hits it takes.
struct CellMark {
    Cell cell;
    bool invisible = false;
    int bonus = 0;
    int hits = 1;
};

// The level's playfield as the game composes it, shown k times larger by
// repeating pixels, with the author's marks over it (drawn by the view, never
// into the game's picture): invisible bricks, bricks with a bonus and bricks
// of more than one hit, the selection and the shape being drawn. The marks
// are black and white, so that they show on every brick colour; they grow with
// the zoom. Presses, drags and releases over the brick grid come out as cells.
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void setPicture(const display::Picture& playfield);
    // The cells to mark: bricks the game does not paint, bricks with a bonus,
    // bricks of more than one hit.
    void setMarks(std::vector<CellMark> marks);
    void setMarksShown(bool shown);
    void setHitsShown(bool shown);
    void setSelection(std::optional<CellRect> selection);
    void setPreview(std::vector<Cell> cells);

    void setZoom(int zoom);
    [[nodiscard]] int zoom() const noexcept { return zoom_; }
    static constexpr int kLargestZoom = 4;

    // The cell under a point of the widget; off the grid for points below it.
    [[nodiscard]] Cell cellAt(QPoint point) const;
    // The centre of a cell in widget coordinates.
    [[nodiscard]] QPoint cellCentre(Cell cell) const;
    [[nodiscard]] const QImage& image() const noexcept { return image_; }

    QSize sizeHint() const override;

signals:
    void pressed(vo::editor::Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void dragged(vo::editor::Cell cell);
    void released(vo::editor::Cell cell);
    void hovered(vo::editor::Cell cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRect cellRect(Cell cell) const;
    void drawMark(QPainter& painter, const CellMark& mark) const;

    QImage image_;
    int zoom_ = 1;
    bool marksShown_ = true;
    bool dragging_ = false;
    bool hitsShown_ = true;
    std::vector<CellMark> marks_;
    std::optional<CellRect> selection_;
    std::vector<Cell> preview_;
};

}  // namespace vo::editor
