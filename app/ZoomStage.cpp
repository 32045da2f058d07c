#include "app/ZoomStage.h"

#include <algorithm>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QWidget>

namespace vo::app {

int ZoomStage::largestZoom() const {
    const QScreen* s = window_.screen();
    if (!s) return 1;
    const QRect area = s->availableGeometry();
    // The title bar and the frame take a little of the area.
    const int k = std::min((area.width() - 16) / kContentSize.width(), (area.height() - 48) / kContentSize.height());
    return std::clamp(k, 1, kWidestZoom);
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
    view_ = new QGraphicsView(scene, &window_);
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
    view_->show();
}

void ZoomStage::place() {
    if (!view_) return;
    const QSize shown = kContentSize * shownZoom_;
    view_->setFixedSize(shown);
    view_->setTransform(QTransform::fromScale(shownZoom_, shownZoom_));
    view_->move((window_.width() - shown.width()) / 2, (window_.height() - shown.height()) / 2);
}

void ZoomStage::show(int zoom, bool fullScreen) {
    zoom_ = std::clamp(zoom, 1, kWidestZoom);
    fullScreen_ = fullScreen;
    int shown = std::min(zoom_, largestZoom());
    if (fullScreen_) {
        const QRect whole = window_.screen() ? window_.screen()->geometry() : QRect(QPoint(), kContentSize);
        shown = std::max(1, std::min(whole.width() / kContentSize.width(), whole.height() / kContentSize.height()));
    }
    shownZoom_ = shown;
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
    }
    place();
}

}  // namespace vo::app
