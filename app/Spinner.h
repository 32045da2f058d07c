#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace vo::app {

// The up/down spinner: two arrows stacked vertically. A press and a release over
// the same arrow fires that arrow once; while the left button is held on an
// arrow it also fires 400 ms after the press and then every 100 ms. With the
// focus, the Up and Down keys fire the arrows and Space fires the up arrow.
class Spinner : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { None, Up, Down };

    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;
    static constexpr QSize kArrowSize{21, 16};

    explicit Spinner(QWidget* parent = nullptr);

    // The two halves: up 18 x 20 at the top, down 18 x 21 from y 19.
    [[nodiscard]] QRect upRect() const { return {0, 0, width(), 20}; }
    [[nodiscard]] QRect downRect() const { return {0, 19, width(), height() - 19}; }
    [[nodiscard]] Arrow arrowAt(QPoint p) const;
    [[nodiscard]] Arrow heldArrow() const noexcept { return held_; }

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fire(Arrow arrow);
    void repeat();
    void paintHalf(QPainter& p, QRect half, Arrow arrow) const;

    QColor color_{0, 47, 170};
    QColor low_{0, 0, 128};
    QColor high_{0, 255, 255};
    Arrow held_ = Arrow::None;
    bool over_ = false;  // the pointer is over the held arrow
    QTimer repeat_;
};

}  // namespace vo::app
