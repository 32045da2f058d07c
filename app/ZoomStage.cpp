#include "app/ZoomStage.h"

#include <algorithm>
#include <utility>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vo::app {

// The view the stage shows the content on. A graphics view sets its
// viewport's pointer from the scene's widgets as the pointer moves over them,
// and from the pointer its content item last took from them at each button's
// release; while the pointer is hidden, the item holds none but the hidden
// one and the viewport is hidden again after each move, so that no pixel of
// the stage shows the arrow while the player plays (not even after the click
// that starts play, which an arrow taken before it would follow).
class StageView : public QGraphicsView {
public:
    StageView(QGraphicsScene* scene, QGraphicsProxyWidget& content, QWidget* parent)
        : QGraphicsView(scene, parent), content_(content) {}
    void hideCursor(bool hidden) {
        hidden_ = hidden;
        if (hidden) {
            content_.setCursor(Qt::BlankCursor);
            viewport()->setCursor(Qt::BlankCursor);
        } else {
            content_.unsetCursor();
            viewport()->unsetCursor();
        }
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QGraphicsView::mouseMoveEvent(event);
        if (hidden_ && viewport()->cursor().shape() != Qt::BlankCursor) viewport()->setCursor(Qt::BlankCursor);
    }

private:
    QGraphicsProxyWidget& content_;
    bool hidden_ = false;
};

void ZoomStage::hideCursor(bool hidden) {
    cursorHidden_ = hidden;
    if (view_) view_->hideCursor(hidden);
}

int ZoomStage::zoomFitting(QSize area, QSize frame) {
    const QSize room = area - frame.expandedTo(QSize(0, 0));
    if (room.width() < kContentSize.width() || room.height() < kContentSize.height()) return 0;
    return std::min({room.width() / kContentSize.width(), room.height() / kContentSize.height(), kWidestZoom});
}

QSize ZoomStage::frame() const {
    // Platforms with no window system draw no frame (the window tests' offscreen one).
    static const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    if (!framed) return {0, 0};
    // A window shown unzoomed-or-zoomed (not full screen) has the frame the
    // desktop really drew; none (no window manager) is a true answer too.
    if (!fullScreen_ && window_.isVisible() && window_.windowHandle() != nullptr && !window_.isFullScreen()) {
        frame_ = window_.frameGeometry().size() - window_.size();
    }
    return frame_;
}

int ZoomStage::largestZoom() const {
    const QScreen* s = window_.screen();
    if (!s) return 1;
    return std::max(1, zoomFitting(s->availableGeometry().size(), frame()));
}

bool ZoomStage::windowFits() const {
    const QScreen* s = window_.screen();
    return !s || zoomFitting(s->availableGeometry().size(), frame()) >= 1;
}

// The size the desktop gave the full-screen window once it has; until then
// the screen's. (A desktop may report a screen larger than the window it
// gives, as GNOME does at 200 % on a 4K screen: the window's size decides.)
int ZoomStage::fullScreenZoom() const {
    QSize area = window_.screen() ? window_.screen()->geometry().size() : kContentSize;
    if (fullScreen_ && window_.isVisible() && window_.size() != kContentSize * zoom_) area = window_.size();
    return std::max(1, zoomFitting(area));
}

QPoint ZoomStage::playfieldOrigin() const {
    if (!view_) return playfield_.mapTo(&window_, QPoint(0, 0));
    return view_->pos() + playfield_.mapTo(&content_, QPoint(0, 0)) * shownZoom_;
}

void ZoomStage::build() {
    if (view_) return;
    auto* scene = new QGraphicsScene(&window_);
    scene->setSceneRect(0, 0, kContentSize.width(), kContentSize.height());
    content_.setParent(nullptr);
    QGraphicsProxyWidget* proxy = scene->addWidget(&content_);
    proxy->setPos(0, 0);
    view_ = new StageView(scene, *proxy, &window_);
    view_->setObjectName("Stage");
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setBackgroundBrush(Qt::black);
    // Every pixel of the playfield becomes a k x k block: no smoothing.
    view_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    view_->setRenderHint(QPainter::Antialiasing, false);
    view_->setRenderHint(QPainter::TextAntialiasing, true);
    // The keys stay with the window.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->viewport()->setFocusPolicy(Qt::NoFocus);
    view_->hideCursor(cursorHidden_);
    view_->show();
}

void ZoomStage::place() {
    if (fullScreen_) shownZoom_ = fullScreenZoom();
    if (!view_) return;
    const QSize shown = kContentSize * shownZoom_;
    view_->setFixedSize(shown);
    view_->setTransform(QTransform::fromScale(shownZoom_, shownZoom_));
    view_->move((window_.width() - shown.width()) / 2, (window_.height() - shown.height()) / 2);
}

void ZoomStage::show(int zoom, bool fullScreen) {
    zoom_ = std::min(std::clamp(zoom, 1, kWidestZoom), largestZoom());
    const bool wasFullScreen = fullScreen_;
    if (fullScreen && !wasFullScreen && window_.isVisible()) normalPlace_ = window_.geometry().topLeft();
    fullScreen_ = fullScreen;
    shownZoom_ = fullScreen_ ? fullScreenZoom() : zoom_;
    if (shownZoom_ != 1 || fullScreen_) build();
    if (fullScreen_) {
        window_.setMinimumSize(kContentSize);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_.setStyleSheet(QString());
        window_.setAutoFillBackground(true);
        QPalette black = window_.palette();
        black.setColor(QPalette::Window, Qt::black);
        window_.setPalette(black);
        // The desktop's window manager makes a full-screen window as large as
        // its screen; without one the window takes the screen by itself.
        if (window_.screen()) window_.setGeometry(window_.screen()->geometry());
        window_.showFullScreen();
    } else {
        if (window_.isFullScreen()) window_.showNormal();
        window_.setFixedSize(kContentSize * shownZoom_);
        // Back where it stood: the full-screen geometry is no place for a
        // window with a title bar.
        if (wasFullScreen && normalPlace_) {
            window_.setGeometry(QRect(*std::exchange(normalPlace_, std::nullopt), kContentSize * shownZoom_));
        }
    }
    place();
}

}  // namespace vo::app
