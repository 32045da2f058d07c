#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "app/SegmentCells.h"
#include "game/NumericDisplay.h"

namespace vo::app {

// A seven-segment numeric display of the side panel. It draws the value it is
// given, clamped by the same rule as the game's own display value: a value
// outside Min..Max shows the nearest bound. It repaints only when the shown
// value changes.
class SevenSegmentDisplay : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        SegmentStyle style = SegmentStyle::Cells13x24;
        int digits = 3;
        std::int64_t min = 0;
        std::int64_t max = 999;
        std::int64_t value = 0;
        QColor low;
        QColor high;
        // Transparent: the parent shows through; otherwise a black background.
        bool transparent = true;
    };

    explicit SevenSegmentDisplay(const Settings& settings, QWidget* parent = nullptr);

    // Returns whether the shown value changed (and a repaint was asked).
    bool setValue(std::int64_t value);
    [[nodiscard]] std::int64_t value() const noexcept { return display_.value(); }

    // Top-left corner of the first cell of the row of Digits cells.
    [[nodiscard]] QPoint firstCellOrigin() const;
    // The cells drawn for the present value, left to right (0..12 as in SegmentCells).
    [[nodiscard]] std::vector<int> cells() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kGap = 2;

    game::NumericDisplay display_;
    SegmentStyle style_;
    bool transparent_;
    QImage strip_;
};

}  // namespace vo::app
