/*
 * Hides the pointer over one window by talking to the Wayland compositor directly, on the
 * connection the toolkit already holds. create() finds a seat and listens to it; its capability
 * events make or drop a pointer, and that pointer's enter and leave events tell whether it is over
 * the window. The wish to hide and the pointer's entry can come in either order, so setHidden()
 * and entered() each check the other's flag before they call hideNow(). The listeners carry a raw
 * pointer to the object, which therefore has to stay at one address while its proxies live.
 */
#include "app/WaylandCursor.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vo::app {
namespace {

struct Found {
    wl_seat* seat = nullptr;
    std::uint32_t version = 0;
};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
    auto& found = *static_cast<Found*>(data);
    // The first seat announced is taken; any later one is ignored.
    if (!found.seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        // Binding above the announced version is a protocol error: 3 stays 3, while 8 becomes 5.
        // The result also decides later which release requests may be sent.
        found.version = std::min<std::uint32_t>(version, 5);
        found.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, found.version));
    }
}

void onGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

// libwayland keeps the address of a listener table and does not copy it, so the tables need static
// lifetime.
constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

WaylandCursor& self(void* data) { return *static_cast<WaylandCursor*>(data); }

void onCapabilities(void* data, wl_seat*, std::uint32_t capabilities) { self(data).seatChanged(capabilities); }
void onSeatName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener kSeatListener{onCapabilities, onSeatName};

void onEnter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
    self(data).entered(serial, surface);
}
void onLeave(void* data, wl_pointer*, std::uint32_t, wl_surface* surface) { self(data).left(surface); }
// Events of no interest still need a handler: libwayland aborts the program when an event arrives
// for a null entry.
void onMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void onButton(void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void onAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void onFrame(void*, wl_pointer*) {}
void onAxisSource(void*, wl_pointer*, std::uint32_t) {}
void onAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void onAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void onAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

// The events of a pointer (the seat is bound at version 5 at most: the last
// ones never come).
constexpr wl_pointer_listener kPointerListener{.enter = onEnter,
                                               .leave = onLeave,
                                               .motion = onMotion,
                                               .button = onButton,
                                               .axis = onAxis,
                                               .frame = onFrame,
                                               .axis_source = onAxisSource,
                                               .axis_stop = onAxisStop,
                                               .axis_discrete = onAxisDiscrete,
                                               .axis_value120 = onAxisValue120};

}  // namespace

std::unique_ptr<WaylandCursor> WaylandCursor::create(QWindow& window) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return nullptr;
    std::unique_ptr<WaylandCursor> cursor(new WaylandCursor(window));
    cursor->display_ = display;
    // The registry is read on a queue of our own, so that nothing of the
    // toolkit's own traffic is dispatched here; the seat then moves to the
    // default queue, which the toolkit dispatches on this thread.
    wl_event_queue* queue = wl_display_create_queue(display);
    // Objects made through the wrapper start on its queue, so the registry is on ours from its
    // first event and the display's own queue stays as it was.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    Found found;
    wl_registry_add_listener(registry, &kRegistryListener, &found);
    // The globals are announced before the roundtrip's answer, so afterwards `found` holds a seat
    // or there was none.
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    if (found.seat) {
        // The seat inherited the registry's queue, and has to leave it before that queue is
        // destroyed below.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(found.seat), nullptr);
        cursor->seat_ = found.seat;
        cursor->seatVersion_ = found.version;
        wl_seat_add_listener(found.seat, &kSeatListener, cursor.get());
        wl_display_flush(display);
    }
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    if (!cursor->seat_) return nullptr;
    return cursor;
}

WaylandCursor::~WaylandCursor() {
    if (pointer_) {
        // Release tells the compositor, destroy only frees our side. A seat at version 4 has its
        // pointer released but is itself destroyed, as its own release came with version 5.
        if (seatVersion_ >= WL_POINTER_RELEASE_SINCE_VERSION) {
            wl_pointer_release(pointer_);
        } else {
            wl_pointer_destroy(pointer_);
        }
    }
    if (seat_) {
        if (seatVersion_ >= WL_SEAT_RELEASE_SINCE_VERSION) {
            wl_seat_release(seat_);
        } else {
            wl_seat_destroy(seat_);
        }
    }
    if (display_) wl_display_flush(display_);
}

// A pointer joins the seat (or leaves it): ours comes and goes with it.
void WaylandCursor::seatChanged(unsigned capabilities) {
    const bool has = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (has && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &kPointerListener, this);
    } else if (!has && pointer_) {
        if (seatVersion_ >= WL_POINTER_RELEASE_SINCE_VERSION) {
            wl_pointer_release(pointer_);
        } else {
            wl_pointer_destroy(pointer_);
        }
        pointer_ = nullptr;
        // A new pointer counts as outside until its own enter event.
        inside_ = false;
    }
    wl_display_flush(display_);
}

void WaylandCursor::entered(unsigned serial, wl_surface* surface) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // Enter events come for any surface of this program, so the window's own is looked up and
    // compared each time.
    inside_ = surface == static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window_));
    // The compositor heeds a cursor request only with the serial of the latest entry.
    enterSerial_ = serial;
    if (inside_ && hidden_) hideNow();
}

void WaylandCursor::left(wl_surface*) { inside_ = false; }

void WaylandCursor::setHidden(bool hidden) {
    // Showing again sends nothing: the picture is left to the toolkit, and later entries go
    // unanswered.
    hidden_ = hidden;
    if (hidden_ && inside_) hideNow();
}

void WaylandCursor::hideNow() {
    if (!pointer_) return;
    // A null surface means no picture at all, so the hotspot 0, 0 has no effect.
    wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
    wl_display_flush(display_);
}

}  // namespace vo::app
