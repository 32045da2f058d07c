#pragma once

#include <QPoint>
#include <QSize>

class QGraphicsView;
class QWidget;

namespace vo::app {

// How large the window shows the game: every pixel of its content k x k
// times, on a graphics view made the first time a zoom other than 1 or full
// screen is asked. Full screen shows the content at the largest whole zoom
// that fits the screen, centred on black. The content goes on where it was:
// the stage only shows it.
class ZoomStage {
public:
    // Everything the window shows, unzoomed.
    static constexpr QSize kContentSize{792, 532};
    // The largest zoom the player may ask for.
    static constexpr int kWidestZoom = 3;

    // `window` is the game's window, `content` its content (a child of it
    // until staged), `playfield` the playfield inside the content.
    ZoomStage(QWidget& window, QWidget& content, const QWidget& playfield)
        : window_(window), content_(content), playfield_(playfield) {}

    // Shows the content `zoom` times (1..kWidestZoom, no larger than fits),
    // or full screen. The pointer's fence is the caller's to lift and set.
    void show(int zoom, bool fullScreen);
    // The window changed size: the stage goes back to its centre.
    void place();

    [[nodiscard]] int zoom() const noexcept { return zoom_; }
    [[nodiscard]] bool fullScreen() const noexcept { return fullScreen_; }
    [[nodiscard]] int shownZoom() const noexcept { return shownZoom_; }
    // The largest zoom whose window fits the screen's available area.
    [[nodiscard]] int largestZoom() const;
    // Where the playfield's top-left pixel is in the window.
    [[nodiscard]] QPoint playfieldOrigin() const;

private:
    void build();

    QWidget& window_;
    QWidget& content_;
    const QWidget& playfield_;
    QGraphicsView* view_ = nullptr;  // made once a zoom was asked
    int zoom_ = 1;                   // the zoom asked for the window
    int shownZoom_ = 1;              // the zoom shown now (full screen chooses its own)
    bool fullScreen_ = false;
};

}  // namespace vo::app
