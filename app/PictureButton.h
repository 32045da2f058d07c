#pragma once

#include <QImage>
#include <QWidget>

namespace vo::app {

// A flat button showing a picture (the web-site button): no frame until the
// pointer is over it, then a raised frame, a lowered one while pressed. The
// picture's transparent colour is left out.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The picture, with every pixel of `transparent` left out when drawn.
    void setPicture(const QImage& picture, QColor transparent);
    [[nodiscard]] const QImage& picture() const noexcept { return picture_; }
    [[nodiscard]] bool isHovered() const noexcept { return hovered_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace vo::app
