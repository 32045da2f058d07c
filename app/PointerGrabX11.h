#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

#include "app/PointerHold.h"

typedef struct _XDisplay Display;

namespace vo::app {

// Holds the pointer on an X server (and so on Xwayland) with an active pointer
// grab confined to an input-only child window that covers the rectangle (the
// fence). The server then keeps every pointing device inside, relative and
// absolute alike (tablets, the pointer of a virtual machine, warps), and
// Xwayland turns such a grab into a confinement on the Wayland compositor.
// Only the pointer is grabbed: the keyboard stays with the desktop (Alt+Tab).
// The grab reports pointer events to the game's windows as usual.
//
// The pointer passing into the fence and out of it is no news for the window:
// those crossings are kept from the toolkit, which would otherwise take them
// for the pointer leaving the window (and show the arrow while playing).
class PointerGrabX11 final : public PointerHold, private QAbstractNativeEventFilter {
public:
    // Null when the program does not run on X11.
    [[nodiscard]] static std::unique_ptr<PointerGrabX11> create();
    explicit PointerGrabX11(Display* display);
    ~PointerGrabX11() override;
    PointerGrabX11(const PointerGrabX11&) = delete;
    PointerGrabX11& operator=(const PointerGrabX11&) = delete;

    bool hold(QWindow& window, QRect rect) override;
    void letGo() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    Display* display_;
    int inputOpcode_ = -1;           // the X Input extension's, whose crossing events the toolkit reads
    unsigned long fence_ = 0;        // the input-only window, once made
    unsigned long fenceParent_ = 0;  // the window it was made in
    bool grabbed_ = false;
};

// `rect` in a window's logical pixels as that window's native pixels, for a
// window that shows `scale` native pixels per logical one.
[[nodiscard]] QRect toNativePixels(QRect rect, double scale);

}  // namespace vo::app
