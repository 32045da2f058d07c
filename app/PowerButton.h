#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vo::app {

// A button with an indicator light (the mode buttons). Releasing the left mouse
// button over it, or Space while it has the focus, first flips the light and
// then emits clicked(), so a handler sees the light already flipped. Setting the
// light from code only repaints it.
class PowerButton : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor face{0, 51, 187};
        QColor highlight{183, 232, 255};
        QColor shadow{0, 0, 0};
        QColor low{0, 0, 128};
        QColor high{0, 255, 255};
    };

    explicit PowerButton(const QString& caption, QWidget* parent = nullptr);

    void setActive(bool active);
    [[nodiscard]] bool isActive() const noexcept { return active_; }
    [[nodiscard]] QString caption() const { return caption_; }
    // Drawn sunken: the left button is held down on it and the pointer is over it.
    [[nodiscard]] bool isSunken() const noexcept { return held_ && over_; }

    static constexpr int kLightSize = 12;
    static constexpr int kLightGap = 5;
    // The light's square inside the button.
    [[nodiscard]] QRect lightRect() const;
    // Where the light's left edge stands in a button `buttonWidth` wide whose
    // caption is `captionWidth` wide: the light and the caption are centred
    // together (raised; sunken is a pixel further right).
    [[nodiscard]] static int lightLeft(int buttonWidth, int captionWidth) noexcept {
        return (buttonWidth - (kLightSize + kLightGap + captionWidth)) / 2;
    }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void click();
    void paintLight(QPainter& painter, QRect light) const;

    QString caption_;
    Look look_;
    bool active_ = false;
    bool held_ = false;
    bool over_ = false;
};

}  // namespace vo::app
