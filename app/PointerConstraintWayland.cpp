/*
 * Keeps the pointer inside a rectangle of a window by asking the compositor, over the toolkit's
 * own display connection, for a persistent confinement. create() reads the registry once and gives
 * an object only when compositor, constraints and a seat with a pointer are all there. hold() then
 * turns a window rectangle into a surface region and sends the request, and letGo() withdraws it.
 * The destructor gives back the bound objects but leaves the connection open, since the toolkit
 * owns it.
 */
#include "app/PointerConstraintWayland.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "pointer-constraints-unstable-v1-client-protocol.h"

namespace vo::app {

// What the compositor offers, gathered once from its registry.
struct PointerConstraintWayland::Globals {
    wl_compositor* compositor = nullptr;
    wl_seat* seat = nullptr;
    // The version the seat was bound at; the destructor picks its clean-up requests by it.
    std::uint32_t seatVersion = 0;
    std::uint32_t seatCapabilities = 0;
    zwp_pointer_constraints_v1* constraints = nullptr;
};

namespace {

using Offer = PointerConstraintWayland::Globals;

template <typename T>
T* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t version) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, version));
}

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    auto& offer = *static_cast<Offer*>(data);
    // The first global of each kind is kept and later ones are passed over, so with two seats the
    // first announced is used.
    if (!offer.compositor && std::strcmp(interface, wl_compositor_interface.name) == 0) {
        offer.compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, 1);
    } else if (!offer.seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        // Binding above the announced version is a protocol error, hence the minimum: a seat
        // announced at 9 is bound at 5, one at 3 stays at 3.
        offer.seatVersion = std::min<std::uint32_t>(version, 5);
        offer.seat = bind<wl_seat>(registry, name, &wl_seat_interface, offer.seatVersion);
    } else if (!offer.constraints && std::strcmp(interface, zwp_pointer_constraints_v1_interface.name) == 0) {
        offer.constraints = bind<zwp_pointer_constraints_v1>(registry, name, &zwp_pointer_constraints_v1_interface, 1);
    }
}

void onGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

void onSeatCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    // The seat keeps this pointer as its listener data after start-up, so the Offer must stay at
    // its address until the seat is destroyed.
    static_cast<Offer*>(data)->seatCapabilities = capabilities;
}

void onSeatName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener kSeatListener{onSeatCapabilities, onSeatName};

// The compositor tells when the confinement starts and stops holding; the
// game needs neither, but a listener makes them show in the protocol log.
void onConfined(void*, zwp_confined_pointer_v1*) {}
void onUnconfined(void*, zwp_confined_pointer_v1*) {}

constexpr zwp_confined_pointer_v1_listener kConfinedListener{onConfined, onUnconfined};

template <typename T>
void moveToDefaultQueue(T* proxy) {
    if (proxy) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(proxy), nullptr);
}

// Asks the compositor's registry on a queue of our own, so that nothing of
// the toolkit's own traffic is dispatched here; what is bound then moves to
// the default queue, which the toolkit dispatches on this thread.
void readOffer(wl_display* display, Offer& offer) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // The queue is set on a wrapper, not on the display, so the registry is created on our queue
    // from the start and the toolkit's display proxy is untouched.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_registry_add_listener(registry, &kRegistryListener, &offer);
    wl_display_roundtrip_queue(display, queue);
    if (offer.seat) {
        // The seat is bound during the first round trip; its capabilities arrive as an event after
        // that, so a second trip is needed before create() can test them.
        wl_seat_add_listener(offer.seat, &kSeatListener, &offer);
        wl_display_roundtrip_queue(display, queue);
    }
    wl_registry_destroy(registry);
    // No proxy may stay on the queue once it is destroyed, so the bound objects move off it first.
    moveToDefaultQueue(offer.compositor);
    moveToDefaultQueue(offer.seat);
    moveToDefaultQueue(offer.constraints);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
}

}  // namespace

// The frame margins shift the position but not the size. With a left margin of 4 and scale 1.5, x
// 10 becomes 21 and width 621 becomes 932 (931.5 rounded).
QRect toSurfaceRect(QRect rect, QMargins frame, double scale) {
    const auto su = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    return {su(frame.left() + rect.x()), su(frame.top() + rect.y()), su(rect.width()), su(rect.height())};
}

std::unique_ptr<PointerConstraintWayland> PointerConstraintWayland::create() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    std::unique_ptr<PointerConstraintWayland> self(new PointerConstraintWayland);
    self->display_ = display;
    self->offer_ = std::make_unique<Globals>();
    readOffer(display, *self->offer_);
    const Offer& offer = *self->offer_;
    // Returning null here still runs the destructor, which frees whatever was bound;
    // PointerConfinement can then call create() afresh later.
    if (!offer.compositor || !offer.constraints || !offer.seat ||
        !(offer.seatCapabilities & WL_SEAT_CAPABILITY_POINTER)) {
        return nullptr;
    }
    self->pointer_ = wl_seat_get_pointer(offer.seat);
    return self;
}

PointerConstraintWayland::~PointerConstraintWayland() {
    // The confinement goes before the pointer and the constraints object it was made from.
    letGo();
    if (pointer_) {
        // The pointer has its seat's version. The release requests tell the compositor too; an
        // older version lacks them, and destroy only drops the client's side.
        if (offer_->seatVersion >= WL_POINTER_RELEASE_SINCE_VERSION) {
            wl_pointer_release(pointer_);
        } else {
            wl_pointer_destroy(pointer_);
        }
    }
    if (offer_) {
        if (offer_->constraints) zwp_pointer_constraints_v1_destroy(offer_->constraints);
        if (offer_->seat) {
            if (offer_->seatVersion >= WL_SEAT_RELEASE_SINCE_VERSION) {
                wl_seat_release(offer_->seat);
            } else {
                wl_seat_destroy(offer_->seat);
            }
        }
        if (offer_->compositor) wl_compositor_destroy(offer_->compositor);
    }
    if (display_) wl_display_flush(display_);
}

bool PointerConstraintWayland::hold(QWindow& window, QRect rect) {
    // A second constraint on the same surface and seat is a protocol error, so the old one must go
    // first.
    letGo();
    auto* surface = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", &window));
    if (!surface) return false;
    // Surface units per logical pixel: the toolkit's own scale factor, apart
    // from the buffer scale of the output, which the compositor applies.
    const double scale = window.handle() ? window.devicePixelRatio() / window.handle()->devicePixelRatio() : 1.0;
    const QRect r = toSurfaceRect(rect, window.frameMargins(), scale);
    wl_region* region = wl_compositor_create_region(offer_->compositor);
    wl_region_add(region, r.x(), r.y(), r.width(), r.height());
    // Persistent lets the compositor take the confinement up again after it lapses, for instance
    // on a change of focus, without a new request.
    confined_ = zwp_pointer_constraints_v1_confine_pointer(offer_->constraints, surface, pointer_, region,
                                                           ZWP_POINTER_CONSTRAINTS_V1_LIFETIME_PERSISTENT);
    zwp_confined_pointer_v1_add_listener(confined_, &kConfinedListener, this);
    // The compositor copied the region with the request, so it can go at once.
    wl_region_destroy(region);
    wl_display_flush(display_);
    // True means the request was sent; the compositor's confirmation is not awaited.
    return true;
}

void PointerConstraintWayland::letGo() {
    if (!confined_) return;
    zwp_confined_pointer_v1_destroy(confined_);
    confined_ = nullptr;
    wl_display_flush(display_);
}

}  // namespace vo::app
