#include "app/PointerConfinement.h"

#include <QGuiApplication>
#include <algorithm>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace vo::app {
namespace {

constexpr int kWidth = 621;
constexpr int kHeight = 492;

// The X display when the program runs on X11, else null.
Display* x11Display() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool hasPointerBarriers(Display* dpy) {
    static const bool has = [dpy] {
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        return XFixesQueryExtension(dpy, &event, &error) &&
               XFixesQueryVersion(dpy, &major, &minor) && major >= 5;
    }();
    return has;
}

}  // namespace

QRect confinementRect(QPoint playfieldOnScreen) {
    return {playfieldOnScreen.x() - 1, playfieldOnScreen.y() + 25, kWidth, kHeight};
}

PointerConfinement::~PointerConfinement() { releaseBarriers(); }

void PointerConfinement::confine(QRect screenRect) {
    releaseBarriers();
    confined_ = true;
    rect_ = screenRect;
    Display* dpy = x11Display();
    if (!dpy || !hasPointerBarriers(dpy)) return;
    const Window root = DefaultRootWindow(dpy);

    // Like a clip rectangle, confining first brings the pointer inside.
    Window rootReturn = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int wx = 0;
    int wy = 0;
    unsigned int mask = 0;
    if (XQueryPointer(dpy, root, &rootReturn, &child, &x, &y, &wx, &wy, &mask)) {
        const int cx = std::clamp(x, screenRect.left(), screenRect.right());
        const int cy = std::clamp(y, screenRect.top(), screenRect.bottom());
        if (cx != x || cy != y) XWarpPointer(dpy, None, root, 0, 0, 0, 0, cx, cy);
    }

    // A barrier at x = L stops the pointer at L, one at x = R stops it at R - 1:
    // the pointer stays within the rectangle's pixels. Each barrier lets the
    // pointer pass only inwards.
    const int l = screenRect.left();
    const int t = screenRect.top();
    const int r = screenRect.left() + screenRect.width();
    const int b = screenRect.top() + screenRect.height();
    barriers_ = {
        XFixesCreatePointerBarrier(dpy, root, l, t, l, b, BarrierPositiveX, 0, nullptr),
        XFixesCreatePointerBarrier(dpy, root, r, t, r, b, BarrierNegativeX, 0, nullptr),
        XFixesCreatePointerBarrier(dpy, root, l, t, r, t, BarrierPositiveY, 0, nullptr),
        XFixesCreatePointerBarrier(dpy, root, l, b, r, b, BarrierNegativeY, 0, nullptr),
    };
    XFlush(dpy);
}

void PointerConfinement::release() {
    releaseBarriers();
    confined_ = false;
}

void PointerConfinement::releaseBarriers() {
    const bool any = std::any_of(barriers_.begin(), barriers_.end(), [](auto b) { return b != 0; });
    if (!any) return;
    if (Display* dpy = x11Display()) {
        for (auto b : barriers_) {
            if (b != 0) XFixesDestroyPointerBarrier(dpy, b);
        }
        XFlush(dpy);
    }
    barriers_ = {};
}

}  // namespace vo::app
