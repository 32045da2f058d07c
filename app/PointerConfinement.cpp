#include "app/PointerConfinement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "app/PointerConstraintWayland.h"
#include "app/PointerGrabX11.h"
#include "common/Geometry.h"

namespace vo::app {

QRect confinementRect(QPoint playfieldInWindow, int zoom) {
    return {playfieldInWindow.x() + kPointerHoldLeft * zoom, playfieldInWindow.y() + kPointerHoldTop * zoom,
            kPointerHoldWidth * zoom, kPointerHoldHeight * zoom};
}

std::unique_ptr<PointerHold> pointerHoldForPlatform() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return PointerGrabX11::create();
    if (platform == QLatin1String("wayland")) return PointerConstraintWayland::create();
    return nullptr;
}

PointerConfinement::PointerConfinement(QWidget& window, std::unique_ptr<PointerHold> hold)
    : window_(window), hold_(std::move(hold)) {
    if (!hold_) makeHold_ = pointerHoldForPlatform;
}

PointerConfinement::PointerConfinement(QWidget& window, MakeHold makeHold)
    : window_(window), makeHold_(std::move(makeHold)) {}

PointerConfinement::~PointerConfinement() {
    tryAgainLater(false);
    letGo();
}

void PointerConfinement::confine(QRect windowRect) {
    letGo();
    confined_ = true;
    rect_ = windowRect;
    if (modalDepth_ == 0) takeHold();
}

void PointerConfinement::release() {
    tryAgainLater(false);
    letGo();
    confined_ = false;
}

void PointerConfinement::modalOpened() {
    if (modalDepth_++ == 0) {
        tryAgainLater(false);
        letGo();
    }
}

void PointerConfinement::modalClosed() {
    if (modalDepth_ > 0 && --modalDepth_ == 0 && confined_) takeHold();
}

// The desktop's means are made at the first confinement, when the window
// exists on its desktop. A desktop that has none to give then (a Wayland
// seat without its pointer yet) is asked again at the next try.
bool PointerConfinement::tryHold() {
    if (!hold_ && makeHold_) {
        hold_ = makeHold_();
        lastAsked_.start();
    }
    QWindow* handle = window_.windowHandle();
    return hold_ && handle && window_.isVisible() && hold_->hold(*handle, rect_);
}

void PointerConfinement::takeHold() {
    held_ = tryHold();
    // Refused: the button of the click that started play may still hold an
    // implicit grab, or another program holds the pointer; tried once more when
    // the button goes up, failing again at the next confinement. Not there:
    // the seat has no pointer yet; asked again at each move and release of
    // the pointer, which comes with one.
    tryAgainLater(!held_ && (hold_ || makeHold_));
}

void PointerConfinement::letGo() {
    if (held_ && hold_) hold_->letGo();
    held_ = false;
}

void PointerConfinement::tryAgainLater(bool on) {
    if (on == retryPending_) return;
    retryPending_ = on;
    if (on) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool PointerConfinement::eventFilter(QObject* watched, QEvent* event) {
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Moves ask at most every so often: a desktop that never has the means
    // (no pointer constraints at all) costs a round trip each time.
    const bool moveWithoutMeans = event->type() == QEvent::MouseMove && !hold_ &&
                                  (!lastAsked_.isValid() || lastAsked_.elapsed() >= kAskAgainEveryMs);
    if (retryPending_ && (release || moveWithoutMeans)) {
        if (confined_ && !held_ && modalDepth_ == 0) held_ = tryHold();
        tryAgainLater(confined_ && !held_ && !hold_ && makeHold_);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vo::app
