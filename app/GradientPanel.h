#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace vo::app {

// The side panel's background: vertical one-pixel strips from StartColor at both
// side edges to EndColor in the middle (the "left-right half" direction).
class GradientPanel : public QWidget {
    Q_OBJECT
public:
    GradientPanel(QColor startColor, QColor endColor, QWidget* parent = nullptr);

    // The colour of strip x for a panel `width` pixels wide, by the exact integer
    // rule: with W = width div 2, each channel is Start + d * (End - Start) div W,
    // d = x on the left half and 2W - x on the right half.
    [[nodiscard]] static QColor stripColor(QColor start, QColor end, int width, int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor start_;
    QColor end_;
    QImage strips_;  // one row, repeated down the panel
};

}  // namespace vo::app
