#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "display/Picture.h"
#include "editor/model/Editing.h"

namespace vo::editor {

// The level's playfield as the game composes it, shown k times larger by
// repeating pixels, with the author's marks over it: invisible bricks and
// bricks with a bonus (which the game's picture does not show), the selection
// and the shape being drawn. Presses, drags and releases over the brick grid
// come out as cells.
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void setPicture(const display::Picture& playfield);
    // The cells to mark: bricks the game does not paint, and bricks with a bonus.
    void setMarks(std::vector<Cell> invisible, std::vector<Cell> bonus);
    void setMarksShown(bool shown);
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

    QImage image_;
    int zoom_ = 1;
    bool marksShown_ = true;
    bool dragging_ = false;
    std::vector<Cell> invisible_;
    std::vector<Cell> bonus_;
    std::optional<CellRect> selection_;
    std::vector<Cell> preview_;
};

}  // namespace vo::editor
