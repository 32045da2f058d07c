#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "common/Geometry.h"

namespace vo::app {

// The playfield: shows the game's composed picture 1:1 at the top-left and
// repaints only the rectangles it is told have changed. On a screen with more
// than one device pixel per logical pixel the picture is enlarged with nearest-
// neighbour sampling, so it stays crisp. Mouse events are reported in playfield
// pixels.
class PlayfieldView : public QWidget {
    Q_OBJECT
public:
    explicit PlayfieldView(QWidget* parent = nullptr);

    // Shows `frame` (kPlayfieldWidth x kPlayfieldHeight pixels in
    // QImage::Format_ARGB32 layout, not copied: it must outlive the view or be
    // replaced). Null shows black.
    void setFrame(const uchar* frame);
    // Repaints these rectangles (playfield pixels) from the frame.
    void showChanges(const std::vector<QRect>& changed);
    [[nodiscard]] const QImage& image() const noexcept { return image_; }
    // A line of words shown over the picture (the game paused, the paddle
    // waiting), never drawn into it; "" shows none. `raised` puts it in the
    // middle of the playfield, else just above the waiting paddle.
    void setBanner(const QString& text, bool raised);
    [[nodiscard]] const QString& banner() const noexcept { return banner_; }
    // Where the banner stands (playfield pixels); empty without one.
    [[nodiscard]] QRect bannerRect() const;

signals:
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseMoved(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QString banner_;
    bool bannerRaised_ = true;
};

}  // namespace vo::app
