#include "app/PointerGrabX11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <X11/Xlib.h>

namespace vo::app {

QRect toNativePixels(QRect rect, double scale) {
    const auto px = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {px(rect.x()), px(rect.y()), px(rect.width()), px(rect.height())};
}

std::unique_ptr<PointerGrabX11> PointerGrabX11::create() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    return display ? std::make_unique<PointerGrabX11>(display) : nullptr;
}

// The game's window still exists here: its parts go before it does.
PointerGrabX11::PointerGrabX11(Display* display) : display_(display) {
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display_, "XInputExtension", &inputOpcode_, &event, &error)) {
        inputOpcode_ = -1;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

PointerGrabX11::~PointerGrabX11() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    letGo();
    if (fence_ != 0) {
        XDestroyWindow(display_, fence_);
        XFlush(display_);
    }
}

bool PointerGrabX11::hold(QWindow& window, QRect rect) {
    letGo();
    const auto parent = static_cast<Window>(window.winId());
    const QRect r = toNativePixels(rect, window.devicePixelRatio());
    if (r.isEmpty()) return false;
    if (fence_ != 0 && fenceParent_ != parent) {
        XDestroyWindow(display_, fence_);
        fence_ = 0;
    }
    if (fence_ == 0) {
        XSetWindowAttributes none{};
        fence_ =
            XCreateWindow(display_, parent, r.x(), r.y(), static_cast<unsigned>(r.width()),
                          static_cast<unsigned>(r.height()), 0, CopyFromParent, InputOnly, CopyFromParent, 0, &none);
        fenceParent_ = parent;
    } else {
        XMoveResizeWindow(display_, fence_, r.x(), r.y(), static_cast<unsigned>(r.width()),
                          static_cast<unsigned>(r.height()));
    }
    // Mapped on top of the window's other children; it selects no events, so
    // what happens inside it reaches the game's window as before, and it takes
    // the window's cursor (hidden while playing).
    XMapRaised(display_, fence_);
    // Grabbed from the fence itself, so that taking the grab moves the
    // pointer into no other window. Owner events: the game's own windows (its message boxes included) get
    // their events as usual while the grab lasts. The server warps a pointer
    // that is outside the fence to its nearest edge.
    constexpr unsigned kMask =
        ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    const int status =
        XGrabPointer(display_, fence_, True, kMask, GrabModeAsync, GrabModeAsync, fence_, None, CurrentTime);
    grabbed_ = status == GrabSuccess;
    if (!grabbed_) XUnmapWindow(display_, fence_);
    XFlush(display_);
    return grabbed_;
}

void PointerGrabX11::letGo() {
    if (!grabbed_) return;
    grabbed_ = false;
    XUngrabPointer(display_, CurrentTime);
    XUnmapWindow(display_, fence_);
    XFlush(display_);
}

namespace {

// Reads a field of an event as the X server sent it (native byte order).
template <typename T>
T field(const void* event, std::size_t offset) {
    T v;
    std::memcpy(&v, static_cast<const unsigned char*>(event) + offset, sizeof v);
    return v;
}

constexpr std::uint8_t kGenericEvent = 35;
constexpr std::uint16_t kInputEnter = 7;
constexpr std::uint16_t kInputLeave = 8;

}  // namespace

// A crossing between the game's window and the fence, in either direction:
// detail Inferior, mode Normal, reported to the fence's parent.
bool PointerGrabX11::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (fence_ == 0 || eventType != "xcb_generic_event_t") return false;
    const auto type = static_cast<std::uint8_t>(field<std::uint8_t>(message, 0) & 0x7f);
    std::uint8_t detail = 0;
    std::uint8_t mode = 0;
    std::uint32_t window = 0;
    if (type == EnterNotify || type == LeaveNotify) {
        detail = field<std::uint8_t>(message, 1);
        window = field<std::uint32_t>(message, 12);
        mode = field<std::uint8_t>(message, 30);
    } else if (type == kGenericEvent && inputOpcode_ >= 0 && field<std::uint8_t>(message, 1) == inputOpcode_) {
        const auto inputType = field<std::uint16_t>(message, 8);
        if (inputType != kInputEnter && inputType != kInputLeave) return false;
        mode = field<std::uint8_t>(message, 18);
        detail = field<std::uint8_t>(message, 19);
        window = field<std::uint32_t>(message, 24);
    } else {
        return false;
    }
    return detail == NotifyInferior && mode == NotifyNormal && window == fenceParent_;
}

}  // namespace vo::app
