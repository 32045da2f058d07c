#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

#include "settings/Settings.h"

class QWidget;

namespace vo::app {

class StageView;

// How large the window shows the game: every pixel of its content k x k
// times, on a graphics view made the first time a zoom other than 1 or full
// screen is asked. Full screen shows the content at the largest whole zoom
// that fits the size the desktop gave the full-screen window (never larger
// than the largest zoom), centred on black. The content goes on where it was:
// the stage only shows it.
class ZoomStage {
public:
    // Everything the window shows, unzoomed.
    static constexpr QSize kContentSize{792, 532};
    // The largest zoom the player may ask for, the settings file's largest.
    static constexpr int kWidestZoom = settings::kLargestZoom;
    // The frame and title bar a desktop puts around a window, until the
    // window has been shown with its own.
    static constexpr QSize kFrameGuess{16, 48};

    // The largest zoom (1..kWidestZoom) at which the content with `frame`
    // around it fits in `area`; 0 when it does not even fit unzoomed.
    [[nodiscard]] static int zoomFitting(QSize area, QSize frame = QSize(0, 0));

    // `window` is the game's window, `content` its content (a child of it
    // until staged), `playfield` the playfield inside the content.
    ZoomStage(QWidget& window, QWidget& content, const QWidget& playfield)
        : window_(window), content_(content), playfield_(playfield) {}

    // Shows the content `zoom` times (1..kWidestZoom, no larger than fits),
    // or full screen. The pointer's fence is the caller's to lift and set.
    // Leaving full screen puts the window back where it stood before.
    void show(int zoom, bool fullScreen);
    // The window changed size: in full screen the zoom follows the size the
    // desktop gave, and the stage goes back to its centre.
    void place();

    // The window's zoom in force (when not full screen).
    [[nodiscard]] int zoom() const noexcept { return zoom_; }
    [[nodiscard]] bool fullScreen() const noexcept { return fullScreen_; }
    [[nodiscard]] int shownZoom() const noexcept { return shownZoom_; }
    // The largest zoom whose window, with its frame, fits the screen's
    // available area; 1 when even that does not fit.
    [[nodiscard]] int largestZoom() const;
    // Whether the unzoomed window with its frame fits the screen's available area.
    [[nodiscard]] bool windowFits() const;
    // Where the playfield's top-left pixel is in the window.
    [[nodiscard]] QPoint playfieldOrigin() const;
    // The pointer is hidden while the player plays: over the whole stage,
    // whatever the scene's widgets would show as the pointer moves.
    void hideCursor(bool hidden);
    [[nodiscard]] bool cursorHidden() const noexcept { return cursorHidden_; }

private:
    void build();
    // The frame around the window, as the desktop drew it last.
    [[nodiscard]] QSize frame() const;
    // The zoom full screen shows at: what fits the window the desktop gave.
    [[nodiscard]] int fullScreenZoom() const;

    QWidget& window_;
    QWidget& content_;
    const QWidget& playfield_;
    StageView* view_ = nullptr;  // made once a zoom was asked
    int zoom_ = 1;               // the zoom asked for the window
    int shownZoom_ = 1;          // the zoom shown now (full screen chooses its own)
    bool fullScreen_ = false;
    bool cursorHidden_ = false;
    mutable QSize frame_ = kFrameGuess;
    std::optional<QPoint> normalPlace_;  // where the window stood before full screen
};

}  // namespace vo::app
