#pragma once

#include <QMargins>
#include <memory>

#include "app/PointerHold.h"

struct wl_display;
struct wl_pointer;
struct zwp_confined_pointer_v1;

namespace vo::app {

// Holds the pointer on a native Wayland session: the compositor is asked to
// confine the seat's pointer to a region of the window's surface
// (zwp_pointer_constraints_v1.confine_pointer), a region of exactly the
// rectangle in surface coordinates. Letting go destroys the confinement. The
// confinement is persistent: it holds whenever the pointer is inside the
// region, so a pointer that was outside at the click is caught when it first
// enters.
class PointerConstraintWayland final : public PointerHold {
public:
    // Null when the program does not run on Wayland, or when the compositor
    // offers no pointer constraints or no pointer: the game then plays with
    // the pointer free.
    [[nodiscard]] static std::unique_ptr<PointerConstraintWayland> create();
    ~PointerConstraintWayland() override;
    PointerConstraintWayland(const PointerConstraintWayland&) = delete;
    PointerConstraintWayland& operator=(const PointerConstraintWayland&) = delete;

    bool hold(QWindow& window, QRect rect) override;
    void letGo() override;

    struct Globals;  // what the compositor offers

private:
    PointerConstraintWayland() = default;

    wl_display* display_ = nullptr;
    std::unique_ptr<Globals> offer_;  // what the compositor offers, bound once
    wl_pointer* pointer_ = nullptr;
    zwp_confined_pointer_v1* confined_ = nullptr;
};

// `rect` in a window's logical pixels as coordinates of its surface: the
// surface starts at the outer corner of the decoration the window draws
// itself (`frame`, logical pixels), and has `scale` surface units per logical
// pixel.
[[nodiscard]] QRect toSurfaceRect(QRect rect, QMargins frame, double scale);

}  // namespace vo::app
