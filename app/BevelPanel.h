#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace vo::app {

// A panel or a bevel frame: a one-pixel raised or lowered edge around an area
// filled with a colour, or left see-through (the frame around the mouse help).
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Edge { Raised, Lowered };

    BevelPanel(Edge edge, std::optional<QColor> fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    std::optional<QColor> fill_;
};

}  // namespace vo::app
