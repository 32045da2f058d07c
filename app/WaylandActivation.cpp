/*
 * Passes an activation token to the Wayland compositor for one of the program's windows, through
 * the xdg-activation protocol. activateOnWayland takes the display and surface from Qt, finds the
 * protocol's global with a registry listener, sends the request and releases what it made. A true
 * result means that the request was sent, not that the compositor granted it.
 */
#include "app/WaylandActivation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "xdg-activation-v1-client-protocol.h"

namespace vo::app {
namespace {

// Runs once for each global announced during the roundtrip; `data` is the address of the caller's
// pointer, which stays null if the protocol is not offered.
void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto& activation = *static_cast<xdg_activation_v1**>(data);
    if (!activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        activation = static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

// libwayland aborts on an event whose listener entry is null, so this empty handler is needed.
void onGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

}  // namespace

bool activateOnWayland(QWindow& window, const QByteArray& token) {
    if (token.isEmpty() || QGuiApplication::platformName() != QLatin1String("wayland")) return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    auto* surface = native ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window)) : nullptr;
    if (!display || !surface) return false;
    // The registry is read on a queue of our own, so that nothing of the
    // toolkit's own traffic is dispatched here.
    wl_event_queue* queue = wl_display_create_queue(display);
    // The registry inherits the wrapper's queue from its creation, so none of its events can land
    // on the default queue, and the display's own queue stays as it was.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    xdg_activation_v1* activation = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &activation);
    // Blocks until the compositor has answered, by which time onGlobal has seen the globals on
    // offer.
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    if (activation) {
        xdg_activation_v1_activate(activation, token.constData(), surface);
        xdg_activation_v1_destroy(activation);
        // Requests are only buffered until a flush.
        wl_display_flush(display);
    }
    // The queue goes last, after the proxies attached to it.
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return activation != nullptr;
}

}  // namespace vo::app
